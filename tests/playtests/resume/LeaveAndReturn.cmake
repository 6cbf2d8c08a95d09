# Plays two scripts one after the other on one data folder, as a player who closes the game and
# starts it again, and fails unless both runs pass.
#   cmake -DRUNNER=... -DFIRST=... -DSECOND=... -DWORK=... -P LeaveAndReturn.cmake
file(REMOVE_RECURSE ${WORK}/data)
file(MAKE_DIRECTORY ${WORK}/data)
foreach(script IN ITEMS ${FIRST} ${SECOND})
    execute_process(COMMAND ${RUNNER} --data ${WORK}/data ${script}
        WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${script} failed")
    endif()
endforeach()
