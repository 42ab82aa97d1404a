# Helpers shared by every folder.

# The CTest labels; every test carries one, so that a run can pick its tests
# with ctest -L (scripts/test.sh quick runs unit and gui):
#   unit         engine tests, no Qt, and the checks of the source tree
#   gui          widget tests on Qt's offscreen platform
#   slow         engine tests that take most of a minute (whole installs)
#   realdisplay  tests on a real X server (Xvfb)
#   fuzz         the libFuzzer build and its bounded runs
#   package      the desktop files and the Debian package
#   fulldata     the complete installed folder from Debian's lexical packages
set(WORDLARK_TEST_LABELS unit gui slow realdisplay fuzz package fulldata)

# wordlark_test(NAME SOURCES... LIBS libs... [DEPENDS targets...] [GUI] [SETUP] [LABEL label])
# A GoogleTest executable registered with CTest, built after the DEPENDS
# targets (programs the test runs). GUI tests run on Qt's offscreen platform;
# LeakSanitizer is off for them because Qt's own GUI libraries keep
# allocations alive until exit on purpose. The others are engine tests: the
# layering check verifies that they link neither Qt nor hunspell, except
# that a SETUP test (a test of the setup program, which reads the lexical
# sources with hunspell) may link hunspell. The test carries the
# CTest label LABEL, by default "gui" for a GUI test and "unit" for the others
# (the labels are listed in tests/CMakeLists.txt). Does nothing unless
# WORDLARK_TESTS is on.
function(wordlark_test name)
  if(NOT WORDLARK_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "GUI;SETUP" "LABEL" "SOURCES;LIBS;DEPENDS" ${ARGN})
  if(NOT T_LABEL)
    if(T_GUI)
      set(T_LABEL gui)
    else()
      set(T_LABEL unit)
    endif()
  endif()
  if(T_GUI)
    add_executable(${name} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt/qt_test_main.cpp)
    target_link_libraries(${name} PRIVATE ${T_LIBS} Qt6::Widgets GTest::gtest)
  else()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    if(T_SETUP)
      wordlark_setup_binary(${name})
    else()
      wordlark_engine_binary(${name})
    endif()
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
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300 LABELS ${T_LABEL})
endfunction()

# wordlark_engine_binary(TARGET): an executable that must link neither a Qt
# library nor hunspell, listed for the layering check.
function(wordlark_engine_binary target)
  set_property(GLOBAL APPEND PROPERTY WORDLARK_ENGINE_BINARIES "$<TARGET_FILE:${target}>")
endfunction()

# wordlark_setup_binary(TARGET): an executable of the setup program's side
# that must link no Qt library (hunspell is allowed), listed for the layering
# check.
function(wordlark_setup_binary target)
  set_property(GLOBAL APPEND PROPERTY WORDLARK_SETUP_BINARIES "$<TARGET_FILE:${target}>")
endfunction()

# Writes the lists of engine binaries (engine_binaries.txt) and of the setup
# side's (setup_binaries.txt), one path a line, for the layering check.
function(wordlark_write_engine_binaries)
  foreach(kind ENGINE SETUP)
    get_property(binaries GLOBAL PROPERTY WORDLARK_${kind}_BINARIES)
    list(JOIN binaries "\n" content)
    string(TOLOWER ${kind} name)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/${name}_binaries.txt CONTENT "${content}\n")
  endforeach()
endfunction()

# wordlark_lean_runtime(TARGET)
# Links the C++ runtime into TARGET rather than loading it at start: a short
# command-line process (and INDEX.so, which it loads) then starts at nearly the
# cost of a C program. The runtime's symbols stay private to TARGET. Sanitizer
# builds keep the shared runtime, which the sanitizers expect.
function(wordlark_lean_runtime target)
  if(NOT WORDLARK_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc -Wl,--exclude-libs,ALL)
  endif()
endfunction()

# wordlark_static_binary(TARGET)
# Links TARGET as one static executable: no dynamic loader, no shared library
# to map and relocate at start, so that a short command-line process costs
# about what starting any program costs. It must load no library at run time
# (dict/linkedindex.h stands for INDEX.so). zlib and SQLite come as archives
# (wl_zlib, wl_sqlite). Sanitizer builds keep the shared runtime
# (wordlark_lean_runtime), which the sanitizers expect.
function(wordlark_static_binary target)
  if(WORDLARK_SANITIZE)
    wordlark_lean_runtime(${target})
  else()
    set_target_properties(${target} PROPERTIES WORDLARK_STATIC ON)
    target_link_options(${target} PRIVATE -static)
  endif()
endfunction()

# wordlark_scaled_runs(NAME): runs the GUI test NAME again on screens scaled to
# 125, 150 and 200 % (Qt's QT_SCALE_FACTOR), as NAME_scale125 and so on.
function(wordlark_scaled_runs name)
  if(NOT WORDLARK_TESTS)
    return()
  endif()
  get_test_property(${name} ENVIRONMENT env)
  foreach(pair "125;1.25" "150;1.5" "200;2")
    list(GET pair 0 percent)
    list(GET pair 1 factor)
    add_test(NAME ${name}_scale${percent} COMMAND ${name})
    set_tests_properties(${name}_scale${percent} PROPERTIES ENVIRONMENT "${env};QT_SCALE_FACTOR=${factor}"
                                                            TIMEOUT 300 LABELS gui)
  endforeach()
endfunction()
