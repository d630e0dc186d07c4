# Shared compile settings and the one-library-per-layer helper.

function(tazzle_compile_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # g++ 12 reports -Wrestrict on std::string concatenation inlined at -O2
  # (a known false positive of that release), so optimised builds were never clean.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(TAZZLE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(TAZZLE_SANITIZE)
  add_compile_options(-fsanitize=${TAZZLE_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${TAZZLE_SANITIZE})
  # clang 14 cannot emit a free-standing coroutine under the function-type
  # check of the undefined-behaviour set ("Cannot represent a difference
  # across sections"), so clang builds leave that one check out.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND TAZZLE_SANITIZE MATCHES "undefined")
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# tazzle_layer(NAME DEPS...): a static library from every .cpp under the
# current folder, public include root at the repository root.
function(tazzle_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  # A desktop/ folder is a backend with its own target and dependencies.
  list(FILTER sources EXCLUDE REGEX "/desktop/")
  # Local work in a shared tree: leave out folders that are mid-edit.
  if(TAZZLE_SKIP_REGEX)
    list(FILTER sources EXCLUDE REGEX "${TAZZLE_SKIP_REGEX}")
  endif()
  set(target tazzle_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
    tazzle_compile_options(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()
