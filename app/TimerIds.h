// The main dialog's window timers: their ids (WM_TIMER's wParam) and the
// periods fixed by the dialog's start. No other id is armed on the dialog.
#pragma once

#include <windows.h>

inline constexpr UINT_PTR TIMER_HIDE_TO_TRAY = 103;    // 100 ms, once, after a minimise
inline constexpr UINT_PTR TIMER_MONITOR = 104;         // the monitor tick, every 500 ms
inline constexpr UINT_PTR TIMER_AUTOPLAY = 105;        // the auto-play tick
inline constexpr UINT_PTR TIMER_PLAY_TIME_LIMIT = 106; // the end of the play time
inline constexpr UINT_PTR TIMER_CLOCK = 107;           // the elapsed play time, every second
inline constexpr UINT_PTR TIMER_CLOCK_ENABLE = 108;    // 60 s after the start, once
inline constexpr UINT_PTR TIMER_KEEP_GAME_FRONT = 109; // keeps the game window in front
inline constexpr UINT_PTR TIMER_WAIT_HINT = 110;       // 20 ms polls for the worker's hint
inline constexpr UINT_PTR TIMER_WAIT_AUTOPLAY = 112;   // 20 ms polls for the worker's click

inline constexpr UINT kHideToTrayDelayMs = 100;
inline constexpr UINT kMonitorPeriodMs = 500;
inline constexpr UINT kClockEnableDelayMs = 60000;
