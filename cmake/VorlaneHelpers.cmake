# Warnings on for every target of ours; sanitizers when asked for. TEST_PROGRAM: a test program's
# own sources are not instrumented (the code under test, in the libraries, is), which halves the
# sanitizer build's compile time; the runtime is linked in, so every report still ends the run.
function(vorlane_target_defaults target)
  cmake_parse_arguments(D "TEST_PROGRAM" "" "" ${ARGN})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)  # GCC 12 false positives in std::string concatenation
  if(VORLANE_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(VORLANE_SANITIZE AND D_TEST_PROGRAM)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
    # The compiler's own mark of a sanitized build is missing here: tests that run lighter under
    # the sanitizers read this one.
    target_compile_definitions(${target} PRIVATE VORLANE_SANITIZER_BUILD=1)
  elseif(VORLANE_SANITIZE)
    # float-cast-overflow (a double too large for its integer) is undefined behaviour that GCC's
    # "undefined" group leaves out. Every report ends the program.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
      -fno-omit-frame-pointer -fno-sanitize-recover=all)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
  endif()
endfunction()

# Qt's headers are most of what a window's source file compiles; precompiling the common ones once
# per target saves that on a fresh build. With a compiler cache (CMAKE_CXX_COMPILER_LAUNCHER=ccache)
# the cache serves repeated builds better, and precompiled headers would defeat it, so they are off
# there by default.
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
  set(vorlane_pch_default OFF)
else()
  set(vorlane_pch_default ON)
endif()
option(VORLANE_PCH "Precompile the common Qt headers of the Qt targets" ${vorlane_pch_default})

function(vorlane_qt_precompiled_headers target)
  if(VORLANE_PCH)
    target_precompile_headers(${target} PRIVATE
      <QApplication> <QWidget> <QDialog> <QLabel> <QString> <QStringList> <QList>
      <QObject> <QTimer> <QFile> <QFileInfo> <QDir> <QLocale> <QKeyEvent> <QFont> <QScreen>
      <string> <vector> <memory>)
  endif()
endfunction()

# The tests of a sanitizer build (and the programs they start) run with stricter checks than
# the runtime's defaults and a stack trace with every report of undefined behaviour.
set(VORLANE_SANITIZER_ENVIRONMENT "")
if(VORLANE_SANITIZE)
  set(VORLANE_SANITIZER_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
# The tests' caches (the loaded hyphenation patterns) are the build's, never the user's: the
# tests that run a program take this with the options above, and the test programs have it
# built in (tests/support/test_caches.cpp).
set(VORLANE_TEST_PATTERN_CACHE ${CMAKE_BINARY_DIR}/test-caches/hyphenation)
list(APPEND VORLANE_SANITIZER_ENVIRONMENT "VORLANE_PATTERN_CACHE=${VORLANE_TEST_PATTERN_CACHE}")

# Most of a clean build is the tests' own sources, and most of theirs is GoogleTest's, Qt's and
# the standard library's headers and the optimiser working on assertion macros. The code under
# test is in the libraries, built as the program is; the test sources are optimised lightly, and
# their common headers are precompiled once for all test programs: by a program of their own
# that is built with the same flags (vorlane_test_headers, vorlane_qt_test_headers) and never run.
function(vorlane_test_compile_speed target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_compile_definitions(${target} PRIVATE VORLANE_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
endfunction()

function(vorlane_test_headers_program name)
  cmake_parse_arguments(H "QT" "" "" ${ARGN})
  add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/support/headers_program.cpp)
  if(H_QT)
    # Without QTest: Qt's test library defines each test program's own folder, which its header reads.
    target_link_libraries(${name} PRIVATE Qt6::Widgets GTest::gtest)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <QApplication> <QWidget> <QDialog> <QLabel>
      <QString> <QStringList> <QList> <QObject> <QTimer> <QFile> <QFileInfo> <QDir> <QLocale> <QKeyEvent>
      <QFont> <QScreen> <string> <string_view> <vector> <filesystem> <memory> <algorithm>)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <string> <string_view> <vector> <filesystem>
      <memory> <algorithm>)
  endif()
  vorlane_target_defaults(${name} TEST_PROGRAM)
  vorlane_test_compile_speed(${name})
