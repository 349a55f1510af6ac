# Compares the set that TovaluSTC.dll saves under Wine from the bundled sample
# with the one the native build saves (`stc save`): all three files, byte for
# byte.
# Usage: cmake -DNATIVE_STC=... -DEMULATOR=... -DCHECK=save_check.exe
#              -DDLL=TovaluSTC.dll -DSAMPLE=Sample.tvtpp -DWORK=folder
#              -P this file
cmake_minimum_required(VERSION 3.25)

if(NOT NATIVE_STC OR NOT EXISTS "${NATIVE_STC}")
  message(FATAL_ERROR
    "TOVALU_NATIVE_STC names no native stc (\"${NATIVE_STC}\"): build the "
    "native tree and configure this one with -DTOVALU_NATIVE_STC=...")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/native" "${WORK}/wine")

set(faults "")
foreach(run native wine)
  if(run STREQUAL "native")
    set(command "${NATIVE_STC}" save "${SAMPLE}" "${WORK}/native/Sample.tvtpp")
  else()
    set(command ${EMULATOR} "${CHECK}" "${DLL}" "${SAMPLE}"
                "${WORK}/wine/Sample.tvtpp")
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(failed)
    string(APPEND faults "\n  the ${run} save failed (${failed}): ${output}${errors}")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/compare_set_files.cmake")
compare_set_files(Sample faults)
if(faults)
  message(FATAL_ERROR "the DLL does not save what the native build saves:${faults}")
endif()
