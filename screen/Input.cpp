#include "Input.h"

#include "InputMath.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

bool g_debugLogFirstCall = true;

namespace {

// How long a click waits at most for the game window's thread to catch up.
constexpr UINT kSettleTimeoutMs = 500;

int DrawRandom()
{
    return rand();
}

// One pointer event at the screen point (x, y), with the button events of
// `buttons` there too. Mapped over the whole virtual desktop, so a window on
// any monitor is hit.
void SendMouseAt(int x, int y, DWORD buttons)
{
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = AbsoluteInputCoordinate(x, GetSystemMetrics(SM_XVIRTUALSCREEN),
                                          GetSystemMetrics(SM_CXVIRTUALSCREEN));
    input.mi.dy = AbsoluteInputCoordinate(y, GetSystemMetrics(SM_YVIRTUALSCREEN),
                                          GetSystemMetrics(SM_CYVIRTUALSCREEN));
    input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK | buttons;
    SendInput(1, &input, sizeof(INPUT));
}

// The button goes down and up at the point itself, not wherever the pointer
// is by then: a late pointer event (below) can still move the pointer after
// the click's last move, even once the window's thread has answered.
void PressAndRelease(const ButtonFlags& flags, POINT screen)
{
    SendMouseAt(screen.x, screen.y, flags.down);
    Sleep(static_cast<DWORD>(rand() % 8 + 8));
    SendMouseAt(screen.x, screen.y, flags.up);
}

// Picks the point, checks the window and moves the pointer there (`screen`,
// in screen pixels). `saved` gets the pointer's position when it is to be put
// back and could be read.
bool MoveToRandomPoint(HWND window, RECT area, bool restoreCursor, bool& haveSaved, POINT& saved,
                       POINT& screen)
{
    haveSaved = false;
    POINT point{};
    if (!RandomPointInRect(area, DrawRandom, point)) {
        return false;
    }
    RECT outer{};
    if (!IsWindow(window) || !GetWindowRect(window, &outer)) {
        return false;
    }
    screen = POINT{point.x + outer.left, point.y + outer.top};
    if (!PtInRect(&outer, screen)) {
        // Never a click outside the window.
        return false;
    }
    if (restoreCursor) {
        haveSaved = GetCursorPos(&saved) != FALSE;
    }
    MoveMouseTo(screen.x, screen.y);
    return true;
}

// Under Wine a pointer move made here reaches the window's own thread as a
// pointer event that it handles later; handled after the next move, that late
// event puts the pointer back where it was, possibly outside the game. So
// before pressing, the window's thread handles what it has got so far (a
// bounded message round trip, in which this thread handles nothing), and the
// pointer is moved to the point again, to rest there while the button goes
// down; the button's own events carry the point all the same.
void SettlePointerAt(HWND window, POINT screen)
{
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_BLOCK | SMTO_ABORTIFHUNG, kSettleTimeoutMs,
                        &ignored);
    MoveMouseTo(screen.x, screen.y);
}

void RestoreCursor(bool haveSaved, POINT saved, int wait)
{
    Sleep(static_cast<DWORD>(wait > 0 ? wait : 0));
    if (haveSaved) {
        MoveMouseTo(saved.x, saved.y);
    }
}

} // namespace

int AbsoluteInputCoordinate(int pixel, int origin, int extent)
{
    if (extent <= 1) {
        return 0;
    }
    const double scaled = 65535.0 / (extent - 1) * (static_cast<double>(pixel) - origin);
    if (scaled <= 0.0) {
        return 0;
    }
    if (scaled >= 65535.0) {
        return 65535;
    }
    return static_cast<int>(scaled);
}

bool RandomPointInRect(const RECT& area, int (*draw)(), POINT& point)
{
    // In 64 bits: a rectangle spanning most of the int range cannot overflow.
    const long long width = static_cast<long long>(area.right) - area.left;
    const long long height = static_cast<long long>(area.bottom) - area.top;
    if (width <= 0 || height <= 0) {
        return false;
    }
    const long long x = draw() % width + area.left;
    const long long y = draw() % height + area.top;
    point = POINT{static_cast<LONG>(x), static_cast<LONG>(y)};
    return true;
}

int PhysicalButton(int button, bool swapped)
{
    if (button == 2) {
        return 2;
    }
    const bool primary = button == 0;
    return primary != swapped ? 0 : 1;
}

ButtonFlags ButtonEventFlags(int physicalButton)
{
    switch (physicalButton) {
    case 0:
        return ButtonFlags{MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP};
    case 2:
        return ButtonFlags{MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP};
    default:
        return ButtonFlags{MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP};
    }
}

