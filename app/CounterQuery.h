// The program's four run counters, asked for from outside the process: tools
// and tests send the main window one registered message and get a counter
// back, without any other way into the program.
//
//     const UINT query = RegisterWindowMessageA(kCounterQueryName);
//     const LRESULT games = SendMessageA(mainWindow, query, kCounterGames, 0);
//
// The answer is the counter's value, or -1 for a wParam that names none.
#pragma once

#include <windows.h>

inline constexpr char kCounterQueryName[] = "Vandrelix.Counter";

// wParam of the message: which counter (the order of status lines 2 to 5).
enum CounterIndex : WPARAM {
    kCounterGames = 0,
    kCounterHiScore = 1,
    kCounterTokens = 2,
    kCounterBingos = 3,
};

// The message's id in this session (registered once, on first use).
UINT CounterQueryMessage();

// The answer to the message for `which`.
LRESULT CounterQueryAnswer(WPARAM which);
