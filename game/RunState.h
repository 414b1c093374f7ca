// Run-state flags of the play modes, shared by the timers of the main dialog
// and the clicking code. Written on the GUI thread only.
#pragma once

#include <atomic>

// Auto-play is running (also during a single hinted move): clicks may be sent.
extern std::atomic<bool> g_autoPlay;
// The running auto-play is a single hinted move that ends after its first click.
extern std::atomic<bool> g_playHintMode;
