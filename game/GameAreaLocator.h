// The parts of GameScreen::LocateGameArea that a test can call on their own:
// the search area of each phase, the resize arithmetic of the browser's page
// view, the anchor template groups and the searches run on the current
// screenshot of the game window (g_gameWindowShot), the browser tests, and the
// two clocks of the location (primary button, milliseconds) as replaceable
// functions.
#pragma once

#include <windows.h>

#include <vector>

#include "game/GameShot.h"

// The goal size of the browser's page view.
inline constexpr int kPageViewWidth = 848;
inline constexpr int kPageViewHeight = 600;
// The first resize makes the view this much wider than the goal; the next one
// corrects the width alone.
inline constexpr int kFirstResizeExtraWidth = 5;
// A CoreWindow view is made this much higher than the resize mark's centre.
inline constexpr int kCoreViewHeightBelowMark = 520;
// A newly seen browser window gets its zoom reset no sooner than this.
inline constexpr DWORD kZoomResetDelayMs = 3000;
// Phases 1..6 sweep the window; phase 7 re-checks the box around the last hit.
inline constexpr int kSweepPhases = 6;
inline constexpr int kFoundPhase = 7;

// The phase that follows `phase`: the next one of 1..6, or 7 while the game
// area is still found.
int NextSearchPhase(int phase, bool areaFound);
// The inclusive window-relative area searched in `phase` of a window of
// `width` x `height` (right - left, bottom - top); `anchorHit` centres phase 7.
RECT SearchPhaseArea(int phase, int width, int height, POINT anchorHit);
// Where the resize mark is searched: the right-hand 56 columns, y 70..375.
RECT ResizeMarkArea(int width);

// The outer size that brings the page view to 848 x `targetHeight`: first
// height and width (5 pixels wider than the goal), then the width alone.
// False when the view already has the goal size (or the result would be no
// size at all).
bool PageViewResizeSize(const RECT& window, const RECT& view, int targetHeight, SIZE& size);
// The view height a CoreWindow page view is given: the resize mark's centre
// measured from the view's top edge, plus 520.
int CoreViewTargetHeight(int markHitY, int windowTop, int viewTop);

// One anchor group: its templates in search order, their tolerance, how the
// anchor point follows from a hit, and the flags it sets.
struct AnchorGroup {
    char letter = 0;
    std::vector<WORD> templates;
    int tolerance = 0;
    bool barProof = false; // the play-again bar's colour proof must hold
    POINT offset{};        // anchor = hit + offset
    bool altArt = false;
    bool resultsLayout2 = false;
    bool boardArt = false;
};
// Groups a to g in search order.
const std::vector<AnchorGroup>& AnchorGroups();

struct AnchorMatch {
    bool found = false;
    char group = 0;
    WORD templateId = 0;
    POINT hit{};
    POINT anchor{};
    bool altArt = false;
    bool resultsLayout2 = false;
    bool boardArt = false;
};
// Searches the groups in order inside `area` of the game window's screenshot;
// the first accepted hit decides. Every hit found is stored in g_anchorHit.
// g_colourTolerance is 0 again on return.
AnchorMatch SearchAnchorGroups(const GameShot& shot, RECT area);
// The colour proof of a play-again bar edge hit: dark text to its right and an
// orange patch above or below it.
bool PlayAgainBarProof(const GameShot& shot, POINT hit);
// The same proof counted in the game window (CountColourInWindowRect).
bool PlayAgainBarProof(HWND window, POINT hit);
// Searches the resize mark (15 percent, tolerance 25) in the right-hand strip
// of a window `width` wide; g_colourTolerance is 0 again on return.
bool FindResizeMark(const GameShot& shot, int width, POINT& hit);

// Browser tests on a top-level window (class names are case-sensitive
// substrings, the "Microsoft Edge" text of a descendant is not).
bool IsZoomResetBrowser(HWND window);
bool IsResizeBrowser(HWND window);
// The page view of a browser window: a Chrome_RenderWidgetHostHWND descendant,
// else a Windows.UI.Core.CoreWindow one (coreWindow tells which); null if none.
HWND FindPageView(HWND window, bool& coreWindow);
// Corrects the window's size towards a 848 x 600 page view (one step); true
// when a new size was set.
bool ResizePageView(HWND window, POINT resizeMarkHit);
// Ctrl+0 to the foreground window.
void SendZoomResetKeys();

// Puts g_colourTolerance back to 0 when it goes out of scope.
class ColourToleranceGuard {
public:
    ColourToleranceGuard() = default;
    ~ColourToleranceGuard();
    ColourToleranceGuard(const ColourToleranceGuard&) = delete;
    ColourToleranceGuard& operator=(const ColourToleranceGuard&) = delete;
    void Set(int tolerance);
};

// The questions the location asks of the outside world; tests replace them.
using MouseButtonQuery = bool (*)(bool secondary);
using TickQuery = DWORD (*)();
extern MouseButtonQuery g_locateMouseButtonDown; // IsMouseButtonDown by default
extern TickQuery g_locateTickCount;              // GetTickCount by default
