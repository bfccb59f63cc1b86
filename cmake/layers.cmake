# Turns folders into targets. Sources are found by pattern, so adding a file edits no list.

# Sets `result` to the folder whose target owns `source`: two levels deep (framework/base), or
# three for a family of screens (game/screens/main).
function(vendoria_owning_folder source result)
  string(REGEX MATCH "^(game/screens/[^/]+|[^/]+/[^/]+)/" matched ${source})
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

# One static library for each folder of a layer (framework_base, game_screens_main, ...), and one
# target, named after the layer, that links them all. A layer links only what it USES, so a call
# into a higher layer fails to link; what it uses PRIVATELY is hidden from the layers above.
function(vendoria_layer layer)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;PRIVATELY;AFTER")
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
  if(libraries)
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
