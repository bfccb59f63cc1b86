# Compiler settings shared by every target, and what keeps a rebuild quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Integers wrap and floats are computed as written, so that a seed replays on every machine.
add_compile_options(-fwrapv -ffp-contract=off)
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
# g++ 12 raises these on correct uses of the standard library when it optimises.
add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)
# Compressed debug sections keep each test program a third of its size: the sanitizer build of
# every program would otherwise fill a small disk.
add_link_options(-Wl,--compress-debug-sections=zlib)
include_directories(${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

set(VENDORIA_SANITIZERS "" CACHE STRING "Sanitizers to build with, as given to -fsanitize=")
if(VENDORIA_SANITIZERS)
  add_compile_options(-fsanitize=${VENDORIA_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${VENDORIA_SANITIZERS})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the rest admits precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
  add_compile_options(-fpch-preprocess)
endif()

# A target that only holds a precompiled header, for other targets to reuse.
function(vendoria_precompiled_header name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

set(VENDORIA_STANDARD_HEADERS
  <algorithm> <array> <atomic> <cmath> <cstdint> <deque> <functional> <map> <memory> <mutex>
  <optional> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
vendoria_precompiled_header(standard_headers ${VENDORIA_STANDARD_HEADERS})
