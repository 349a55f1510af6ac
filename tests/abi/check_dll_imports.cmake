# Checks that the DLL imports nothing but Windows' own libraries, so that it
# loads on a clean Windows: zlib and the C++ runtime are linked in.
# Usage: cmake -DOBJDUMP=... -DDLL=... -P this file
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${OBJDUMP}" -p "${DLL}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "${OBJDUMP} -p ${DLL} failed")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" lines "${dump}")
# The system's own: the kernel, the window system and its dialogs, the shell,
# security and sockets, and the C runtime that every Windows ships.
set(system_libraries kernel32.dll user32.dll gdi32.dll comdlg32.dll shell32.dll
    shlwapi.dll ole32.dll oleaut32.dll advapi32.dll ws2_32.dll msvcrt.dll
    version.dll comctl32.dll)
set(foreign "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "DLL Name: " "" name "${line}")
  string(STRIP "${name}" name)
  string(TOLOWER "${name}" lower)
  message(STATUS "imports: ${name}")
  if(NOT lower IN_LIST system_libraries AND NOT lower MATCHES "^api-ms-win-")
    list(APPEND foreign "${name}")
  endif()
endforeach()
if(NOT lines)
  message(FATAL_ERROR "${DLL} shows no import table")
endif()
if(foreign)
  message(FATAL_ERROR "${DLL} imports libraries a clean Windows does not have: ${foreign}")
endif()
