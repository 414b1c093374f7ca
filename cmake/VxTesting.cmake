# vx_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [DESKTOP] [TIMEOUT <s>]
#             [LABELS <labels...>])
#
# Builds one GoogleTest executable and registers it with CTest; CTest runs it
# through Wine (CMAKE_CROSSCOMPILING_EMULATOR, cmake/run-in-lane.sh, which
# also fails it when it crashes).
#
# DESKTOP: the test uses real windows, the foreground or the mouse, so it needs
# a display no other such test uses. It asks CTest for one "desktop" resource;
# scripts/test.sh offers one per desktop lane (an Xvfb display and Wine prefix
# of its own), and cmake/run-in-lane.sh points the test at the lane it got.
# Such tests also carry the label "desktop" (`scripts/test.sh -L desktop`).
#
# TIMEOUT: the seconds a long test expects to need. CTest starts the costliest
# tests first, so it is the test's COST: the slow ones start early instead of
# holding up the end of the run. Every test gives up after the larger of this
# and 900 s, a guard against a hang only.
#
# LABELS: CTest labels; the slow end-to-end games carry "e2e", so that
# `scripts/test.sh -L e2e` runs only them and `-LE e2e` everything else.

# Without scripts/test.sh's lanes (a test run by hand with plain ctest) there is
# one desktop lane, the caller's own display: the desktop tests take turns.
set(VX_ONE_LANE_SPEC "${CMAKE_BINARY_DIR}/one-desktop-lane.json")
file(WRITE "${VX_ONE_LANE_SPEC}"
  "{\"version\": {\"major\": 1, \"minor\": 0}, \"local\": [{\"desktop\": [{\"id\": \"0\", \"slots\": 1}]}]}\n")
set(CTEST_RESOURCE_SPEC_FILE "${VX_ONE_LANE_SPEC}")

# The exit code of cmake/run-in-lane.sh for a test it did not run, because
# the desktop lane the test was given has lost its desktop: every test run on
# a lane counts it as "skipped" (SKIP_RETURN_CODE), and scripts/test.sh fails
# the run and names the lane. scripts/common.sh holds the same number for the
# scripts.
set(VX_LANE_LOST_EXIT_CODE 77)

function(vx_add_test)
  cmake_parse_arguments(T "DESKTOP" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT VX_HAVE_GTEST)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gtest gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  # The timeout is only a guard against a hanging program: generous, since a
  # test program on a small machine kept busy by other work runs several times
  # as long. A test that names its own time is a long one: it starts first.
  set(timeout 900)
  if(T_TIMEOUT)
    set_tests_properties(${T_NAME} PROPERTIES COST ${T_TIMEOUT})
    if(T_TIMEOUT GREATER timeout)
      set(timeout ${T_TIMEOUT})
    endif()
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${timeout} SKIP_RETURN_CODE ${VX_LANE_LOST_EXIT_CODE})
  if(T_DESKTOP)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_GROUPS desktop:1)
    list(APPEND T_LABELS desktop)
  endif()
  if(T_LABELS)
    set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  endif()
endfunction()

# vx_test_starts_the_program(<test> [WITH_REMOTE])
#
# For a test that starts Vandrelix.exe as a process: the paths of the program,
# its support library and its default start sound (VX_PROGRAM_PATH,
# VX_SUPPORT_LIBRARY_PATH, VX_START_SOUND_PATH), and, WITH_REMOTE, of the
# program_remote tool (VX_PROGRAM_REMOTE_PATH); all of them built first.
function(vx_test_starts_the_program test)
  if(NOT TARGET ${test})
    return()
  endif()
  cmake_parse_arguments(P "WITH_REMOTE" "" "" ${ARGN})
  target_compile_definitions(${test} PRIVATE
    VX_PROGRAM_PATH="$<TARGET_FILE:Vandrelix>"
    VX_SUPPORT_LIBRARY_PATH="$<TARGET_FILE:VandrelixSupport>"
    VX_START_SOUND_PATH="${PROJECT_SOURCE_DIR}/resources/sound/Vandrelix.wav")
  add_dependencies(${test} Vandrelix)
  if(P_WITH_REMOTE)
    target_compile_definitions(${test} PRIVATE VX_PROGRAM_REMOTE_PATH="$<TARGET_FILE:program_remote>")
    add_dependencies(${test} program_remote)
  endif()
endfunction()
