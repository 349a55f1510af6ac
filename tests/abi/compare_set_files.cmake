# compare_set_files(BASE FAULTS): compares the three files of the set BASE
# (a name without extension) saved in ${WORK}/native and ${WORK}/wine, byte for
# byte, and appends what differs to the variable FAULTS.
function(compare_set_files base faults_variable)
  set(faults "${${faults_variable}}")
  foreach(extension tvtpp rdtpp lktpp)
    set(native "${WORK}/native/${base}.${extension}")
    set(wine "${WORK}/wine/${base}.${extension}")
    if(NOT EXISTS "${native}" OR NOT EXISTS "${wine}")
      string(APPEND faults "\n  ${base}.${extension}: not saved by both")
      continue()
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${native}" "${wine}"
                    RESULT_VARIABLE differs)
    if(differs)
      execute_process(COMMAND diff -a "${native}" "${wine}"
                      COMMAND head -n 20 OUTPUT_VARIABLE lines)
      string(APPEND faults "\n  ${base}.${extension} differs (< native, > Wine):\n${lines}")
    else()
      message(STATUS "${base}.${extension} is the same, byte for byte")
    endif()
  endforeach()
  set(${faults_variable} "${faults}" PARENT_SCOPE)
endfunction()
