# vx_add_test(NAME <name> SOURCES <files...> LIBS <libs...> [DESKTOP] [TIMEOUT <s>])
#
# Builds one GoogleTest executable and registers it with CTest; CTest runs it
# through Wine (CMAKE_CROSSCOMPILING_EMULATOR). Tests marked DESKTOP use real
# windows, the foreground or the mouse: they hold the "desktop" resource lock so
# that no two of them run at once.
function(vx_add_test)
  cmake_parse_arguments(T "DESKTOP" "NAME;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT VX_HAVE_GTEST)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} gtest gtest_main)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME} --gtest_brief=1)
  # Only a guard against a hanging program: generous, since a test program on
  # a small machine kept busy by other work runs several times as long.
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 900)
  endif()
  set_tests_properties(${T_NAME} PROPERTIES TIMEOUT ${T_TIMEOUT})
  if(T_DESKTOP)
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK desktop)
  endif()
endfunction()
