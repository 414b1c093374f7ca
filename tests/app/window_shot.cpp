// window_shot: waits for a top-level window with the given caption, brings it
// to the front, lets it paint, and writes what the screen shows of its whole
// rectangle (frame and caption included) as a 24-bit BMP file. With --close it
// then closes the window as its close box would.
//
//     window_shot.exe "<caption>" <out.bmp> [--close]
//
// Exit code 0 when the picture was written; 1 for no such window in 30 s or
// a picture that could not be made; 2 for wrong arguments.
#include <windows.h>

#include <cstdio>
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4 || (argc == 4 && std::strcmp(argv[3], "--close") != 0)) {
        std::fprintf(stderr, "usage: window_shot <caption> <out.bmp> [--close]\n");
        return 2;
    }
    const HWND window = WaitForWindow(argv[1]);
    if (window == nullptr) {
        std::fprintf(stderr, "no window \"%s\"\n", argv[1]);
        return 1;
    }
    // The pointer out of the way, so that no button shows its hover face.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    SetForegroundWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(kSettleMs);

    HBITMAP shot = nullptr;
    const bool captured = CaptureWindowScreenshot(window, shot);
    const bool saved = captured && SaveBitmapAsBmp(shot, argv[2]);
    if (shot != nullptr) {
        DeleteObject(shot);
    }
    if (argc == 4) {
        PostMessageA(window, WM_CLOSE, 0, 0);
    }
    if (!saved) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
