# One library per source folder, one test executable per test folder: files are found by glob
# so that adding a source or a test needs no edit here.

function(rs_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "/sdl/")
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
endfunction()

function(rs_test_folder name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  file(GLOB_RECURSE support CONFIGURE_DEPENDS "${dir}/support/*.cpp")
  if(NOT srcs)
    return()
  endif()
  list(FILTER srcs EXCLUDE REGEX "/sdl/")
  add_executable(${name} ${srcs} ${support})
  target_include_directories(${name} PRIVATE "${dir}" "${CMAKE_SOURCE_DIR}/tests" "${CMAKE_SOURCE_DIR}/src")
  # Whole archives: components register themselves from static initialisers.
  # The override makes the whole-archive choice win where a library also arrives plainly
  # through another one (rs_game links rs_platform).
  foreach(lib ${ARGN})
    target_link_libraries(${name} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    set_property(TARGET ${name} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
  endforeach()
  target_link_libraries(${name} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE RS_TEST_DATA_DIR="${RS_DATA_DIR}"
    RS_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
