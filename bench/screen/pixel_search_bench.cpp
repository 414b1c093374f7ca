// Template search figures: conversion of the bitmaps into buffers, the search
// itself, positions tried per microsecond, and for the flat UI-like picture the
// ratio to one plain pass over the picture's bytes.
#include "CxImage.h"
#include "PixelSearch.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

double Now()
{
    static LARGE_INTEGER freq = [] { LARGE_INTEGER f; QueryPerformanceFrequency(&f); return f; }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1e6 / static_cast<double>(freq.QuadPart);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

HBITMAP Make24(int w, int h, const std::function<COLORREF(int, int)>& pixel)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const int stride = ((w * 24 + 31) / 32) * 4;
    for (int y = 0; y < h; ++y) {
        auto* row = static_cast<uint8_t*>(bits) + static_cast<size_t>(h - 1 - y) * stride;
        for (int x = 0; x < w; ++x) {
            const COLORREF c = pixel(x, y);
            row[x * 3] = GetBValue(c);
            row[x * 3 + 1] = GetGValue(c);
            row[x * 3 + 2] = GetRValue(c);
        }
    }
    GdiFlush();
    return bmp;
}

// One plain pass over every byte of the picture, as the yardstick.
double PlainPass(const CxImage& image, int reps)
{
    std::vector<double> times;
    volatile uint32_t sink = 0;
    const size_t n = static_cast<size_t>(image.GetEffWidth()) * image.GetHeight();
    for (int r = 0; r < reps; ++r) {
        const double t0 = Now();
        uint32_t sum = 0;
        const uint8_t* p = image.GetBits(0);
        for (size_t i = 0; i < n; ++i) sum += p[i];
        sink = sink + sum;
        times.push_back(Now() - t0);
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
        const double t0 = Now();
        CxImage a, b;
        a.CreateFromHBITMAP(c.image);
        b.CreateFromHBITMAP(c.templ);
        const double t1 = Now();
        found = percent ? FindImagePercentIn(a, b, at, 15, tolerance) : FindImageIn(a, b, at, tolerance);
        const double t2 = Now();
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

int main()
{
    std::mt19937 rng(7);
    const COLORREF bg = RGB(236, 236, 240);

    // (a) flat UI-like page with a few marks; the template starts like the background.
    auto mark = [](int x, int y) { return ((x / 3 + y / 3) % 2) ? RGB(200, 80, 20) : RGB(30, 30, 90); };
    HBITMAP flat = Make24(848, 600, [&](int x, int y) {
        if ((x > 100 && x < 180 && y > 50 && y < 70) || (x > 400 && x < 430 && y > 300 && y < 340)) return mark(x, y);
        if (x >= 820 && x < 831 && y >= 570 && y < 581) {
            const int tx = x - 820, ty = y - 570;
            return (tx < 3 && ty < 3) ? bg : mark(tx, ty);
        }
        return bg;
    });
    HBITMAP flatT = Make24(11, 11, [&](int x, int y) { return (x < 3 && y < 3) ? bg : mark(x, y); });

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
    HBITMAP flatBig = Make24(848, 600, [&](int x, int y) {
        if ((x > 100 && x < 180 && y > 50 && y < 70) || (x > 400 && x < 430 && y > 300 && y < 340)) return mark(x, y);
        if (x >= 800 && x < 823 && y >= 560 && y < 583) {
            const int tx = x - 800, ty = y - 560;
            return (tx < 4 && ty < 4) ? bg : mark(tx, ty);
        }
        return bg;
    });
    HBITMAP flatBigT = Make24(23, 23, [&](int x, int y) { return (x < 4 && y < 4) ? bg : mark(x, y); });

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
