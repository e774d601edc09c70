# The layers of the code and what each may use: the one place that states them. Each layer is a
# static library made from its folder. What it may use becomes its link dependencies, and before
# its sources compile, every build checks the includes of its folder's files (cmake/CheckIncludes.cmake):
# a file may include headers of its own layer and of the layers it may use, directly or through one
# of them, and nothing else of the project. The build fails on an include that breaks the table,
# naming the including file and the included header.
#
# engine/ is our platform layer, one library per folder: the base folders below, the interface
# above them, and the package stand-ins (one library each, since each is a separate SDK stand-in
# with its own few dependencies, and one package reaching into another is worth seeing here).
# game/ uses the engine, content/ the game, app/ the content.
#
#   layer          folder                          may use
set(LANEWEAVER_LAYER_TABLE
  "core          engine/core"
  "platform      engine/platform                 core"
  "physics       engine/physics                  core"
  "input         engine/input                    core"
  "audio         engine/audio                    core"
  "render        engine/render                   core platform"
  "ui            engine/ui                       core input render"
  # Clips animate the interface's properties (a graphic's colour, an image's sprite).
  "animation     engine/animation                core ui"
  "json          engine/packages/json            core"
  "tween         engine/packages/tween           core"
  "web           engine/packages/web             core platform json"
  # Localize components write the interface's texts.
  "localization  engine/packages/localization    core platform ui json"
  # The ads, the rating question and the loading screen hold state; their windows are the game's.
  "ads           engine/packages/ads             core platform"
  "rating        engine/packages/rating          core platform"
  "sceneloader   engine/packages/sceneloader     core"
  "engine        engine                          core platform physics input audio render ui animation json tween web localization ads rating sceneloader"
  "game          game                            engine"
  "content       content                         game"
  "app           app                             content"
)

# Reads the table into LANEWEAVER_LAYERS (the names, in order) and, per layer NAME,
# LANEWEAVER_LAYER_<NAME>_FOLDER, _USES (as written) and _ALLOWED (its own and every layer it may
# use directly or through another, as folders).
function(laneweaver_read_layer_table)
  set(names "")
  foreach(row IN LISTS LANEWEAVER_LAYER_TABLE)
    string(REGEX REPLACE "[ \t]+" ";" fields "${row}")
    list(POP_FRONT fields name folder)
    list(APPEND names ${name})
    set(folder_${name} ${folder})
    foreach(used IN LISTS fields)
      if(NOT DEFINED folder_${used})
        message(FATAL_ERROR "cmake/Layers.cmake: layer '${name}' uses '${used}', which is not above it in the table")
      endif()
    endforeach()
    set(uses_${name} ${fields})
    # A layer may use what the layers it uses may use; those come earlier in the table.
    set(allowed ${name})
    foreach(used IN LISTS fields)
      list(APPEND allowed ${allowed_${used}})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set(allowed_${name} ${allowed})
    set(LANEWEAVER_LAYER_${name}_FOLDER ${folder} PARENT_SCOPE)
    set(LANEWEAVER_LAYER_${name}_USES ${fields} PARENT_SCOPE)
    set(allowed_folders "")
    foreach(a IN LISTS allowed)
      list(APPEND allowed_folders ${folder_${a}})
    endforeach()
    set(LANEWEAVER_LAYER_${name}_ALLOWED ${allowed_folders} PARENT_SCOPE)
  endforeach()
  set(LANEWEAVER_LAYERS ${names} PARENT_SCOPE)
endfunction()

laneweaver_read_layer_table()

# Writes what the include check reads, every layer's folder, uses and allowed folders, to `path` (left
# as it is when nothing changed, so the checks do not run again for nothing).
function(laneweaver_write_layer_file path)
  set(table "# Made by cmake/Layers.cmake from its table.\nset(LAYERS ${LANEWEAVER_LAYERS})\n")
  foreach(layer IN LISTS LANEWEAVER_LAYERS)
    string(APPEND table "set(FOLDER_${layer} ${LANEWEAVER_LAYER_${layer}_FOLDER})\n"
                        "set(USES_${layer} ${LANEWEAVER_LAYER_${layer}_USES})\n"
                        "set(ALLOWED_${layer} ${LANEWEAVER_LAYER_${layer}_ALLOWED})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${path} CONTENT "${table}")
endfunction()

# The rest makes the libraries; a script (the layers' test) only reads the table.
if(CMAKE_SCRIPT_MODE_FILE)
  return()
endif()
set(LANEWEAVER_LAYER_FILE ${CMAKE_BINARY_DIR}/layers/table.cmake)
laneweaver_write_layer_file(${LANEWEAVER_LAYER_FILE})

# The library of layer NAME: laneweaver_NAME for game, content and app, laneweaver_engine_NAME for
# the engine's folders; laneweaver_engine is all of the engine.
function(laneweaver_layer_target name out)
  if(name STREQUAL "engine" OR name STREQUAL "game" OR name STREQUAL "content" OR name STREQUAL "app")
    set(${out} laneweaver_${name} PARENT_SCOPE)
  else()
    set(${out} laneweaver_engine_${name} PARENT_SCOPE)
  endif()
endfunction()

# Makes the static library of layer NAME from the .cpp files of its folder (those of the layers
# whose folders lie inside it excepted), or from SOURCES if given, linked to the libraries of the
# layers it may use, and adds its include check. PUBLIC and PRIVATE take further link libraries.
# The engine aggregate is an interface library of the engine's folders.
function(laneweaver_layer_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;PUBLIC;PRIVATE")
  laneweaver_layer_target(${name} target)
  set(folder ${PROJECT_SOURCE_DIR}/${LANEWEAVER_LAYER_${name}_FOLDER})
  set(linked "")
  foreach(used IN LISTS LANEWEAVER_LAYER_${name}_USES)
    laneweaver_layer_target(${used} used_target)
    list(APPEND linked ${used_target})
  endforeach()
  if(name STREQUAL "engine")
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${linked})
    return()
  endif()

  # The folder's own files: the layers nested inside it keep theirs.
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  set(nested "")
  foreach(other IN LISTS LANEWEAVER_LAYERS)
    set(other_folder ${PROJECT_SOURCE_DIR}/${LANEWEAVER_LAYER_${other}_FOLDER})
    string(FIND "${other_folder}" "${folder}/" at)
    if(at EQUAL 0)
      list(APPEND nested ${other_folder}/)
    endif()
  endforeach()
  set(files "")
  foreach(f IN LISTS found)
    set(inside_nested FALSE)
    foreach(n IN LISTS nested)
      string(FIND "${f}" "${n}" at)
      if(at EQUAL 0)
        set(inside_nested TRUE)
      endif()
    endforeach()
    if(NOT inside_nested)
      list(APPEND files ${f})
    endif()
  endforeach()
  if(arg_SOURCES)
    set(sources ${arg_SOURCES})
  else()
    set(sources ${files})
    list(FILTER sources INCLUDE REGEX "\\.cpp$")
  endif()

  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC ${linked} ${arg_PUBLIC} PRIVATE laneweaver_warnings ${arg_PRIVATE})

  set(stamp ${CMAKE_BINARY_DIR}/layers/${name}.checked)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${name} -DTABLE=${LANEWEAVER_LAYER_FILE} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${files} ${LANEWEAVER_LAYER_FILE} ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking the includes of ${LANEWEAVER_LAYER_${name}_FOLDER}/ against the layers table"
    VERBATIM)
  add_custom_target(${target}_includes DEPENDS ${stamp})
  add_dependencies(${target} ${target}_includes)
endfunction()
