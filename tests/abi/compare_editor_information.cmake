# Compares the editor information record that TovaluSTC.dll makes under Wine
# with the native build's, after the first and after a second call: record.bin
# byte for byte, and strings.txt whole (the record holds no folder or other
# string that depends on the system, so every line must match).
# Usage: cmake -DNATIVE_STC=... -DEMULATOR=... -DCHECK=editor_information_check.exe
#              -DDLL=TovaluSTC.dll -DWORK=folder -P this file
cmake_minimum_required(VERSION 3.25)

if(NOT NATIVE_STC)
  message(FATAL_ERROR
    "TOVALU_NATIVE_STC is not set: configure this tree with "
    "-DTOVALU_NATIVE_STC=<native build>/tools/stc/stc (scripts/test.sh does)")
endif()
if(NOT EXISTS "${NATIVE_STC}")
  message(FATAL_ERROR "TOVALU_NATIVE_STC names ${NATIVE_STC}, which does not exist: build the native tree first")
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/native")

set(faults "")

# Runs a command; its output is shown when `show` is ON or when it fails.
function(run show)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(show OR failed)
    message(STATUS "${output}${errors}")
  endif()
  if(failed)
    list(JOIN ARGN " " command)
    set(faults "${faults}\n  failed (${failed}): ${command}" PARENT_SCOPE)
  endif()
endfunction()

run(OFF "${NATIVE_STC}" info --first-call --dump "${WORK}/native/first")
run(OFF "${NATIVE_STC}" info --dump "${WORK}/native/second")
# The checks of the strings and their release; the dumps are compared even
# when one of them failed.
run(ON ${EMULATOR} "${CHECK}" "${DLL}" "${WORK}/wine")

# Names the first differing byte offsets of two equally long files.
function(list_differences native wine out)
  file(READ "${native}" a HEX)
  file(READ "${wine}" b HEX)
  string(LENGTH "${a}" length)
  set(found "")
  set(count 0)
  set(chunk 256)  # hex digits: 128 bytes
  foreach(start RANGE 0 ${length} ${chunk})
    string(SUBSTRING "${a}" ${start} ${chunk} part_a)
    string(SUBSTRING "${b}" ${start} ${chunk} part_b)
    if(part_a STREQUAL part_b)
      continue()
    endif()
    string(LENGTH "${part_a}" part_length)
    math(EXPR last "${part_length} - 2")
    foreach(digit RANGE 0 ${last} 2)
      string(SUBSTRING "${part_a}" ${digit} 2 byte_a)
      string(SUBSTRING "${part_b}" ${digit} 2 byte_b)
      if(NOT byte_a STREQUAL byte_b AND count LESS 40)
        math(EXPR offset "(${start} + ${digit}) / 2")
        string(APPEND found "\n    offset ${offset}: native ${byte_a}, Wine ${byte_b}")
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

foreach(call first second)
  set(native "${WORK}/native/${call}")
  set(wine "${WORK}/wine/${call}")
  if(NOT EXISTS "${native}/record.bin" OR NOT EXISTS "${wine}/record.bin")
    string(APPEND faults "\n  ${call} call: a dump is missing")
    continue()
  endif()
  file(SIZE "${native}/record.bin" native_size)
  file(SIZE "${wine}/record.bin" wine_size)
  if(NOT native_size EQUAL 22848 OR NOT wine_size EQUAL 22848)
    string(APPEND faults "\n  ${call} call: record.bin has ${native_size} bytes natively, ${wine_size} under Wine")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  "${native}/record.bin" "${wine}/record.bin" RESULT_VARIABLE differs)
  if(differs)
    list_differences("${native}/record.bin" "${wine}/record.bin" differences)
    string(APPEND faults "\n  ${call} call: record.bin differs at${differences}")
  else()
    message(STATUS "${call} call: record.bin is the same, byte for byte")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                  "${native}/strings.txt" "${wine}/strings.txt" RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -a "${native}/strings.txt" "${wine}/strings.txt"
                    COMMAND head -n 40 OUTPUT_VARIABLE lines)
    string(APPEND faults "\n  ${call} call: strings.txt differs (< native, > Wine; the first 40 lines):\n${lines}")
  else()
    message(STATUS "${call} call: strings.txt is the same")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "the DLL's editor information record is not the native one:${faults}")
endif()
