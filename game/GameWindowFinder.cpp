// Finding the browser window that shows the game: the candidate filter over all
// top-level windows, the child-window searches by text and by class, and
// GameScreen::FindGameWindow with its cache of the confirmed game window.
#include "game/GameWindowFinder.h"

#include <shlwapi.h>

#include <cstring>

#include "game/GameScreen.h"
#include "screen/Geometry.h"

// The game window confirmed at a known anchor point; FindGameWindow returns it directly while it
// stays valid, visible and not minimised.
HWND g_cachedGameWindow = nullptr;
// Skipped among the candidates so the program's own window is never taken for the game.
HWND g_mainWnd = nullptr;

namespace {

constexpr int kTitleBufferSize = 250;
constexpr int kClassBufferSize = 100;
// Holds one child's text or class name, on the stack of MatchChild for each child visited.
constexpr int kChildNameBufferSize = 16768;
constexpr int kMinCandidateWidth = 451;  // wider than 450 pixels
constexpr int kMinCandidateHeight = 401; // higher than 400 pixels

bool Contains(const char* text, const std::string& part, bool matchCase)
{
    if (matchCase) {
        return std::strstr(text, part.c_str()) != nullptr;
    }
    return StrStrIA(text, part.c_str()) != nullptr;
}

// Applies a child window search to one name; true when it matches.
bool NameMatches(const char* name, const ChildWindowSearch& search)
{
    // Every include part must appear and no exclude part may; with both lists empty any name
    // matches.
    for (const std::string& part : search.include) {
        if (!Contains(name, part, search.matchCase)) {
            return false;
        }
    }
    for (const std::string& part : search.exclude) {
        if (Contains(name, part, search.matchCase)) {
            return false;
        }
    }
    return true;
}

// One step of a child window search over the name that `readName` reads.
template <typename ReadName>
BOOL MatchChild(HWND child, LPARAM record, ReadName readName)
{
    // The record is the ChildWindowSearch that RunChildSearch passes through EnumChildWindows; a
    // null record stops the enumeration at once.
    auto* search = reinterpret_cast<ChildWindowSearch*>(record);
    if (search == nullptr) {
        return FALSE;
    }
    char name[kChildNameBufferSize] = {};
    if (readName(child, name, kChildNameBufferSize) <= 0 || name[0] == '\0') {
        return TRUE; // nameless: the result keeps its value
    }
    if (!NameMatches(name, *search)) {
        // Returning TRUE moves on to the next child with no result held.
        search->result = nullptr;
        return TRUE;
    }
    // Returning FALSE stops EnumChildWindows, so the result is the first matching child or
    // descendant in enumeration order.
    search->result = child;
    return FALSE;
}

HWND RunChildSearch(HWND parent, const std::vector<std::string>& include,
                    const std::vector<std::string>& exclude, bool matchCase, WNDENUMPROC proc)
{
    // Every caller names a parent; without one there is nothing to search.
    if (parent == nullptr) {
        return nullptr;
    }
    ChildWindowSearch search;
    search.include = include;
    search.exclude = exclude;
    search.matchCase = matchCase;
    search.result = nullptr;
    // The search lives on this stack frame; the result stays null when no named child matches.
    EnumChildWindows(parent, proc, reinterpret_cast<LPARAM>(&search));
    return search.result;
}

} // namespace

const std::vector<std::string>& IgnoredWindowClassFragments()
{
    // Built once on first call. Matching is by substring, so "Button" also excludes any class name
    // that merely contains it.
    static const std::vector<std::string> fragments = {
        "ThumbnailClass",        // 1
        "Button",                // 2
        "Shell_TrayWnd",         // 3
        "Progman",               // 4
        "SysListView32",         // 5
        "SHELLDLL_DefView",      // 6
        "SysHeader",             // 7
        "CabinetWClass",         // 8
        "Desktop User Picture",  // 9
        "DV2ControlHost",        // 10
        "SideBar",               // 11
        "tooltips_class",        // 12
        "WorkerW",               // 13
        "Internet Explorer_Hidden", // 14
        "ComboLBox",             // 15
        "ThumbnailStackClass",   // 16
        "#32770",                // 17
        "libBRDlg",              // 18: the support library's bug-report window
        "TCallMonitorForm",      // 19
        "HwndWrapper",           // 20
        "WindowsForms",          // 21
        "ACMON",                 // 22
        "tSkMainForm",           // 23: a desktop instant messenger's main window
        "ROCKETDOCK",            // 24
        "wndclass NumLock OSD",  // 25
        "BasicWindow",           // 26
        "TStarForm",             // 27
        "RfFloatingBar",         // 28
        "TForm1",                // 29
        "Afx:0000000000400000:0", // 30
        "CompatWindowDesktop",   // 31
        "StartMenuSearchPane",   // 32
        "MagnifierWindow",       // 33
        "SymHTMLDialog",         // 34
        "Windows.UI.Core.CoreWindow", // 35
        "PokkiSimpleAppClass",   // 36
        "OSKMainClass",          // 37
        "CisMainWizard",         // 38
        "OtakuSoftware",         // 39
        "Qt5QWindow",            // 40
    };
    return fragments;
}

bool IsIgnoredWindowClass(const char* className)
{
    // A null class name is not ignored; otherwise the first fragment found anywhere in the name
    // excludes the window.
    if (className == nullptr) {
        return false;
    }
    for (const std::string& fragment : IgnoredWindowClassFragments()) {
        if (std::strstr(className, fragment.c_str()) != nullptr) {
            return true;
        }
    }
    return false;
}

