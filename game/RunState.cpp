#include "game/RunState.h"

std::atomic<bool> g_autoPlay{false};
std::atomic<bool> g_playHintMode{false};
