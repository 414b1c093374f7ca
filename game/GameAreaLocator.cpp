// Keeping the anchor point of the game area current: GameScreen::LocateGameArea
// notices a new or resized game window, resets a new browser's zoom once,
// brings its page view to 848 x 600, captures the window and searches a
// rotating part of it for the anchor templates.
#include "game/GameAreaLocator.h"

#include "game/GameScreen.h"
#include "game/GameWindowFinder.h"
#include "game/ScanPicture.h"
#include "resources/ArtIds.h"
#include "screen/Capture.h"
#include "screen/Input.h"
#include "screen/PixelSearch.h"

bool g_gameAreaFound = false;
HWND g_lastGameWindow = nullptr;
RECT g_windowRect[2] = {};
DWORD g_gameWindowSeenTick = 0;
bool g_newGameWindow = false;
bool g_resizeMarkSeen = false;
POINT g_resizeMarkHit = {};
int g_searchPhase = 0;
POINT g_anchorHit = {};
bool g_altArt = false;
bool g_resultsLayout2 = false;
bool g_anchorByBoardArt = false;

namespace {

DWORD SystemTickCount()
{
    return GetTickCount();
}

constexpr int kPhaseStripHalf = 30; // phases 5 and 6: 61 columns or rows
constexpr int kFoundBoxHalf = 25;   // phase 7: 51 x 51 around the last hit

constexpr int kResizeMarkStrip = 55; // right-hand columns w - 55 .. w
constexpr int kResizeMarkTop = 70;
constexpr int kResizeMarkBottom = 375;
constexpr int kResizeMarkTolerance = 25;
constexpr int kResizeMarkPercent = 15;

// The play-again bar's colour proof.
constexpr COLORREF kBarTextColour = 0x212121;
constexpr COLORREF kBarTextBlack = 0x000000;
constexpr int kBarTextTolerance = 5;
constexpr int kBarTextMinPixels = 50;
constexpr COLORREF kBarOrange = 0x0096FF;
constexpr int kBarOrangeTolerance = 35;
constexpr int kBarOrangeMinPixels = 10;

constexpr UINT kResizeFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER;

int Width(const RECT& rect)
{
    return rect.right - rect.left;
}

int Height(const RECT& rect)
{
    return rect.bottom - rect.top;
}

std::string ClassNameOf(HWND window)
{
    char name[100] = {};
    GetClassNameA(window, name, sizeof(name));
    return name;
}

bool ClassContains(const std::string& className, const char* fragment)
{
    return className.find(fragment) != std::string::npos;
}

bool IsEdgeFrame(HWND window, const std::string& className)
{
    return ClassContains(className, "ApplicationFrameWindow") &&
           FindChildByText(window, "Microsoft Edge", false) != nullptr;
}

} // namespace

MouseButtonQuery g_locateMouseButtonDown = IsMouseButtonDown;
TickQuery g_locateTickCount = SystemTickCount;

ColourToleranceGuard::~ColourToleranceGuard()
{
    g_colourTolerance = 0;
}

void ColourToleranceGuard::Set(int tolerance)
{
    g_colourTolerance = tolerance;
}

int NextSearchPhase(int phase, bool areaFound)
{
    if (areaFound) {
        return kFoundPhase;
    }
    const int next = phase + 1;
    return next > kSweepPhases || next < 1 ? 1 : next;
}

RECT SearchPhaseArea(int phase, int width, int height, POINT anchorHit)
{
    const int halfW = width / 2;
    const int halfH = height / 2;
    switch (phase) {
    case 2:
        return RECT{halfW, 0, width, halfH};
    case 3:
        return RECT{0, halfH, halfW, height};
    case 4:
        return RECT{halfW, halfH, width, height};
    case 5:
        return RECT{halfW - kPhaseStripHalf, 0, halfW + kPhaseStripHalf, height};
    case 6:
        return RECT{0, halfH - kPhaseStripHalf, width, halfH + kPhaseStripHalf};
    case kFoundPhase:
        return RECT{anchorHit.x - kFoundBoxHalf, anchorHit.y - kFoundBoxHalf,
                    anchorHit.x + kFoundBoxHalf, anchorHit.y + kFoundBoxHalf};
    default:
        return RECT{0, 0, halfW, halfH};
    }
}

RECT ResizeMarkArea(int width)
{
    return RECT{width - kResizeMarkStrip, kResizeMarkTop, width, kResizeMarkBottom};
}

bool PageViewResizeSize(const RECT& window, const RECT& view, int targetHeight, SIZE& size)
{
    const int viewWidth = Width(view);
    const int viewHeight = Height(view);
    if (viewHeight != targetHeight) {
        size.cx = Width(window) - viewWidth + kPageViewWidth + kFirstResizeExtraWidth;
        size.cy = Height(window) - viewHeight + targetHeight;
    } else if (viewWidth != kPageViewWidth) {
        size.cx = Width(window) - viewWidth + kPageViewWidth;
        size.cy = Height(window);
    } else {
        return false;
    }
    return size.cx > 0 && size.cy > 0;
}

