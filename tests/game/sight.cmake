# What of the game can be seen and clicked: the arithmetic and real windows.
vx_add_test(NAME game_sight_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/sight_test.cpp
            LIBS vx_game vx_test_support DESKTOP)

# Whole games played by the program while part of the stand-in game is
# covered or off the screen: slow, so a program of its own. It runs beside
# standin_game.exe, which the stand-in's test equipment starts from its folder,
# and starts Vandrelix.exe and the program_remote tool as processes.
vx_add_test(NAME game_sight_play_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/sight_play_test.cpp
            LIBS vx_standin_testkit vx_test_support DESKTOP TIMEOUT 600
            LABELS e2e)
if(TARGET game_sight_play_tests)
  set_target_properties(game_sight_play_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/standin_game)
  add_dependencies(game_sight_play_tests standin_game)
endif()
vx_test_starts_the_program(game_sight_play_tests WITH_REMOTE)
