// The arithmetic of the skinned dialog: where its six status lines go and in
// what colour, which faces its buttons wear in which situation, the height of
// its text font, and the window size that gives the client area of the skin.
#pragma once

#include <windows.h>

inline constexpr int kStatusLineCount = 6;
inline constexpr COLORREF kStatusGold = RGB(227, 165, 42);  // lines 0 and 1
inline constexpr COLORREF kStatusBlack = RGB(0, 0, 0);      // lines 2 to 5

// The rectangle of status line `line` (0 to 5) in a client area of
// width x height, counted from the edges (the table of the skin): lines 0
// and 1 in the bottom strip, 2 to 5 in two rows of two above the buttons.
// All zero for any other line.
RECT StatusLineRect(int line, int width, int height);
COLORREF StatusLineColour(int line);

// The height to ask CreateFontA for a font of `points` points, converted at a
// fixed 96 dots per inch (negative: a character height), so the text is the
// same number of pixels on every display: 10 points give -13.
int FontHeightForPoints(int points);

// The first skin row the dialog shows: 0 expanded, the collapse delta
// collapsed.
int SkinSourceRow(bool expanded, int collapseDelta);

// The four faces of a button, in the order normal, hover, pressed, disabled.
struct ButtonFaceIds {
    WORD normal;
    WORD hover;
    WORD pressed;
    WORD disabled;

    bool operator==(const ButtonFaceIds&) const = default;
};

extern const ButtonFaceIds kAutoPlayFaces;  // AutoPlay while not playing
extern const ButtonFaceIds kStopFaces;      // AutoPlay while playing
extern const ButtonFaceIds kPlayHintFaces;
extern const ButtonFaceIds kShowHintFaces;
extern const ButtonFaceIds kCollapseFaces;  // Collapse while expanded
extern const ButtonFaceIds kExpandFaces;    // Collapse while collapsed

// What the AutoPlay switch does to the buttons: its own faces, and whether
// Show Hint and Play Hint can be pressed. While playing both are off; while
// not, Play Hint is on and Show Hint only in the expanded window.
struct AutoPlayButtonState {
    ButtonFaceIds autoPlayFaces;
    bool showHintEnabled;
    bool playHintEnabled;

    bool operator==(const AutoPlayButtonState&) const = default;
};
AutoPlayButtonState AutoPlayButtonsFor(bool playing, bool expanded);

ButtonFaceIds CollapseFacesFor(bool expanded);

// The outer size a window of outer size `window` and client size `client`
// needs for a client area of `wantedClient`: the frame, caption and menu bar
// stay what they are.
SIZE WindowSizeForClient(SIZE window, SIZE client, SIZE wantedClient);
