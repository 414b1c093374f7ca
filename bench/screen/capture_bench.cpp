// Copies from the screen: what one copy costs by its size, and what a
// window-sized copy costs taken in one piece, as the program takes it, and in
// horizontal bands of a few sizes, which would be quicker but do not show one
// moment (screen/Capture.h).
//
// Wine's copies from the screen depend on what the process copied before (a
// large copy once made, later ones change speed), so every figure comes from a
// fresh run of this program, started with the copy's width, height and band
// height, which prints its median; the first run keeps a topmost window with a
// busy picture over the screen meanwhile and prints the table.
#include "Capture.h"
#include "bench/support/BenchStart.h"
#include "bench/support/BenchTiming.h"
#include "bench/support/LoadAverage.h"
#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"
#include "tests/support/DesktopWindow.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kRounds = 30;

// Small rectangles of many colours, as a game screen has them.
void PaintBusy(HDC dc, int width, int height)
{
    for (int y = 0; y < height; y += 7) {
        for (int x = 0; x < width; x += 9) {
            const COLORREF colour = RGB((x * 7 + y) & 255, (y * 5 + x / 3) & 255, (x ^ y) & 255);
            vxtest::FillSolid(dc, RECT{x, y, x + 9, y + 7}, colour);
        }
    }
}

// Median microseconds of one copy of width x height pixels from the screen's
// top-left corner, in bands of at most `bandPixels` pixels (0: one piece).
double CopyUs(int width, int height, int bandPixels)
{
    const vx::WindowDc screen(nullptr);
    const vx::MemoryDc memory(screen);
    const vx::Bitmap target = vx::Bitmap::CreateCompatible(screen, width, height);
    const vx::SelectGuard selected(memory, target);
    CopyArea area;
    area.width = width;
    area.height = height;
    return vxbench::TimePerCall(kRounds, 1,
                                [&](int) { CopyFromScreen(memory, screen, area, bandPixels); });
}

// Runs this program afresh for one figure and returns what it printed (-1 when
// it could not be run).
double FreshCopyUs(int width, int height, int bandPixels)
{
    char exe[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, exe, MAX_PATH);
    std::string command = std::string("\"") + exe + "\" " + std::to_string(width) + " " +
                          std::to_string(height) + " " + std::to_string(bandPixels);
    SECURITY_ATTRIBUTES inherit{sizeof(inherit), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        return -1;
    }
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = writeEnd;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(writeEnd);
    std::string output;
    if (started) {
        char buffer[128];
        DWORD got = 0;
        while (ReadFile(readEnd, buffer, sizeof(buffer), &got, nullptr) && got > 0) {
            output.append(buffer, got);
        }
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    }
    CloseHandle(readEnd);
    return output.empty() ? -1 : std::atof(output.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code = vxbench::StartOnly(argc, argv, "capture_bench")) {
        return *code;
    }
    if (argc == 4) {
        std::printf("%.1f\n", CopyUs(std::atoi(argv[1]), std::atoi(argv[2]), std::atoi(argv[3])));
        return 0;
    }
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    vxtest::DesktopWindow cover(RECT{0, 0, screenWidth, screenHeight},
                                [&](HDC dc) { PaintBusy(dc, screenWidth, screenHeight); });
    cover.ShowInFront(800);

    std::printf("capture_bench: copies from a %d x %d screen, each figure the median of %d in a "
                "fresh process, %s\n",
                screenWidth, screenHeight, kRounds, vxbench::LoadAverageText().c_str());
    std::printf("One piece, by size\n");
    struct Size {
        int width;
        int height;
    };
    for (const Size size : {Size{848, 50}, Size{848, 100}, Size{848, 150}, Size{848, 200},
                            Size{848, 300}, Size{848, 600}, Size{1280, 100}, Size{1280, 110},
                            Size{1280, 120}, Size{1280, 125}, Size{1280, 130}, Size{1280, 150}}) {
        const double us = FreshCopyUs(size.width, size.height, 0);
        const double pixels = static_cast<double>(size.width) * size.height;
        std::printf("  %4d x %-4d %8.0f px %9.1f us %7.1f ns/px\n", size.width, size.height,
                    pixels, us, us * 1000.0 / pixels);
    }
    std::printf("Whole copies by band size (pixels per band), us\n");
    std::printf("  %-12s %9s", "size", "one piece");
    const int bands[] = {400000, 200000, 160000, 140000, 120000, 100000, 60000, 30000};
    for (int pixels : bands) {
        std::printf(" %8d", pixels);
    }
    std::printf("\n");
    for (const Size size : {Size{848, 600}, Size{897, 688}, Size{screenWidth, screenHeight}}) {
        char name[32];
        std::snprintf(name, sizeof(name), "%d x %d", size.width, size.height);
        std::printf("  %-12s %9.1f", name, FreshCopyUs(size.width, size.height, 0));
        for (int pixels : bands) {
            std::printf(" %8.1f", FreshCopyUs(size.width, size.height, pixels));
        }
        std::printf("\n");
    }
    std::printf("%s\n", vxbench::LoadAverageText().c_str());
    return 0;
}
