# add_test_suites(<program target> PREFIX <name prefix> WORKING_DIRECTORY <folder>
#                 [SLOW <test name> ...] [PROPERTIES <test property> <value> ...])
# Registers a GoogleTest program with ctest as one test per test suite: "<prefix><suite>" runs
# `<program> --gtest_filter=<suite>.*` (a parameterised suite is "<prefix><instance>/<suite>"), so
# a suite's cases share one process. The program lists its suites after each link
# (list_test_suites.cmake), so a new suite needs no new configure; ctest includes that list.
# The SLOW tests cost a minute: a run without earlier timings starts them first.
set(LIST_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/list_test_suites.cmake)

function(add_test_suites target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX;WORKING_DIRECTORY" "SLOW;PROPERTIES")
  set(suite_list ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  get_property(emulator TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D PROGRAM=$<TARGET_FILE:${target}> -D "EMULATOR=${emulator}"
            -D OUTPUT=${suite_list} -P ${LIST_TEST_SUITES_SCRIPT}
    WORKING_DIRECTORY ${arg_WORKING_DIRECTORY}
    BYPRODUCTS ${suite_list}
    VERBATIM)

  # Each word in brackets, so that ctest reads it as written.
  set(properties)
  foreach(word WORKING_DIRECTORY ${arg_WORKING_DIRECTORY} ${arg_PROPERTIES})
    string(APPEND properties " [==[${word}]==]")
  endforeach()
  set(command)
  foreach(word ${emulator} $<TARGET_FILE:${target}>)
    string(APPEND command " [==[${word}]==]")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake CONTENT
"set(slow_tests [==[${arg_SLOW}]==])
if(EXISTS [==[${suite_list}]==])
  include([==[${suite_list}]==])
  foreach(suite IN LISTS suites)
    add_test(\"${arg_PREFIX}\${suite}\"${command} \"--gtest_filter=\${suite}.*\")
    set_tests_properties(\"${arg_PREFIX}\${suite}\" PROPERTIES${properties})
    list(FIND slow_tests \"${arg_PREFIX}\${suite}\" slow)
    if(NOT slow EQUAL -1)
      set_tests_properties(\"${arg_PREFIX}\${suite}\" PROPERTIES COST 60)
    endif()
  endforeach()
else()
  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)
  set_tests_properties(${target}_NOT_BUILT PROPERTIES${properties})
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               ${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake)
endfunction()
