// Template search figures: conversion of the bitmaps into buffers, the search
// itself, positions tried per microsecond, and for the flat UI-like picture the
// ratio to one plain pass over the picture's bytes.
#include "CxImage.h"
#include "PixelSearch.h"
#include "bench/support/BenchStart.h"
#include "bench/support/BenchTiming.h"
#include "tests/support/Bitmap24.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

using vxbench::Median;
using vxbench::NowUs;
using vxtest::Make24;

namespace {

// One plain pass over every byte of the picture, as the yardstick.
double PlainPass(const CxImage& image, int reps)
{
    std::vector<double> times;
    volatile uint32_t sink = 0;
    const size_t n = static_cast<size_t>(image.GetEffWidth()) * image.GetHeight();
    for (int r = 0; r < reps; ++r) {
        const double t0 = NowUs();
        uint32_t sum = 0;
        const uint8_t* p = image.GetBits(0);
        for (size_t i = 0; i < n; ++i) sum += p[i];
        sink = sink + sum;
        times.push_back(NowUs() - t0);
    }
    return Median(times);
}

struct Case {
    const char* name;
    HBITMAP image;
    HBITMAP templ;
};

void Run(const Case& c, bool percent, int tolerance, double plain)
{
    const int reps = 15;
    std::vector<double> convert, search;
    bool found = false;
    POINT at{};
    int W = 0, H = 0, w = 0, h = 0;
    for (int r = 0; r < reps; ++r) {
        const double t0 = NowUs();
        CxImage a, b;
        a.CreateFromHBITMAP(c.image);
        b.CreateFromHBITMAP(c.templ);
        const double t1 = NowUs();
        found = percent ? FindImagePercentIn(a, b, at, 15, tolerance) : FindImageIn(a, b, at, tolerance);
        const double t2 = NowUs();
        convert.push_back(t1 - t0);
        search.push_back(t2 - t1);
        W = a.GetWidth(); H = a.GetHeight(); w = b.GetWidth(); h = b.GetHeight();
    }
    const double s = Median(search);
    // Positions tried: every one up to the hit (or all of them).
    const double positions = found ? static_cast<double>((at.y - h / 2) * (W - w + 1) + (at.x - w / 2) + 1)
                                   : static_cast<double>(W - w + 1) * (H - h + 1);
    std::printf("%-26s %-8s tol %2d  convert %8.1f us  search %9.1f us  %7.1f pos/us  %s",
                c.name, percent ? "percent" : "exact", tolerance, Median(convert), s,
                positions / std::max(s, 0.001), found ? "found" : "none");
    if (plain > 0) std::printf("  search/plain pass %.2fx", s / plain);
    std::printf("\n");
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto code = vxbench::StartOnly(argc, argv, "pixel_search_bench")) {
        return *code;
    }
    std::mt19937 rng(7);
    const COLORREF bg = RGB(236, 236, 240);

    // (a) flat UI-like page with a few marks; the template starts like the background.
    auto mark = [](int x, int y) { return ((x / 3 + y / 3) % 2) ? RGB(200, 80, 20) : RGB(30, 30, 90); };
    // A template of marks whose top-left `corner` x `corner` pixels are like the page.
    auto flatTemplate = [&](int x, int y, int corner) { return (x < corner && y < corner) ? bg : mark(x, y); };
    // The page, with a `size` x `size` template planted at (left, top).
    auto flatPage = [&](int x, int y, int left, int top, int size, int corner) {
        if ((x > 100 && x < 180 && y > 50 && y < 70) || (x > 400 && x < 430 && y > 300 && y < 340)) return mark(x, y);
        if (x >= left && x < left + size && y >= top && y < top + size) return flatTemplate(x - left, y - top, corner);
        return bg;
    };
    HBITMAP flat = Make24(848, 600, [&](int x, int y) { return flatPage(x, y, 820, 570, 11, 3); });
    HBITMAP flatT = Make24(11, 11, [&](int x, int y) { return flatTemplate(x, y, 3); });

    // (b) noise.
    std::vector<COLORREF> noise(848 * 600);
    for (auto& c : noise) c = RGB(rng() % 256, rng() % 256, rng() % 256);
    HBITMAP noisy = Make24(848, 600, [&](int x, int y) { return noise[y * 848 + x]; });
    HBITMAP noisyT = Make24(11, 11, [&](int x, int y) { return noise[(590 - 11 + y) * 848 + 840 - 11 + x] ^ 0x010101; });

    // (c) a detector-sized region with a 59 x 17 template planted near its end.
    HBITMAP region = Make24(118, 32, [&](int x, int y) {
        if (x >= 55 && x < 114 && y >= 14 && y < 31) return mark(x - 55, y - 14);
        return RGB(20 + x % 7, 40, 60);
    });
    HBITMAP regionT = Make24(59, 17, [&](int x, int y) { return mark(x, y); });

    // (d) the flat page with a 23 x 23 template (more pixels than the percent
    // search's first-pass pivots) planted near its end, its corner like the page.
    HBITMAP flatBig = Make24(848, 600, [&](int x, int y) { return flatPage(x, y, 800, 560, 23, 4); });
    HBITMAP flatBigT = Make24(23, 23, [&](int x, int y) { return flatTemplate(x, y, 4); });

    CxImage flatImage;
    flatImage.CreateFromHBITMAP(flat);
    const double plain = PlainPass(flatImage, 31);
    std::printf("plain pass over the 848 x 600 picture: %.1f us\n", plain);

    const Case cases[] = {{"(a) flat 848x600, 11x11", flat, flatT},
                          {"(b) noise 848x600, 11x11", noisy, noisyT},
                          {"(c) region 118x32, 59x17", region, regionT},
                          {"(d) flat 848x600, 23x23", flatBig, flatBigT}};
    for (const Case& c : cases)
        for (bool percent : {false, true})
            for (int tol : {0, 25, 35})
                Run(c, percent, tol, (&c == &cases[0] || &c == &cases[3]) ? plain : 0.0);
    return 0;
}
