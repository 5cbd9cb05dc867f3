# Read by ctest for one test program: one ctest test for each GoogleTest
# suite, which runs the suite's tests one after the other in a process of its
# own. Starting a test program built with the sanitizers costs more than most
# of its tests, and each window fixture still builds a fresh window.
#
# Set by the include file tests/CMakeLists.txt writes:
#   PROGRAM    the test program
#   SUITES     the file the tests are written to, kept until PROGRAM changes
#   WORKDIR    where the tests run
#   THIS_LIST  the include file itself (a changed one writes the tests again)

if(NOT EXISTS "${SUITES}" OR "${PROGRAM}" IS_NEWER_THAN "${SUITES}"
   OR "${THIS_LIST}" IS_NEWER_THAN "${SUITES}" OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${SUITES}")
  get_filename_component(program_name "${PROGRAM}" NAME)
  set(tests "")
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                  WORKING_DIRECTORY "${WORKDIR}"
                  OUTPUT_VARIABLE listing
                  ERROR_VARIABLE listing_errors
                  RESULT_VARIABLE listed)
  if(listed EQUAL 0)
    # Suite lines start in the first column and end in "." (a typed suite
    # adds "  # TypeParam = ..."); the lines of their tests are indented.
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        string(APPEND tests
          "add_test([==[${suite}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
          "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==]"
          " ENVIRONMENT QT_QPA_PLATFORM=offscreen LABELS [==[${program_name}]==])\n")
      endif()
    endforeach()
    file(WRITE "${SUITES}" "${tests}")
  else()
    # A program that cannot even list its tests fails as one test, with its
    # output; nothing is kept, so the next run lists again.
    file(REMOVE "${SUITES}")
    add_test("${program_name}.ListsItsTests" "${PROGRAM}" --gtest_list_tests)
    set_tests_properties("${program_name}.ListsItsTests" PROPERTIES WORKING_DIRECTORY "${WORKDIR}")
    return()
  endif()
endif()
include("${SUITES}")
