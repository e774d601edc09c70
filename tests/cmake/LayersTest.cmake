# The include check refuses what breaks the layers table and lets the rest through. Each case makes
# a small tree of the project's folders under WORK_DIR holding one including file and the file it
# includes, and runs cmake/CheckIncludes.cmake on the including file's layer with the real table.
#   cmake -DSOURCE_DIR=<source> -DWORK_DIR=<scratch folder> -P LayersTest.cmake
cmake_minimum_required(VERSION 3.25)
include(${SOURCE_DIR}/cmake/Layers.cmake)
set(table ${WORK_DIR}/table.cmake)
laneweaver_write_layer_file(${table})

set(failures 0)
# `layer`'s file `from` includes `written` (which names the file `target`); `expected` is "ok" or
# the error line the check must print.
function(check_case name layer from written target expected)
  set(tree ${WORK_DIR}/tree)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/${from} "// a file of ${layer}\n#include \"engine/core/Log.h\"\n${written}\n")
  file(WRITE ${tree}/engine/core/Log.h "// allowed everywhere\n")
  file(WRITE ${tree}/${target} "// the included file\n")
  set(stamp ${WORK_DIR}/${name}.checked)
  file(REMOVE ${stamp})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DTABLE=${table} -DSOURCE_DIR=${tree} -DSTAMP=${stamp}
            -P ${SOURCE_DIR}/cmake/CheckIncludes.cmake
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expected STREQUAL "ok")
    if(NOT rc EQUAL 0 OR NOT EXISTS ${stamp})
      message(SEND_ERROR "${name}: refused, though the table allows it:\n${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${err}" "${expected}" at)
    if(rc EQUAL 0 OR EXISTS ${stamp} OR at EQUAL -1)
      message(SEND_ERROR "${name}: expected the check to fail with\n  ${expected}\ngot (exit ${rc}):\n${err}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

check_case(own_folder core engine/core/Object.cpp "#include \"engine/core/Object.h\"" engine/core/Object.h ok)
check_case(through_another_layer animation engine/animation/Animator.cpp "#include \"engine/render/Mesh.h\""
           engine/render/Mesh.h ok)
check_case(system_header core engine/core/Object.cpp "#include <vector>" engine/core/Object.h ok)
check_case(engine_includes_game core engine/core/Runtime.cpp "#include \"game/Global/Car.h\"" game/Global/Car.h
           "engine/core/Runtime.cpp:3: error: includes \"game/Global/Car.h\" (layer game, game/), but layer core (engine/core/) may include only its own files (cmake/Layers.cmake)")
check_case(relative_path ui engine/ui/Text.cpp "#include \"../packages/tween/Tweens.h\""
           engine/packages/tween/Tweens.h
           "engine/ui/Text.cpp:3: error: includes \"../packages/tween/Tweens.h\" (layer tween, engine/packages/tween/)")
check_case(angle_brackets content content/Scenes.cpp "#include <app/Game.h>" app/Game.h
           "content/Scenes.cpp:3: error: includes \"app/Game.h\" (layer app, app/)")
check_case(game_includes_content game game/Global/Car.cpp "#include \"content/Scenes.h\"" content/Scenes.h
           "game/Global/Car.cpp:3: error: includes \"content/Scenes.h\" (layer content, content/), but layer game (game/) may include only its own files and those of engine and of what they use")
check_case(one_package_in_another ads engine/packages/ads/Advertising.cpp "#include \"engine/packages/tween/Tweens.h\""
           engine/packages/tween/Tweens.h
           "engine/packages/ads/Advertising.cpp:3: error: includes \"engine/packages/tween/Tweens.h\" (layer tween")
check_case(outside_every_layer game game/Global/Car.cpp "#include \"tests/support/TestRuntime.h\""
           tests/support/TestRuntime.h "game/Global/Car.cpp:3: error: includes \"tests/support/TestRuntime.h\" (in no layer)")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the include check failed")
endif()
message(STATUS "every case of the include check passed")
