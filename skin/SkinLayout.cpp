/*
 * Holds the button face tables and the stateless helpers of the skinned dialog: status line
 * rectangles and colours, font height, the skin's source row, button states and window sizing.
 */
#include "SkinLayout.h"

#include "resources/AppIds.h"

const ButtonFaceIds kAutoPlayFaces{IDB_AUTOPLAY_NORMAL, IDB_AUTOPLAY_HOVER, IDB_AUTOPLAY_PRESSED,
                                   IDB_AUTOPLAY_DISABLED};
const ButtonFaceIds kStopFaces{IDB_STOP_NORMAL, IDB_STOP_HOVER, IDB_STOP_PRESSED, IDB_STOP_DISABLED};
const ButtonFaceIds kPlayHintFaces{IDB_PLAY_HINT_NORMAL, IDB_PLAY_HINT_HOVER, IDB_PLAY_HINT_PRESSED,
                                   IDB_PLAY_HINT_DISABLED};
const ButtonFaceIds kShowHintFaces{IDB_SHOW_HINT_NORMAL, IDB_SHOW_HINT_HOVER, IDB_SHOW_HINT_PRESSED,
                                   IDB_SHOW_HINT_DISABLED};
const ButtonFaceIds kCollapseFaces{IDB_COLLAPSE_NORMAL, IDB_COLLAPSE_HOVER, IDB_COLLAPSE_PRESSED,
                                   IDB_COLLAPSE_DISABLED};
const ButtonFaceIds kExpandFaces{IDB_EXPAND_NORMAL, IDB_EXPAND_HOVER, IDB_EXPAND_PRESSED,
                                 IDB_EXPAND_DISABLED};

RECT StatusLineRect(int line, int w, int h) {
    switch (line) {
    case 0: return RECT{9, h - 19, w - 75, h - 2};
    case 1: return RECT{w - 59, h - 19, w, h - 4};
    case 2: return RECT{w - 218, h - 134, w - 116, h - 121};
    case 3: return RECT{w - 105, h - 134, w - 5, h - 121};
    case 4: return RECT{w - 218, h - 121, w - 116, h - 106};
    case 5: return RECT{w - 105, h - 121, w - 5, h - 106};
    default: return RECT{};
    }
}

COLORREF StatusLineColour(int line) {
    return line == 0 || line == 1 ? kStatusGold : kStatusBlack;
}

int FontHeightForPoints(int points) {
    // 10 x 96 / 72 = 13.33, which MulDiv rounds to 13; the minus sign asks for a character height.
    return -MulDiv(points, 96, 72);
}

int SkinSourceRow(bool expanded, int collapseDelta) {
    return expanded ? 0 : collapseDelta;
}

AutoPlayButtonState AutoPlayButtonsFor(bool playing, bool expanded) {
    // While playing, both hint buttons are off whether or not the window is expanded.
    if (playing) return AutoPlayButtonState{kStopFaces, false, false};
    return AutoPlayButtonState{kAutoPlayFaces, expanded, true};
}

ButtonFaceIds CollapseFacesFor(bool expanded) {
    return expanded ? kCollapseFaces : kExpandFaces;
}

SIZE WindowSizeForClient(SIZE window, SIZE client, SIZE wantedClient) {
    // Whatever the frame, caption and menu bar take stays the same, so 516 - 500 + 520 gives 536.
    return SIZE{window.cx - client.cx + wantedClient.cx, window.cy - client.cy + wantedClient.cy};
}
