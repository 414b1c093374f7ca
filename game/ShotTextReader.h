// TextRecog::ReadText on the game window's screenshot in memory: the same
// two-colour picture of the area (black beyond the screenshot's edge), the same
// cutting, trimming and recognition, without cutting a bitmap out of the
// screenshot for each read. Learning mode is left out: the game's number
// readers never learn.
#pragma once

#include <windows.h>

#include <string>

#include "game/GameShot.h"

std::string ReadShotText(const GameShot& shot, RECT area, int fontId, COLORREF ink,
                         COLORREF background, int tolerance, int gap, bool trim);