// Reads each field the filter needs; a failed rectangle read leaves an empty rectangle, which
// fails the size test.
CandidateWindowInfo ReadCandidateWindowInfo(HWND window)
{
    CandidateWindowInfo info;
    info.visible = IsWindowVisible(window) != FALSE;
    info.style = GetWindowLongA(window, GWL_STYLE);
    char title[kTitleBufferSize] = {};
    // Titles longer than the buffer are cut to 249 characters before the filter sees them.
    GetWindowTextA(window, title, kTitleBufferSize);
    info.title = title;
    char className[kClassBufferSize] = {};
    GetClassNameA(window, className, kClassBufferSize);
    info.className = className;
    if (!GetWindowRect(window, &info.rect)) {
        info.rect = RECT{};
    }
    return info;
}

bool PassesCandidateFilter(const CandidateWindowInfo& info)
{
    // Cheap tests first: invisible, minimised (by style bit) or untitled windows fail before the
    // class list is scanned.
    if (!info.visible || (info.style & WS_MINIMIZE) != 0 || info.title.empty()) {
        return false;
    }
    if (IsIgnoredWindowClass(info.className.c_str())) {
        return false;
    }
    if (info.title.find("Microsoft Store") != std::string::npos) {
        return false;
    }
    // An 800 x 600 window passes; one 450 pixels wide fails, since 450 < 451.
    return info.rect.right - info.rect.left >= kMinCandidateWidth &&
           info.rect.bottom - info.rect.top >= kMinCandidateHeight;
}

bool WindowShowsPoint(HWND window, int x, int y)
{
    if (window == nullptr || !IsWindow(window)) {
        return false;
    }
    // The point is converted to the screen first; a covering window, or a point on no window,
    // fails the ancestor test.
    const POINT screen = WindowToScreen(window, x, y);
    const HWND under = WindowFromPoint(screen);
    return under != nullptr && GetTopLevelParent(under) == window;
}

BOOL CALLBACK CollectCandidateWindowProc(HWND window, LPARAM list)
{
    auto* candidates = reinterpret_cast<WindowList*>(list);
    if (candidates != nullptr && PassesCandidateFilter(ReadCandidateWindowInfo(window))) {
        candidates->push_back(window);
    }
    // TRUE keeps EnumWindows going over every top-level window, so the list keeps its order.
    return TRUE;
}

int EnumCandidateWindows(WindowList& list)
{
    // The count is of the whole list, including windows it held before the call.
    EnumWindows(CollectCandidateWindowProc, reinterpret_cast<LPARAM>(&list));
    return static_cast<int>(list.size());
}

BOOL CALLBACK MatchChildByTextProc(HWND child, LPARAM search)
{
    return MatchChild(child, search, [](HWND window, char* buffer, int size) {
        return GetWindowTextA(window, buffer, size);
    });
}

BOOL CALLBACK MatchChildByClassProc(HWND child, LPARAM search)
{
    return MatchChild(child, search, [](HWND window, char* buffer, int size) {
        return GetClassNameA(window, buffer, size);
    });
}

HWND FindChildByTextLists(HWND parent, const std::vector<std::string>& include,
                          const std::vector<std::string>& exclude, bool matchCase)
{
    return RunChildSearch(parent, include, exclude, matchCase, MatchChildByTextProc);
}

HWND FindChildByClassLists(HWND parent, const std::vector<std::string>& include,
                           const std::vector<std::string>& exclude, bool matchCase)
{
    return RunChildSearch(parent, include, exclude, matchCase, MatchChildByClassProc);
}

HWND FindChildByText(HWND parent, const char* text, bool matchCase)
{
    // A null text is searched as an empty string.
    return FindChildByTextLists(parent, {text != nullptr ? text : ""}, {}, matchCase);
}

HWND FindChildByClass(HWND parent, const char* classText, bool matchCase)
{
    return FindChildByClassLists(parent, {classText != nullptr ? classText : ""}, {}, matchCase);
}

bool GameScreen::FindGameWindow()
{
    // Cleared first so every failing path leaves it null.
    gameWindow = nullptr;
    const HWND desktop = GetDesktopWindow();
    const HWND cached = g_cachedGameWindow;
    // The desktop window is never accepted from the cache.
    if (cached != nullptr && IsWindow(cached) && IsWindowVisible(cached) && !IsIconic(cached) &&
        cached != desktop) {
        // LocateGameArea confirms the anchor point in it at every success and
        // drops it from the cache when the game is not seen there any more.
        gameWindow = cached;
        return true;
    }

    WindowList candidates;
    EnumCandidateWindows(candidates);
    // An anchor of (0, 0) counts as unknown; then the front candidate is taken without any check.
    const bool anchorKnown = !PointsEqual(anchorX, anchorY, 0, 0);
    for (const HWND candidate : candidates) {
        if (candidate == g_mainWnd || candidate == desktop) {
            continue;
        }
        // Only the front-most usable candidate is considered.
        gameWindow = candidate;
        // With a known anchor and no cached window, the front candidate is cached only if it shows
        // the anchor point.
        if (anchorKnown && g_cachedGameWindow == nullptr &&
            WindowShowsPoint(candidate, anchorX, anchorY)) {
            g_cachedGameWindow = candidate;
        }
        // Reached when the anchor is known and the front candidate was neither just confirmed nor
        // the cached window, for example when the cached window was minimised; dropping the cache
        // makes the next call confirm afresh.
        if (anchorKnown && g_cachedGameWindow != candidate) {
            // The game area is covered, or the game is no longer in front.
            g_cachedGameWindow = nullptr;
            gameWindow = nullptr;
            return false;
        }
        break;
    }
    // With no candidates besides the program's own window and the desktop, gameWindow stays null
    // and the result is false.
    return gameWindow != nullptr;
}
