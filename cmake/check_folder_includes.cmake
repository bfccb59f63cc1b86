# cmake -DSOURCE_DIR=... -DUSES=folder_uses/LAYER.txt -P check_folder_includes.cmake
#
# Fails, naming each, where a source of a folder includes a header of another folder of its layer
# that its library does not link: the includes between folders point the way that the linker holds
# the calls to.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

file(STRINGS ${USES} lines)
set(folders "")
foreach(line IN LISTS lines)
  string(REGEX MATCH "^([^:]+):(.*)$" matched "${line}")
  set(folder ${CMAKE_MATCH_1})
  separate_arguments(used UNIX_COMMAND "${CMAKE_MATCH_2}")
  list(APPEND folders ${folder})
  set("uses ${folder}" ${folder} ${used})
endforeach()
list(GET folders 0 first)
string(REGEX REPLACE "/.*" "" layer ${first})

set(wrong "")
foreach(folder IN LISTS folders)
  file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h
    ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    vendoria_owning_folder(${source} owner)
    if(NOT owner STREQUAL folder)
      continue()  # a part of the folder that is a library of its own
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^#include \"${layer}/")
    foreach(include IN LISTS includes)
      string(REGEX MATCH "\"([^\"]+)\"" quoted "${include}")
      vendoria_owning_folder(${CMAKE_MATCH_1} included)
      if(NOT included IN_LIST "uses ${folder}")
        string(APPEND wrong "\n  ${source} includes ${CMAKE_MATCH_1}, and ${folder} does not use ${included}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(wrong)
  message(FATAL_ERROR "Includes that the folders' uses do not allow:${wrong}")
endif()
