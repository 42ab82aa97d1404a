# Helpers shared by every folder.

# wordlark_test(NAME SOURCES... LIBS libs... [DEPENDS targets...] [GUI])
# A GoogleTest executable registered with CTest, built after the DEPENDS
# targets (programs the test runs). GUI tests run on Qt's offscreen platform;
# LeakSanitizer is off for them because Qt's own GUI libraries keep
# allocations alive until exit on purpose. Does nothing unless WORDLARK_TESTS
# is on.
function(wordlark_test name)
  if(NOT WORDLARK_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI" "" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(T_GUI)
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Widgets GTest::gtest)
  else()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(T_DEPENDS)
    add_dependencies(${name} ${T_DEPENDS})
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set(env "WORDLARK_BIN=${CMAKE_BINARY_DIR}/bin" "WORDLARK_SOURCE=${CMAKE_SOURCE_DIR}"
          "WORDLARK_ARTIFACTS=${CMAKE_BINARY_DIR}/artifacts")
  if(T_GUI)
    list(APPEND env "QT_QPA_PLATFORM=offscreen" "ASAN_OPTIONS=detect_leaks=0")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
endfunction()
