# Plays scripts one after the other on one data folder, as a player who closes the game and
# starts it again between them, and fails unless every run passes.
#   -DRUNNER=... -DSCRIPTS="first|second|..." -DWORK=... [-DCHECK="command|argument|..."]
#   -P LeaveAndReturn.cmake
# With CHECK, the command runs last, with the folder of the runs' dumps as its last argument.
# When a script ends with `dump leaving.json` and the next one begins with `wait 1` and
# `dump returned.json`, the store that the player comes back to must be the one they left: the
# same built stations, the same workers, the player where they stood, the same balance and the
# same upgrades.
string(REPLACE "|" ";" scripts "${SCRIPTS}")

# Reads what a resume must keep from a dump: a sorted list of the built stations and the
# workers, the player's position to a decimetre, the coins on the HUD and the levels that the
# upgrade spots in view show.
function(read_store file out)
    file(READ ${file} dump)
    set(kept "")
    set(player "")
    string(JSON count LENGTH "${dump}" objects)
    if(count EQUAL 0)
        message(FATAL_ERROR "${file} shows no store: dump it once the game has loaded")
    endif()
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON path GET "${dump}" objects ${i} path)
        if(path MATCHES "^Store/[^/]+/[^/]+/Built$" OR path MATCHES "^Store/Workers/[^/]+$")
            list(APPEND kept ${path})
        elseif(path STREQUAL "Player")
            foreach(axis RANGE 2)
                string(JSON value GET "${dump}" objects ${i} position ${axis})
                # CMake counts in integers: keep the sign, the metres and the first decimal.
                string(REGEX MATCH "^-?[0-9]+(\\.[0-9])?" value "${value}")
                list(APPEND player ${value})
            endforeach()
        endif()
    endforeach()
    list(SORT kept)
    set(coins "none")
    set(levels "")
    string(JSON count LENGTH "${dump}" texts)
    if(count GREATER 0)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${last})
            string(JSON path GET "${dump}" texts ${i} path)
            if(path STREQUAL "Hud/Currencies/Coins/Value")
                string(JSON coins GET "${dump}" texts ${i} text)
            elseif(path MATCHES "/Upgrade/Marker/")
                # The level that an upgraded station's spot shows, such as "Lv 2".
                string(JSON level GET "${dump}" texts ${i} text)
                list(APPEND levels "${path} ${level}")
            endif()
        endforeach()
    endif()
    # A counter that moved would leave both sides without coins, and the balance unchecked.
    if(coins STREQUAL "none")
        message(FATAL_ERROR "${file} shows no coin counter at Hud/Currencies/Coins/Value")
    endif()
    list(SORT levels)
    set(${out} "stations and workers: ${kept}\n  player at: ${player}\n  coins: ${coins}")
    set(${out} "${${out}}\n  upgrades in view: ${levels}" PARENT_SCOPE)
endfunction()

# Fails unless the store that a run came back to is the one that the run before it left.
function(compare_stores script)
    read_store(${WORK}/left.json left)
    read_store(${WORK}/returned.json returned)
    if(NOT left STREQUAL returned)
        message(FATAL_ERROR
            "${script}: the store changed over the restart\nleft:\n  ${left}\nreturned:\n  ${returned}")
    endif()
    message(STATUS "${script}: the store came back as it was left:\n  ${left}")
endfunction()

file(REMOVE_RECURSE ${WORK}/data)
file(MAKE_DIRECTORY ${WORK}/data)
# Nothing that an earlier run dumped is checked again.
file(GLOB dumps ${WORK}/*.json)
if(dumps)
    file(REMOVE ${dumps})
endif()
foreach(script IN LISTS scripts)
    execute_process(COMMAND ${RUNNER} --data ${WORK}/data ${script}
        WORKING_DIRECTORY ${WORK} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${script} failed")
    endif()
    if(EXISTS ${WORK}/left.json)
        if(NOT EXISTS ${WORK}/returned.json)
            message(FATAL_ERROR "${script} does not dump the store that it came back to")
        endif()
        compare_stores(${script})
    endif()
    # A run that dumps nothing on leaving leaves nothing for the next one to be compared with.
    file(REMOVE ${WORK}/returned.json)
    if(EXISTS ${WORK}/leaving.json)
        file(RENAME ${WORK}/leaving.json ${WORK}/left.json)
    else()
        file(REMOVE ${WORK}/left.json)
    endif()
endforeach()

if(DEFINED CHECK)
    string(REPLACE "|" ";" check "${CHECK}")
    list(APPEND check ${WORK})
    execute_process(COMMAND ${check} RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "the checks of the runs' dumps failed")
    endif()
endif()
