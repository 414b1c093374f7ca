# Game screen: regions, detectors, card and number readers, and the scan.

# On pictures made in memory: the game window is a hidden window whose
# screenshot the tests paint.
vx_add_test(NAME game_detector_tests
            SOURCES ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/detector_test.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/card_logic_test.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/reader_test.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/scan_test.cpp
                    ${CMAKE_CURRENT_LIST_DIR}/scan_picture_test.cpp
            LIBS vx_game vx_game_art)
if(TARGET game_detector_tests)
  target_include_directories(game_detector_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
endif()

# Against the stand-in game's real window. The test runs beside standin_game.exe,
# which the stand-in's test equipment starts from its own folder.
if(EXISTS ${PROJECT_SOURCE_DIR}/tests/standin_game/StandinProcess.h)
  vx_add_test(NAME game_detector_standin_tests DESKTOP TIMEOUT 1500
              SOURCES ${CMAKE_CURRENT_LIST_DIR}/detector_standin_test.cpp
                      ${CMAKE_CURRENT_LIST_DIR}/scan_picture_standin_test.cpp
              LIBS vx_game vx_game_art vx_standin_testkit)
  if(TARGET game_detector_standin_tests)
    target_include_directories(game_detector_standin_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR})
    set_target_properties(game_detector_standin_tests PROPERTIES
      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/standin_game)
    add_dependencies(game_detector_standin_tests standin_game)
  endif()
endif()
