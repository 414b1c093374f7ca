# What of the game can be seen and clicked: the arithmetic and real windows.
vx_add_test(NAME game_sight_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/sight_test.cpp
            LIBS vx_game vx_test_support DESKTOP)

# Whole games played by the driver while part of the stand-in game is covered
# or off the screen: slow, so a program of its own. It runs beside
# standin_game.exe, which the stand-in's test equipment starts from its folder.
vx_add_test(NAME game_sight_play_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/sight_play_test.cpp
            LIBS vx_standin_testkit vx_test_support DESKTOP TIMEOUT 600)
if(TARGET game_sight_play_tests)
  set_target_properties(game_sight_play_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/standin_game)
  target_compile_definitions(game_sight_play_tests PRIVATE VX_DRIVER_PATH="$<TARGET_FILE:driver>")
  add_dependencies(game_sight_play_tests standin_game driver)
endif()
