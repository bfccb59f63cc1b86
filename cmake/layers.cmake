# Turns folders into targets. Sources are found by pattern, so adding a file edits no list.

# Sets `result` to the folder whose target owns `source`: two levels deep (framework/base), or
# three for a family of screens (game/screens/main) and a part of the GPU (platform/gpu/gl).
function(vendoria_owning_folder source result)
  string(REGEX MATCH "^(game/screens/[^/]+|platform/gpu/[^/]+|[^/]+/[^/]+)/" matched ${source})
  if(matched)
    set(${result} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${result} "" PARENT_SCOPE)
  endif()
endfunction()

function(vendoria_build_after target)
  foreach(step IN LISTS ARGN)
    if(TARGET ${step})
      add_dependencies(${target} ${step})
    endif()
  endforeach()
endfunction()

# Links each folder's library to the folders it uses, from FOLDER_USES entries "audio: clock files"
# (folders named within the layer), and sets `tops` to the libraries that no other one uses.
function(vendoria_link_folders layer libraries entries tops)
  set(used "")
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^([^:]+):(.*)$")
      message(FATAL_ERROR "${layer}: \"${entry}\" is not \"folder: folders it uses\"")
    endif()
    string(REPLACE "/" "_" user ${layer}_${CMAKE_MATCH_1})
    separate_arguments(folders UNIX_COMMAND "${CMAKE_MATCH_2}")
    foreach(folder IN LISTS folders)
      string(REPLACE "/" "_" library ${layer}_${folder})
      foreach(name IN ITEMS ${user} ${library})
        if(NOT name IN_LIST libraries)
          message(FATAL_ERROR "${layer}: no folder of sources makes ${name}")
        endif()
      endforeach()
      target_link_libraries(${user} PUBLIC ${library})
      list(APPEND used ${library})
    endforeach()
  endforeach()
  set(unused ${libraries})
  list(REMOVE_ITEM unused ${used})
  set(${tops} ${unused} PARENT_SCOPE)
endfunction()

# A program of nothing but the whole of `library` and what it links, built with the rest: it fails
# to link where the library calls into a folder that it does not use, even when a program that
# links everything would find the call in a library loaded for another reason.
function(vendoria_check_links library)
  set(empty_main ${PROJECT_BINARY_DIR}/generated/empty_main.cpp)
  if(NOT EXISTS ${empty_main})
    file(WRITE ${empty_main} "int main() { return 0; }\n")
  endif()
  add_executable(${library}_links ${empty_main})
  target_link_libraries(${library}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  target_link_options(${library}_links PRIVATE -Wl,--no-gc-sections)  # every call is checked
endfunction()

# Writes "folder_uses/LAYER.txt": a line "platform/audio: platform/clock platform/files" for each
# folder's library, naming the folders that it links, for the check of includes.
function(vendoria_write_folder_uses layer libraries)
  set(lines "")
  foreach(library IN LISTS libraries)
    get_target_property(folder ${library} VENDORIA_FOLDER)
    get_target_property(linked ${library} LINK_LIBRARIES)
    set(used "")
    foreach(other IN LISTS linked)
      if(other IN_LIST libraries)
        get_target_property(other_folder ${other} VENDORIA_FOLDER)
        list(APPEND used ${other_folder})
      endif()
    endforeach()
    list(JOIN used " " used)
    string(APPEND lines "${folder}: ${used}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/folder_uses/${layer}.txt CONTENT "${lines}")
endfunction()

# One static library for each folder of a layer (framework_base, game_screens_main, ...), and one
# target, named after the layer, that links them all. A layer links only what it USES, so a call
# into a higher layer fails to link; what it uses PRIVATELY is hidden from the layers above.
#
# Without FOLDER_USES, the folders of a layer may call one another in any direction. With it, each
# folder's library links only the folders that its entry names, and the layer's target links only
# the libraries that no other uses, so that each comes on the linker's line after all that use it:
# a call into a folder not named there fails to link.
function(vendoria_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATELY;AFTER;FOLDER_USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${layer}/*.cpp)

  set(libraries "")
  foreach(source IN LISTS sources)
    vendoria_owning_folder(${source} folder)
    if(NOT folder)
      continue()
    endif()
    string(REPLACE "/" "_" library ${folder})
    if(NOT TARGET ${library})
      add_library(${library} STATIC)
      set_target_properties(${library} PROPERTIES VENDORIA_FOLDER ${folder})
      target_link_libraries(${library} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY})
      if(NOT layer STREQUAL "platform")  # SDL's flags would not match the precompiled header
        target_precompile_headers(${library} REUSE_FROM standard_headers)
      endif()
      vendoria_build_after(${library} ${arg_AFTER})
      list(APPEND libraries ${library})
    endif()
    target_sources(${library} PRIVATE ${source})
  endforeach()

  add_library(${layer} INTERFACE)
  if(arg_FOLDER_USES)
    vendoria_link_folders(${layer} "${libraries}" "${arg_FOLDER_USES}" tops)
    foreach(library IN LISTS libraries)
      vendoria_check_links(${library})
    endforeach()
    target_link_libraries(${layer} INTERFACE ${tops})
    vendoria_write_folder_uses(${layer} "${libraries}")
  elseif(libraries)
    list(JOIN libraries "," group)
    target_link_libraries(${layer} INTERFACE "$<LINK_GROUP:RESCAN,${group}>")
  endif()
  target_link_libraries(${layer} INTERFACE ${arg_USES})
endfunction()

function(vendoria_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;AFTER")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_USES})
  if(VENDORIA_SANITIZERS MATCHES "address")
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/leak_checker.cpp)
  endif()
  vendoria_build_after(${name} ${arg_AFTER})
endfunction()

# Writes "screen_families.inc": SCREEN_FAMILY(name) for each family of screens that has a
# layouts.cpp, so that a new family joins the catalogue of layouts without editing a list.
function(vendoria_gather_layouts)
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/game/screens/*/layouts.cpp)
  set(lines "")
  foreach(source IN LISTS sources)
    cmake_path(GET source PARENT_PATH folder)
    cmake_path(GET folder FILENAME family)
    string(APPEND lines "SCREEN_FAMILY(${family})\n")
  endforeach()
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/screen_families.inc CONTENT "${lines}")
endfunction()
