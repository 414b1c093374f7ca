# The engine and performing actions (whole games are played by the program:
# tests/integration).
vx_add_test(NAME game_engine_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_test.cpp LIBS vx_game)
vx_add_test(NAME game_engine_perform_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/perform_actions_test.cpp
            LIBS vx_game vx_test_support DESKTOP)

# Single decisions performed on the stand-in game's screens. The test runs
# beside standin_game.exe, which the stand-in's test equipment starts from its
# own folder. The detectors' template bitmaps are resources of the test program.
vx_add_test(NAME game_engine_play_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/play_test.cpp
            $<TARGET_OBJECTS:vx_game_art> LIBS vx_standin_testkit vx_game DESKTOP)
if(TARGET game_engine_play_tests)
  set_target_properties(game_engine_play_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/standin_game)
  add_dependencies(game_engine_play_tests standin_game)
endif()
