# What of the game can be seen and clicked: the arithmetic and real windows.
vx_add_test(NAME game_sight_tests SOURCES ${CMAKE_CURRENT_LIST_DIR}/sight_test.cpp
            LIBS vx_game vx_test_support DESKTOP)
