# Warnings on for every target of ours; sanitizers when asked for.
function(vorlane_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)  # GCC 12 false positives in std::string concatenation
  if(VORLANE_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# add_unit_test(NAME name SOURCES a.cpp ... LIBS lib ... [QT] [ENVIRONMENT VAR=value ...])
# One GoogleTest executable, its tests discovered into CTest. QT: a QApplication exists for the
# whole run (GUI tests; run them with QT_QPA_PLATFORM=offscreen).
function(add_unit_test)
  cmake_parse_arguments(T "QT" "NAME" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(T_QT)
    add_executable(${T_NAME} ${T_SOURCES} ${PROJECT_SOURCE_DIR}/tests/support/qt_test_main.cpp)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Widgets GTest::gtest)
  else()
    add_executable(${T_NAME} ${T_SOURCES})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main)
  endif()
  vorlane_target_defaults(${T_NAME})
  target_compile_definitions(${T_NAME} PRIVATE VORLANE_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${T_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${T_ENVIRONMENT}")
endfunction()
