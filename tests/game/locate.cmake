# Finding the game: window discovery, zoom reset, resize and anchor search.
vx_add_test(NAME game_locate_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/locate_arithmetic_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/locate_discovery_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/locate_anchor_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/locate_flow_test.cpp
          ${CMAKE_CURRENT_LIST_DIR}/locate_standin_test.cpp
  LIBS vx_game vx_game_art vx_test_support vx_standin_testkit
  DESKTOP TIMEOUT 900)
# The end-to-end cases run beside standin_game.exe, which the stand-in's test
# equipment starts from its own folder.
if(TARGET game_locate_tests AND EXISTS ${PROJECT_SOURCE_DIR}/tests/standin_game/CMakeLists.txt)
  set_target_properties(game_locate_tests PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/standin_game)
  add_dependencies(game_locate_tests standin_game)
endif()
