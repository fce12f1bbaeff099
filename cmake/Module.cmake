# Shared compile settings and the one way a folder becomes a library.
add_library(tessmark_options INTERFACE)
target_compile_options(tessmark_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor)
if(TESSMARK_WARNINGS_AS_ERRORS)
  target_compile_options(tessmark_options INTERFACE -Werror)
endif()
if(TESSMARK_SANITIZE)
  target_compile_options(tessmark_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(tessmark_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(tessmark_options INTERFACE ${PROJECT_SOURCE_DIR})
# A development build is one without NDEBUG, whatever the build type is called, so the engine's
# development flag and the standard asserts always agree (engine/core/Assert.h checks it).
string(TOUPPER "${CMAKE_BUILD_TYPE}" tessmark_build_type)
if(NOT "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${tessmark_build_type}}" MATCHES "NDEBUG")
  target_compile_definitions(tessmark_options INTERFACE TESSMARK_DEVELOPMENT_BUILD=1)
endif()

# tessmark_module(<target> [DEPS <targets...>])
# Every .cpp in the calling folder (not its subfolders) goes into the library.
function(tessmark_module target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC tessmark_options ${ARG_DEPS})
  else()
    # A folder with headers only (or none yet) is still a target others can name.
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE tessmark_options ${ARG_DEPS})
  endif()
  # The benchmark program links every module.
  set_property(GLOBAL APPEND PROPERTY TESSMARK_MODULES ${target})
endfunction()

# tessmark_test(<name> [DEPS <targets...>])
# Every *Test.cpp in the calling folder becomes one test program, run by ctest.
function(tessmark_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  # test_main sets the headless drivers and TESSMARK_SOURCE_DIR for every test.
  target_link_libraries(${name} PRIVATE tessmark_options test_support test_main ${ARG_DEPS} GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# Adds every direct subfolder that has a CMakeLists.txt, so a new folder needs no edit here.
function(tessmark_add_subdirs)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