int MouseButtonKey(bool secondary, bool swapped)
{
    return secondary != swapped ? VK_RBUTTON : VK_LBUTTON;
}

bool ConvertWindowPointToScreen(HWND window, POINT& point)
{
    RECT rect{};
    if (!GetWindowRect(window, &rect)) {
        return false;
    }
    point.x += rect.left;
    point.y += rect.top;
    return true;
}

void MoveMouseTo(int x, int y)
{
    SendMouseAt(x, y, 0);
}

bool ClickInRect(HWND window, RECT area, int button, bool restoreCursor, bool doubleClick,
                 int waitBeforeRestore, int waitAfterMove)
{
    const ButtonFlags flags =
        ButtonEventFlags(PhysicalButton(button, GetSystemMetrics(SM_SWAPBUTTON) != 0));
    bool haveSaved = false;
    POINT saved{};
    POINT screen{};
    if (!MoveToRandomPoint(window, area, restoreCursor, haveSaved, saved, screen)) {
        return false;
    }
    SettlePointerAt(window, screen);
    Sleep(static_cast<DWORD>(waitAfterMove > 0 ? waitAfterMove : 0));
    PressAndRelease(flags, screen);
    if (doubleClick) {
        Sleep(10);
        PressAndRelease(flags, screen);
    }
    if (restoreCursor) {
        RestoreCursor(haveSaved, saved, waitBeforeRestore);
    }
    return true;
}

bool ClickInRectOnce(HWND window, RECT area, int button, bool restoreCursor, int waitBeforeRestore,
                     int waitAfterMove)
{
    return ClickInRect(window, area, button, restoreCursor, false, waitBeforeRestore,
                       waitAfterMove);
}

bool MoveMouseInRect(HWND window, RECT area, bool restoreCursor, int wait)
{
    bool haveSaved = false;
    POINT saved{};
    POINT screen{};
    if (!MoveToRandomPoint(window, area, restoreCursor, haveSaved, saved, screen)) {
        return false;
    }
    if (restoreCursor) {
        RestoreCursor(haveSaved, saved, wait);
    }
    return true;
}

bool PumpMessages()
{
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Put the quit back for the message loop that owns it.
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return true;
}

bool WaitPumping(DWORD ms)
{
    const DWORD start = GetTickCount();
    while (TicksSince(start, GetTickCount()) < ms) {
        if (!PumpMessages()) {
            return false;
        }
        Sleep(1);
    }
    return true;
}

bool IsMouseButtonDown(bool secondary)
{
    const int key = MouseButtonKey(secondary, GetSystemMetrics(SM_SWAPBUTTON) != 0);
    return GetAsyncKeyState(key) < 0;
}

namespace {

// "VandrelixDebug.log" beside the executable, into a fixed buffer (no heap, so
// nothing can throw out of the log writer).
constexpr char kDebugLogName[] = "VandrelixDebug.log";
constexpr size_t kDebugLogPathSize = MAX_PATH + sizeof(kDebugLogName);

void BuildDebugLogPath(char (&path)[kDebugLogPathSize])
{
    char module[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameA(nullptr, module, MAX_PATH);
    size_t folder = 0;  // length of the folder part, with its separator
    if (length > 0 && length < MAX_PATH) {
        for (DWORD i = 0; i < length; ++i) {
            if (module[i] == '\\' || module[i] == '/') {
                folder = i + 1;
            }
        }
    }
    memcpy(path, module, folder);
    memcpy(path + folder, kDebugLogName, sizeof(kDebugLogName));
}

} // namespace

std::string DebugLogPath()
{
    char path[kDebugLogPathSize];
    BuildDebugLogPath(path);
    return path;
}

void DebugLog(const char* format, ...)
{
    char path[kDebugLogPathSize];
    BuildDebugLogPath(path);
    if (g_debugLogFirstCall) {
        // Each run starts a new log.
        remove(path);
        g_debugLogFirstCall = false;
    }
    if (format == nullptr) {
        return;
    }
    FILE* file = fopen(path, "at");
    if (file == nullptr) {
        return;
    }
    // Only the GUI thread writes the log, so one buffer serves every call.
    static char line[65536];
    va_list args;
    va_start(args, format);
    // A longer line is cut at the buffer's end.
    vsnprintf(line, sizeof(line), format, args);
    va_end(args);
    fprintf(file, "%s\n", line);
    fclose(file);
}