int CoreViewTargetHeight(int markHitY, int windowTop, int viewTop)
{
    return markHitY + windowTop - viewTop + kCoreViewHeightBelowMark;
}

const std::vector<AnchorGroup>& AnchorGroups()
{
    static const std::vector<AnchorGroup> groups = {
        {'a', {kArtBarEdge998, kArtBarEdge997, kArtBarEdge996}, 35, true, {0, 0}, false, false,
         false},
        {'b', {kArtFrameCorner172}, 30, false, {5, 145}, false, false, true},
        {'c', {kArtFrameCornerBright214}, 30, false, {5, 145}, true, false, true},
        {'d', {kArtFaintCorner189, kArtFaintCornerDiagonal209}, 10, false, {5, 145}, false, false,
         false},
        {'e', {kArtFaintCornerAlt230}, 10, false, {5, 145}, true, false, false},
        {'f', {kArtOrangeSquare167, kArtBlueRing201}, 10, false, {0, 0}, false, false, false},
        {'g', {kArtCurvedEdges212, kArtCurvedEdges213}, 25, false, {0, 0}, false, true, false},
    };
    return groups;
}

// The proof on any colour count of window-relative rectangles.
template <typename Count>
bool BarProof(POINT hit, Count count)
{
    const int x = hit.x;
    const int y = hit.y;
    const RECT textArea{x + 35, y - 8, x + 140, y + 10};
    const bool darkText =
        count(kBarTextColour, textArea, kBarTextTolerance) >= kBarTextMinPixels ||
        count(kBarTextBlack, textArea, kBarTextTolerance) >= kBarTextMinPixels;
    if (!darkText) {
        return false;
    }
    return count(kBarOrange, RECT{x + 20, y + 12, x + 30, y + 28}, kBarOrangeTolerance) >=
               kBarOrangeMinPixels ||
           count(kBarOrange, RECT{x + 20, y - 23, x + 30, y - 7}, kBarOrangeTolerance) >=
               kBarOrangeMinPixels;
}

bool PlayAgainBarProof(const GameShot& shot, POINT hit)
{
    return BarProof(hit, [&shot](COLORREF colour, RECT rect, int tolerance) {
        return shot.CountColour(colour, rect, tolerance);
    });
}

bool PlayAgainBarProof(HWND window, POINT hit)
{
    return BarProof(hit, [window](COLORREF colour, RECT rect, int tolerance) {
        return CountColourInWindowRect(window, colour, rect, tolerance);
    });
}

AnchorMatch SearchAnchorGroups(const GameShot& shot, RECT area)
{
    ColourToleranceGuard tolerance;
    for (const AnchorGroup& group : AnchorGroups()) {
        tolerance.Set(group.tolerance);
        for (const WORD id : group.templates) {
            POINT hit{};
            if (!shot.Find(ArtTemplate(id), area, group.tolerance, hit)) {
                continue;
            }
            g_anchorHit = hit;
            // The first template found decides for its group.
            if (group.barProof && !PlayAgainBarProof(shot, hit)) {
                break;
            }
            AnchorMatch match;
            match.found = true;
            match.group = group.letter;
            match.templateId = id;
            match.hit = hit;
            match.anchor = POINT{hit.x + group.offset.x, hit.y + group.offset.y};
            match.altArt = group.altArt;
            match.resultsLayout2 = group.resultsLayout2;
            match.boardArt = group.boardArt;
            return match;
        }
    }
    return AnchorMatch{};
}

bool FindResizeMark(const GameShot& shot, int width, POINT& hit)
{
    ColourToleranceGuard tolerance;
    tolerance.Set(kResizeMarkTolerance);
    return shot.FindPercent(ArtTemplate(kArtResizeMark), ResizeMarkArea(width),
                            kResizeMarkPercent, kResizeMarkTolerance, hit);
}

bool IsZoomResetBrowser(HWND window)
{
    const std::string className = ClassNameOf(window);
    return ClassContains(className, "IEFrame") || ClassContains(className, "Chrome_WidgetWin_1") ||
           ClassContains(className, "MozillaWindowClass") || IsEdgeFrame(window, className);
}

bool IsResizeBrowser(HWND window)
{
    const std::string className = ClassNameOf(window);
    return ClassContains(className, "Chrome_WidgetWin_1") || IsEdgeFrame(window, className);
}

HWND FindPageView(HWND window, bool& coreWindow)
{
    coreWindow = false;
    if (const HWND view = FindChildByClass(window, "Chrome_RenderWidgetHostHWND", false)) {
        return view;
    }
    const HWND view = FindChildByClass(window, "Windows.UI.Core.CoreWindow", false);
    coreWindow = view != nullptr;
    return view;
}

