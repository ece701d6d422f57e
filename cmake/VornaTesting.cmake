# vorna_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [WRAPPER program args...])
# One test executable under build/tests, run by CTest on the offscreen platform (or through
# WRAPPER, which then chooses the platform). The folders of the sources and of the build come from
# tests/support/test_paths.h.
function(vorna_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENV;WRAPPER" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} vorna_testsupport GTest::gtest GTest::gmock Qt6::Test)
  vorna_precompile(${name} EDITOR TESTS)
  # Test code needs no more than light optimisation; the libraries under test keep the build's.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENV}" TIMEOUT 600)
endfunction()
