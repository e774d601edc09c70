# Refuses an include that breaks the layers table (cmake/Layers.cmake). Run by the build before
# layer LAYER compiles:
#   cmake -DLAYER=ui -DTABLE=<build>/layers/table.cmake -DSOURCE_DIR=<source> -DSTAMP=<file> -P CheckIncludes.cmake
# Every #include of a .h or .cpp file in the layer's folder that names a file of the project (by
# its path from the source folder, or next to the including file) must name one in the folder of
# the layer itself or of a layer it may use. Each one that does not is reported as
#   <including file>:<line>: error: includes "<header>" (layer <its layer>, <its folder>), but layer ...
# and the check fails; otherwise it touches STAMP.
cmake_minimum_required(VERSION 3.25)
include(${TABLE})

set(folder ${FOLDER_${LAYER}})
set(allowed ${ALLOWED_${LAYER}})

# The layer whose folder holds `path` (from the source folder): the longest folder that prefixes it.
function(owner_of path out)
  set(best "")
  set(best_length 0)
  foreach(layer IN LISTS LAYERS)
    set(f ${FOLDER_${layer}})
    string(LENGTH "${f}" length)
    string(FIND "${path}" "${f}/" at)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best ${layer})
      set(best_length ${length})
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The line of `file` on which `text` first appears.
function(line_of file text out)
  file(READ ${file} content)
  string(FIND "${content}" "${text}" at)
  string(SUBSTRING "${content}" 0 ${at} before)
  string(REGEX MATCHALL "\n" newlines "${before}")
  list(LENGTH newlines count)
  math(EXPR line "${count} + 1")
  set(${out} ${line} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
list(SORT files)
set(problems "")
foreach(file IN LISTS files)
  owner_of(${file} file_owner)
  if(NOT file_owner STREQUAL LAYER)
    continue() # a nested layer's file: checked with that layer
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
  foreach(line IN LISTS includes)
    string(REGEX MATCH "[<\"]([^>\"]+)[>\"]" written "${line}")
    set(header ${CMAKE_MATCH_1})
    get_filename_component(dir ${file} DIRECTORY)
    # A path next to the including file, else one from the source folder.
    if(EXISTS ${SOURCE_DIR}/${dir}/${header} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${dir}/${header})
      get_filename_component(resolved ${SOURCE_DIR}/${dir}/${header} ABSOLUTE)
      file(RELATIVE_PATH target ${SOURCE_DIR} ${resolved})
    else()
      set(target ${header})
    endif()
    string(REGEX MATCH "^(engine|game|content|app|tests|bench|tools|fuzz)/" ours "${target}")
    if(NOT ours)
      continue() # a system or generated header
    endif()
    owner_of(${target} target_owner)
    if(target_owner)
      list(FIND allowed ${FOLDER_${target_owner}} found)
      if(found GREATER_EQUAL 0)
        continue()
      endif()
      set(what "(layer ${target_owner}, ${FOLDER_${target_owner}}/)")
    else()
      set(what "(in no layer)")
    endif()
    line_of(${SOURCE_DIR}/${file} "${line}" at)
    if(USES_${LAYER})
      string(REPLACE ";" ", " uses "${USES_${LAYER}}")
      set(may "its own files and those of ${uses} and of what they use")
    else()
      set(may "its own files")
    endif()
    # One problem per list entry: the message itself holds no semicolon.
    list(APPEND problems
         "${file}:${at}: error: includes \"${header}\" ${what}, but layer ${LAYER} (${folder}/) may include only ${may} (cmake/Layers.cmake)")
  endforeach()
endforeach()

if(problems)
  foreach(p IN LISTS problems)
    message(NOTICE "${p}")
  endforeach()
  list(LENGTH problems count)
  message(FATAL_ERROR "${count} include(s) in ${folder}/ break the layers table of cmake/Layers.cmake")
endif()
file(TOUCH ${STAMP})