bool ResizePageView(HWND window, POINT resizeMarkHit)
{
    bool coreWindow = false;
    const HWND view = FindPageView(window, coreWindow);
    RECT windowRect{};
    RECT viewRect{};
    if (view == nullptr || !GetWindowRect(window, &windowRect) || !GetWindowRect(view, &viewRect)) {
        return false;
    }
    const int targetHeight = coreWindow
                                 ? CoreViewTargetHeight(resizeMarkHit.y, windowRect.top, viewRect.top)
                                 : kPageViewHeight;
    SIZE size{};
    if (!PageViewResizeSize(windowRect, viewRect, targetHeight, size)) {
        return false;
    }
    SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy, kResizeFlags);
    return true;
}

void SendZoomResetKeys()
{
    INPUT keys[4] = {};
    const WORD codes[4] = {VK_CONTROL, '0', '0', VK_CONTROL};
    const DWORD flags[4] = {0, 0, KEYEVENTF_KEYUP, KEYEVENTF_KEYUP};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.wScan = 0;
        keys[i].ki.dwFlags = flags[i];
        keys[i].ki.time = 0;
        keys[i].ki.dwExtraInfo = 0;
    }
    // One call, so that no other input falls between the four events.
    SendInput(4, keys, sizeof(INPUT));
}

bool GameScreen::LocateGameArea()
{
    // The user's own clicks are never disturbed: no key, no resize, no capture.
    if (g_locateMouseButtonDown(false)) {
        return g_gameAreaFound;
    }
    g_resultsLayout2 = false;
    g_anchorByBoardArt = false;

    RECT rect{};
    if (!FindGameWindow() || !GetWindowRect(gameWindow, &rect)) {
        g_gameAreaFound = false;
        anchorX = 0;
        anchorY = 0;
        return false;
    }
    const HWND window = gameWindow;

    // A new size or a new window starts the sweep again.
    g_windowRect[0] = rect;
    if (Width(g_windowRect[0]) != Width(g_windowRect[1]) ||
        Height(g_windowRect[0]) != Height(g_windowRect[1])) {
        g_gameAreaFound = false;
    }
    g_windowRect[1] = g_windowRect[0];
    const DWORD now = g_locateTickCount();
    if (window != g_lastGameWindow) {
        g_gameAreaFound = false;
        g_newGameWindow = true;
        g_gameWindowSeenTick = now;
        // The mark seen in the previous window says nothing about this one.
        g_resizeMarkSeen = false;
    }

    // Zoom reset, once per newly seen window, while it is in front.
    bool zoomStepRan = false;
    if (g_newGameWindow && GetForegroundWindow() == window &&
        now - g_gameWindowSeenTick >= kZoomResetDelayMs) {
        g_newGameWindow = false;
        zoomStepRan = true;
        if (IsZoomResetBrowser(window)) {
            SendZoomResetKeys();
        }
    }
    // Resize, enabled by the mark the previous call saw in this window.
    if (!zoomStepRan && g_resizeMarkSeen && IsWindow(window) && IsResizeBrowser(window)) {
        ResizePageView(window, g_resizeMarkHit);
    }

    g_lastGameWindow = window;
    g_searchPhase = NextSearchPhase(g_searchPhase, g_gameAreaFound);
    RECT current = rect;
    if (!GetWindowRect(window, &current)) {
        current = rect;
    }
    const int width = Width(current);
    const RECT area = SearchPhaseArea(g_searchPhase, width, Height(current), g_anchorHit);

    // One copy of the screen per call; every search below cuts from it.
    CaptureWindowScreenshot(window, g_gameWindowShot);
    const GameShot& shot = ConvertGameWindowShot();

    POINT markHit{};
    g_resizeMarkSeen = FindResizeMark(shot, width, markHit);
    if (g_resizeMarkSeen) {
        g_resizeMarkHit = markHit;
    }

    g_altArt = false;
    const AnchorMatch match = SearchAnchorGroups(shot, area);
    // Found only while the anchor point is seen in the game window itself: a
    // window lying over it makes the game area lost until it is uncovered.
    if (match.found && WindowShowsPoint(window, match.anchor.x, match.anchor.y)) {
        anchorX = match.anchor.x;
        anchorY = match.anchor.y;
        g_altArt = match.altArt;
        g_resultsLayout2 = match.resultsLayout2;
        g_anchorByBoardArt = match.boardArt;
        LayoutRegions();
        g_gameAreaFound = true;
        return true;
    }

    anchorX = 0;
    anchorY = 0;
    g_gameAreaFound = false;
    // The game is no longer where the cache says: find it afresh next time,
    // wherever it is now in front.
    if (g_cachedGameWindow == window) {
        g_cachedGameWindow = nullptr;
    }
    return false;
}
