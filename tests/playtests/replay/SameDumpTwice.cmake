# Runs a playtest script twice with one seed, each time on a fresh copy of one data folder, and
# fails unless both runs wrote the same dump.
#   cmake -DRUNNER=... -DSCRIPT=... -DWORK=... -P SameDumpTwice.cmake
foreach(run IN ITEMS first second)
    file(REMOVE_RECURSE ${WORK}/data)
    file(MAKE_DIRECTORY ${WORK}/data)
    execute_process(COMMAND ${RUNNER} --seed 7 --data ${WORK}/data ${SCRIPT}
        WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the ${run} run failed")
    endif()
    file(RENAME ${WORK}/replay.json ${WORK}/${run}.json)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/first.json ${WORK}/second.json
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "two runs of one script and seed dumped differently: compare "
        "${WORK}/first.json and ${WORK}/second.json")
endif()
