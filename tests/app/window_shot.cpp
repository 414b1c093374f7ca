// window_shot: waits for a top-level window with the given caption, brings it
// to the front, lets it paint, and writes what the screen shows of its whole
// rectangle (frame and caption included) as a 24-bit BMP file. With --command
// it first gives another window (found by its caption) a command, as a menu
// of that window would, to open the window to be pictured. With --close it
// then closes the pictured window as its close box would.
//
//     window_shot.exe "<caption>" <out.bmp> [--command "<caption>" <id>] [--close]
//
// Exit code 0 when the picture was written; 1 for no such window in 30 s or
// a picture that could not be made; 2 for wrong arguments.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "screen/Capture.h"

namespace {

constexpr DWORD kFindWaitMs = 30000;
constexpr DWORD kSettleMs = 1500;

void PumpFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&msg);
        }
        Sleep(10);
    }
}

HWND WaitForWindow(const char* caption)
{
    const DWORD start = GetTickCount();
    for (;;) {
        HWND window = FindWindowA(nullptr, caption);
        if (window != nullptr && IsWindowVisible(window)) {
            return window;
        }
        if (GetTickCount() - start >= kFindWaitMs) {
            return nullptr;
        }
        Sleep(50);
    }
}

struct Arguments {
    const char* caption = nullptr;
    const char* output = nullptr;
    const char* commandTarget = nullptr;
    UINT command = 0;
    bool close = false;
};

bool ParseArguments(int argc, char** argv, Arguments& args)
{
    if (argc < 3) {
        return false;
    }
    args.caption = argv[1];
    args.output = argv[2];
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--close") == 0) {
            args.close = true;
        } else if (std::strcmp(argv[i], "--command") == 0 && i + 2 < argc) {
            args.commandTarget = argv[i + 1];
            args.command = static_cast<UINT>(std::strtoul(argv[i + 2], nullptr, 10));
            i += 2;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    Arguments args;
    if (!ParseArguments(argc, argv, args)) {
        std::fprintf(stderr, "usage: window_shot <caption> <out.bmp> [--command <caption> <id>] [--close]\n");
        return 2;
    }
    if (args.commandTarget != nullptr) {
        const HWND target = WaitForWindow(args.commandTarget);
        if (target == nullptr) {
            std::fprintf(stderr, "no window \"%s\"\n", args.commandTarget);
            return 1;
        }
        PostMessageA(target, WM_COMMAND, args.command, 0);
    }
    const HWND window = WaitForWindow(args.caption);
    if (window == nullptr) {
        std::fprintf(stderr, "no window \"%s\"\n", args.caption);
        return 1;
    }
    // The pointer out of the way, so that no button shows its hover face.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(kSettleMs);

    HBITMAP shot = nullptr;
    const bool captured = CaptureWindowScreenshot(window, shot);
    const bool saved = captured && SaveBitmapAsBmp(shot, args.output);
    if (shot != nullptr) {
        DeleteObject(shot);
    }
    if (args.close) {
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", args.output);
        return 1;
    }
    return 0;
}