endfunction()

# vorlane_pdf_helper_beside(target): the PDF reader's helper (vorlane-pdf-text, built in
# analysis/pdf/helper/) copied beside `target`, into the folder where its program is built,
# whenever the helper changes: a program finds the helper beside itself, in the build tree as in
# an unpacked copy, and never through PATH. One copy per folder, for every program built there.
function(vorlane_pdf_helper_beside target)
  get_target_property(folder ${target} BINARY_DIR)
  file(RELATIVE_PATH place ${PROJECT_BINARY_DIR} ${folder})
  string(MAKE_C_IDENTIFIER "vorlane_pdf_helper_in_${place}" copy_target)
  if(NOT TARGET ${copy_target})
    set(copy ${folder}/vorlane-pdf-text)
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:vorlane-pdf-text> ${copy}
      DEPENDS vorlane-pdf-text VERBATIM)
    add_custom_target(${copy_target} DEPENDS ${copy})
  endif()
  add_dependencies(${target} ${copy_target})
endfunction()

# add_unit_test(NAME name SOURCES a.cpp ... LIBS lib ... [QT] [COST n] [ENVIRONMENT VAR=value ...])
# One GoogleTest executable, its tests discovered into CTest. QT: a QApplication exists for the
# whole run (GUI tests; run them with QT_QPA_PLATFORM=offscreen).
function(add_unit_test)
  cmake_parse_arguments(T "QT" "NAME;COST" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(T_QT)
    add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Widgets Qt6::Test GTest::gtest)
    if(VORLANE_PCH)
      target_precompile_headers(${T_NAME} REUSE_FROM vorlane_qt_test_headers)
    endif()
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
    if(VORLANE_PCH)
      # A program on Qt's widgets is compiled as Qt asks (position-independent), as the Qt one is;
      # one on Qt's core alone matches neither.
      if(T_LIBS MATCHES "Qt6::Widgets|Qt6::Test|vorlane_print|vorlane_ui|vorlane_app")
        target_precompile_headers(${T_NAME} REUSE_FROM vorlane_qt_test_headers)
      elseif(NOT T_LIBS MATCHES "Qt6::")
        target_precompile_headers(${T_NAME} REUSE_FROM vorlane_test_headers)
      endif()
    endif()
  endif()
  vorlane_target_defaults(${T_NAME} TEST_PROGRAM)
  vorlane_test_compile_speed(${T_NAME})
  # Any document a test reads may be a PDF.
  vorlane_pdf_helper_beside(${T_NAME})
  target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/test_caches.cpp)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/test_caches.cpp PROPERTIES
    SKIP_PRECOMPILE_HEADERS ON COMPILE_DEFINITIONS VORLANE_TEST_PATTERN_CACHE="${VORLANE_TEST_PATTERN_CACHE}")
  if(VORLANE_SANITIZE)
    # The options of VORLANE_SANITIZER_ENVIRONMENT, built in: a discovered test's ENVIRONMENT
    # keeps only its first entry.
    target_sources(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_options.cpp)
    set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/sanitizer_options.cpp PROPERTIES
      SKIP_PRECOMPILE_HEADERS ON)
  endif()
  list(LENGTH T_ENVIRONMENT entries)
  if(entries GREATER 1)
    message(FATAL_ERROR "add_unit_test(${T_NAME}): a discovered test keeps only one ENVIRONMENT entry")
  endif()
  set(environment ${T_ENVIRONMENT})
  # COST: how long its tests take, so that ctest starts the longest first on a fresh build too.
  set(cost "")
  if(T_COST)
    set(cost COST ${T_COST})
  endif()
  # Listing a program's tests waits for ctest: the build then runs no test program, which in a
  # sanitizer build costs as much as a compile.
  gtest_discover_tests(${T_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${environment}" ${cost})
endfunction()
