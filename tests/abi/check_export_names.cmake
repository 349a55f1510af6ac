# Checks that the DLL's export name table holds exactly the names a host looks
# up, undecorated: those of TOVALU_EXPORT_NAMES and ExportSetMemoryManager.
# Usage: cmake -DOBJDUMP=... -DDLL=... -DHOST_ABI=.../host_abi.h -P this file
cmake_minimum_required(VERSION 3.25)
file(READ "${HOST_ABI}" header)
# The macro's lines, each but the last ending in a backslash.
string(REGEX MATCH "#define TOVALU_EXPORT_NAMES\\(X\\)[^\n\\]*(\\\\\n[^\n\\]*)*" list "${header}")
string(REGEX MATCHALL "X\\(([A-Za-z]+)\\)" calls "${list}")
set(expected ExportSetMemoryManager)
foreach(call IN LISTS calls)
  string(REGEX REPLACE "X\\(([A-Za-z]+)\\)" "\\1" name "${call}")
  list(APPEND expected ${name})
endforeach()
list(LENGTH expected count)
if(NOT count EQUAL 14)
  message(FATAL_ERROR "expected thirteen exports and ExportSetMemoryManager in ${HOST_ABI}, found: ${expected}")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${DLL}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()
# The lines "\t[   n] Name" after "[Ordinal/Name Pointer] Table".
string(FIND "${dump}" "[Ordinal/Name Pointer] Table" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${DLL} has no export name table")
endif()
string(SUBSTRING "${dump}" ${start} -1 table)
string(REGEX MATCH "Table\n(\t\\[ *[0-9]+\\] [^\n]*\n)*" table "${table}")
# Keep the names only: brackets would confuse CMake's lists.
string(REGEX REPLACE "^Table\n" "" table "${table}")
string(REGEX REPLACE "\t\\[ *[0-9]+\\] ([^\n]*)\n" "\\1;" exported "${table}")
list(REMOVE_ITEM exported "")

list(SORT expected)
list(SORT exported)
foreach(name IN LISTS exported)
  message(STATUS "exported: ${name}")
endforeach()
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "export names differ\n  expected: ${expected}\n  exported: ${exported}")
endif()
message(STATUS "${count} names exported undecorated")
