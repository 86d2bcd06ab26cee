# Writes the test suites of a GoogleTest program, as listed by the program itself, to a file that
# sets the CMake list `suites` (run after each link of the program; see test_suites.cmake).
#   cmake -D PROGRAM=<program> -D OUTPUT=<file> [-D EMULATOR=<command>] -P list_test_suites.cmake
execute_process(
  COMMAND ${EMULATOR} "${PROGRAM}" --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()

# A suite's line starts with its name and a dot ("Suite.", "Prefix/Suite.", "Suite/0.  # ...");
# its cases follow, indented.
string(REGEX MATCHALL "\n[A-Za-z_][A-Za-z0-9_/]*\\." suite_lines "\n${listing}")
set(suites)
foreach(line IN LISTS suite_lines)
  string(REGEX REPLACE "^\n(.*)\\.$" "\\1" suite "${line}")
  list(APPEND suites "${suite}")
endforeach()
if(NOT suites)
  message(FATAL_ERROR "${PROGRAM} lists no test suite:\n${listing}")
endif()
file(WRITE "${OUTPUT}" "set(suites \"${suites}\")\n")
