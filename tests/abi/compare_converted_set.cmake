# Compares the set that TovaluSTC.dll converts under Wine with the one the
# native build converts (`stc convert`) from the same foreign records: the
# native run dumps the records it hands over, the Wine run hands over the
# same bytes; all three saved files must be equal, byte for byte.
# Usage: cmake -DNATIVE_STC=... -DEMULATOR=... -DCHECK=convert_check.exe
#              -DDLL=TovaluSTC.dll -DFOREIGN=foreign.json
#              -DSATELLITES=set.tvtpp -DWORK=folder -P this file
cmake_minimum_required(VERSION 3.25)

if(NOT NATIVE_STC OR NOT EXISTS "${NATIVE_STC}")
  message(FATAL_ERROR
    "TOVALU_NATIVE_STC names no native stc (\"${NATIVE_STC}\"): build the "
    "native tree and configure this one with -DTOVALU_NATIVE_STC=...")
endif()

set(options 0x0640)
set(tolerance 1)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/native/data" "${WORK}/native/tmp" "${WORK}/wine")

set(faults "")
foreach(run native wine)
  if(run STREQUAL "native")
    # The plug-in's folders in the work folder: the run stores a satellite set.
    set(command ${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${WORK}/native/data"
                "TMPDIR=${WORK}/native/tmp"
                "${NATIVE_STC}" convert "${FOREIGN}" --options ${options}
                --tolerance ${tolerance} --satellites "${SATELLITES}"
                --dump-foreign "${WORK}/foreign.bin"
                --out "${WORK}/native/converted.tvtpp")
  else()
    set(command ${EMULATOR} "${CHECK}" "${DLL}" "${WORK}/foreign.bin"
                "${SATELLITES}" ${options} ${tolerance}
                "${WORK}/wine/converted.tvtpp")
  endif()
  execute_process(COMMAND ${command} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(failed)
    string(APPEND faults "\n  the ${run} conversion failed (${failed}): ${output}${errors}")
  endif()
endforeach()

include("${CMAKE_CURRENT_LIST_DIR}/compare_set_files.cmake")
compare_set_files(converted faults)
if(faults)
  message(FATAL_ERROR "the DLL does not convert as the native build does:${faults}")
endif()
