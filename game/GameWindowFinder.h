// The plain parts of finding the game's browser window: the class fragments of
// windows that are never the game, the filter every top-level candidate must
// pass, and the check that a window-relative point of a window is visible in
// it. GameScreen::FindGameWindow and the child-window searches are declared in
// GameScreen.h.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Class-name fragments of shell, overlay, tool-bar and other auxiliary windows,
// in the order they are tested (case-sensitive substrings).
const std::vector<std::string>& IgnoredWindowClassFragments();
bool IsIgnoredWindowClass(const char* className);

// What the candidate filter looks at, read from one top-level window.
struct CandidateWindowInfo {
    bool visible = false;
    LONG style = 0;
    std::string title;
    std::string className;
    RECT rect{};
};
CandidateWindowInfo ReadCandidateWindowInfo(HWND window);
// Visible, not minimised, titled, not of an ignored class, no "Microsoft Store"
// in the title, and at least 451 x 401 pixels.
bool PassesCandidateFilter(const CandidateWindowInfo& info);

// True when the window-relative point (x, y) of `window` shows `window` on the
// screen: the window under that screen point belongs to it (its top-level
// ancestor is `window`). False when the window has gone or is covered there.
bool WindowShowsPoint(HWND window, int x, int y);
