# Fails when a source file includes a header of a folder above its own.
#   cmake -DSOURCE_DIR=<tree> -P cmake/CheckLayers.cmake
#
# The folders from the bottom up; a file may include headers of its own
# folder and of the folders below it, never of one above it or of another
# folder on its own step (infowindows and reports know nothing of each
# other). The tests and benchmarks stand above everything.
set(ZX_LAYERS
  "engine"
  "model"
  "platform"
  "resources"
  "settings"
  "calendar"
  "location"
  "infowindows|reports"
  "mainwindow")

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayers.cmake needs -DSOURCE_DIR=<the source tree>")
endif()

# The step of every folder.
set(folders "")
set(step 0)
foreach(layer ${ZX_LAYERS})
  string(REPLACE "|" ";" members "${layer}")
  foreach(folder ${members})
    set(step_of_${folder} ${step})
    list(APPEND folders ${folder})
  endforeach()
  math(EXPR step "${step} + 1")
endforeach()

set(upward "")
foreach(folder ${folders})
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
    ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp ${SOURCE_DIR}/${folder}/*.h.in)
  foreach(source ${sources})
    get_filename_component(source_dir ${source} DIRECTORY)
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
      # A header beside the file ("ephem.h", "pictures/ok.xpm") is its own folder's.
      if(EXISTS ${SOURCE_DIR}/${source_dir}/${header})
        continue()
      endif()
      string(REGEX MATCH "^[^/]+" target_folder "${header}")
      if(NOT DEFINED step_of_${target_folder} OR target_folder STREQUAL folder)
        continue()
      endif()
      if(NOT step_of_${target_folder} LESS step_of_${folder})
        list(APPEND upward "${source} includes ${header}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(upward)
  list(LENGTH upward count)
  list(JOIN upward "\n  " lines)
  string(REPLACE ";" " < " order "${ZX_LAYERS}")
  message(FATAL_ERROR "${count} includes run up the layers (${order}):\n  ${lines}")
endif()
message(STATUS "No include runs up the layers")
