# Fails when a source outside the Windows platform files and the host-side
# Windows code includes <windows.h> or another Windows API header: the core
# reaches the system only through the platform layer.
file(GLOB_RECURSE sources RELATIVE ${ROOT}
     ${ROOT}/src/*.cc ${ROOT}/src/*.h ${ROOT}/host/*.cc ${ROOT}/host/*.h
     ${ROOT}/tools/*.cc ${ROOT}/tools/*.h ${ROOT}/bench/*.cc ${ROOT}/bench/*.h
     ${ROOT}/fuzz/*.cc ${ROOT}/fuzz/*.h ${ROOT}/tests/*.cc ${ROOT}/tests/*.h)
# The Windows platform, the host's Windows module loader, and the Windows test
# programs that stand in for the editor.
set(allowed "^(src/platform/win32/|host/[a-z_]*_win32\\.cc$|tests/abi/)")
set(offenders "")
foreach(source ${sources})
  if(source MATCHES "${allowed}")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} hits
       REGEX "^[ \t]*#[ \t]*include[ \t]*<([Ww]indows|winbase|winuser|windef|winnt|shlobj|winioctl|winsock2)\\.h>")
  if(hits)
    list(APPEND offenders "${source}")
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n  " text)
  message(FATAL_ERROR "Windows API headers outside the Windows platform files:\n  ${text}")
endif()
