# The engine, performing actions and whole games played by the driver.
vx_add_test(NAME game_engine_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_test.cpp
            ${CMAKE_CURRENT_LIST_DIR}/game_end_watch_test.cpp LIBS vx_game_driver)
vx_add_test(NAME game_engine_perform_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/perform_actions_test.cpp
            LIBS vx_game vx_test_support DESKTOP)

# The driver against the stand-in game: whole games, one of the slow end-to-end
# tests. The test runs beside standin_game.exe, which the stand-in's test
# equipment starts from its own folder.
# The detectors' template bitmaps are resources of the test program.
vx_add_test(NAME game_engine_play_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/play_test.cpp
            $<TARGET_OBJECTS:vx_game_art> LIBS vx_standin_testkit vx_game DESKTOP TIMEOUT 900
            LABELS e2e)
if(TARGET game_engine_play_tests)
  set_target_properties(game_engine_play_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/standin_game)
  target_compile_definitions(game_engine_play_tests PRIVATE VX_DRIVER_PATH="$<TARGET_FILE:driver>")
  add_dependencies(game_engine_play_tests standin_game driver)
endif()
