#include "Capture.h"

#include "CaptureMath.h"
#include "CxImage.h"
#include "PixelSearch.h"

#include "framework/Bitmap.h"
#include "framework/DeviceContext.h"
#include "framework/SelectGuard.h"

#include <algorithm>

HBITMAP g_gameWindowShot = nullptr;

namespace {

// Where a capture's pixels come from: a screen context (CopyFromScreen) or a
// memory context holding a bitmap; either is copied in one piece.
enum class Source { Screen, Memory };

// Makes a black bitmap compatible with `compatible` and, when `source` is
// given, copies `area` of it in. Returns the bitmap (null only when none could
// be made) and whether a copy happened.
HBITMAP MakeCapture(HDC compatible, int width, int height, HDC source, Source kind,
                    const CopyArea& area, bool& copied)
{
    copied = false;
    vx::Bitmap bitmap = vx::Bitmap::CreateCompatible(compatible, width, height);
    vx::MemoryDc memory(compatible);
    if (bitmap.IsNull() || memory.IsNull()) {
        return nullptr;
    }
    vx::SelectGuard selected(memory, bitmap);
    if (!selected.Selected()) {
        return nullptr;
    }
    // Whatever the copy does not reach stays black, never undefined.
    PatBlt(memory, 0, 0, width, height, BLACKNESS);
    if (source != nullptr && !area.IsEmpty()) {
        copied = kind == Source::Screen
                     ? CopyFromScreen(memory, source, area)
                     : BitBlt(memory, area.destX, area.destY, area.width, area.height, source,
                              area.sourceX, area.sourceY, SRCCOPY) != FALSE;
    }
    selected.Restore();
    return bitmap.Detach();
}

// The pixels a whole-window context can supply, in its own coordinates.
RECT WindowSourceBounds(HWND window)
{
    if (window == GetDesktopWindow()) {
        const int x = GetSystemMetrics(SM_XVIRTUALSCREEN);
        const int y = GetSystemMetrics(SM_YVIRTUALSCREEN);
        return RECT{x, y, x + GetSystemMetrics(SM_CXVIRTUALSCREEN) - 1,
                    y + GetSystemMetrics(SM_CYVIRTUALSCREEN) - 1};
    }
    RECT rect{};
    if (!GetWindowRect(window, &rect)) {
        return RECT{0, 0, -1, -1};
    }
    return RECT{0, 0, rect.right - rect.left - 1, rect.bottom - rect.top - 1};
}

template <typename Search>
bool FindInWindow(HWND window, HBITMAP templ, POINT& out, RECT rect, bool hitFrame, bool areaFrame,
                  Search search)
{
    HBITMAP raw = nullptr;
    // A capture that copied nothing holds no picture to search; the area frame
    // is still drawn below, found or not.
    const bool captured = CaptureRect(window, rect, raw, false);
    const vx::Bitmap capture(raw);
    POINT hit{};
    const bool found = captured && templ != nullptr && search(capture.Get(), templ, hit);
    if (found) {
        out = POINT{hit.x + rect.left, hit.y + rect.top};
    }
    if (hitFrame || areaFrame) {
        const vx::WindowDc dc(window, vx::WindowDc::Area::Whole);
        if (!dc.IsNull()) {
            if (areaFrame) {
                DrawFrame(dc, rect, g_greenPen);
            }
            if (found && hitFrame) {
                int width = 0;
                int height = 0;
                GetBitmapSize(templ, width, height);
                DrawFrame(dc,
                          RECT{out.x - width / 2, out.y - height / 2, out.x + width / 2,
                               out.y + height / 2},
                          g_redPen);
            }
        }
    }
    return found;
}

// Loads a template resource for the length of one search. A missing resource
// gives a null template, which the search never matches.
template <typename Search>
bool FindResourceInWindow(WORD id, Search search)
{
    const vx::Bitmap templ(LoadResourceBitmap(id));
    return search(templ.Get());
}

} // namespace

CopyArea ClipCopyArea(const RECT& request, const RECT& bounds)
{
    const long left = std::max(request.left, bounds.left);
    const long top = std::max(request.top, bounds.top);
    const long right = std::min(request.right, bounds.right);
    const long bottom = std::min(request.bottom, bounds.bottom);
    if (right < left || bottom < top) {
        return CopyArea{};
    }
    CopyArea area;
    area.sourceX = left;
    area.sourceY = top;
    area.destX = left - request.left;
    area.destY = top - request.top;
    area.width = right - left + 1;
    area.height = bottom - top + 1;
    return area;
}

HBITMAP LoadResourceBitmap(WORD id)
{
    return LoadBitmapA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id));
}

void GetBitmapSize(HBITMAP bitmap, int& width, int& height)
{
    const SIZE size = vx::BitmapSize(bitmap);
    width = size.cx;
    height = size.cy;
}

bool CopyFromScreen(HDC target, HDC screen, const CopyArea& area, int bandPixels)
{
    if (target == nullptr || screen == nullptr || area.IsEmpty()) {
        return false;
    }
    const int bandRows = BandRowsFor(area.width, bandPixels);
    bool copied = true;
    const int bands = BandCount(area.height, bandRows);
    for (int index = 0; index < bands; ++index) {
        const CopyArea band = BandOf(area, index, bandRows);
        copied = BitBlt(target, band.destX, band.destY, band.width, band.height, screen,
                        band.sourceX, band.sourceY, SRCCOPY) != FALSE &&
                 copied;
    }
    return copied;
}

void DrawFrame(HDC dc, RECT rect, HPEN pen)
{
    if (dc == nullptr || pen == nullptr) {
        return;
    }
    const POINT corners[5] = {{rect.left, rect.top},
                              {rect.right, rect.top},
                              {rect.right, rect.bottom},
                              {rect.left, rect.bottom},
                              {rect.left, rect.top}};
    const vx::SelectGuard selected(dc, pen);
    Polyline(dc, corners, 5);
}

bool CaptureScreenRect(HWND window, RECT rect, HBITMAP& slot, bool frame)
{
    slot = nullptr;
    const int width = InclusiveWidth(rect);
    const int height = InclusiveHeight(rect);
    if (width <= 0 || height <= 0) {
        return false;
    }
    const vx::WindowDc source(window, vx::WindowDc::Area::Whole);
    if (source.IsNull()) {
        return false;
    }
    bool copied = false;
    slot = MakeCapture(source, width, height, source, Source::Screen,
                       ClipCopyArea(rect, WindowSourceBounds(window)), copied);
    if (frame) {
        // After the copy, so the frame is not part of the picture.
        DrawFrame(source, rect, g_greenPen);
    }
    return copied;
}

bool CropBitmap(HBITMAP source, RECT rect, HBITMAP& slot)
{
    slot = nullptr;
    const int width = InclusiveWidth(rect);
    const int height = InclusiveHeight(rect);
    if (width <= 0 || height <= 0) {
        return false;
    }
    const vx::WindowDc screen(nullptr);
    const vx::MemoryDc sourceDC(screen);
    if (sourceDC.IsNull()) {
        return false;
    }
    const SIZE sourceSize = vx::BitmapSize(source);
    bool copied = false;
    if (sourceSize.cx > 0 && sourceSize.cy > 0) {
        const vx::SelectGuard selected(sourceDC, source);
        if (selected.Selected()) {
            // Compatible with the context holding the source: the source's format.
            slot = MakeCapture(sourceDC, width, height, sourceDC, Source::Memory,
                               ClipCopyArea(rect, RECT{0, 0, sourceSize.cx - 1, sourceSize.cy - 1}),
                               copied);
            return slot != nullptr && copied;
        }
    }
    // No source to cut from: a black picture of the requested size.
    slot = MakeCapture(screen, width, height, nullptr, Source::Memory, CopyArea{}, copied);
    return false;
}

bool CaptureRect(HWND window, RECT rect, HBITMAP& slot, bool frame)
{
    const HWND desktop = GetDesktopWindow();
    if (window == desktop) {
        return CaptureScreenRect(window, rect, slot, frame);
    }
    if (!IsWindow(window)) {
        // The window has gone: its old screenshot no longer shows it.
        CropBitmap(nullptr, rect, slot);
        return false;
    }
    // Cut out of the one screenshot of the game window; no frame is drawn here.
    return CropBitmap(g_gameWindowShot, rect, slot);
}

bool CaptureWindowScreenshot(HWND window, HBITMAP& slot)
{
    if (slot != nullptr) {
        DeleteObject(slot);
        slot = nullptr;
    }
    RECT rect{};
    if (window == nullptr || !GetWindowRect(window, &rect)) {
        return false;
    }
    return CaptureRect(GetDesktopWindow(), rect, slot, false);
}

bool FindBitmapInWindow(HWND window, HBITMAP templ, POINT& out, RECT rect, bool hitFrame,
                        bool areaFrame)
{
    return FindInWindow(window, templ, out, rect, hitFrame, areaFrame,
                        [](HBITMAP image, HBITMAP pattern, POINT& hit) {
                            return FindImage(image, pattern, hit);
                        });
}

bool FindBitmapInWindowPercent(HWND window, HBITMAP templ, POINT& out, RECT rect, bool hitFrame,
                               bool areaFrame, int percent)
{
    return FindInWindow(window, templ, out, rect, hitFrame, areaFrame,
                        [percent](HBITMAP image, HBITMAP pattern, POINT& hit) {
                            return FindImagePercent(image, pattern, hit, percent);
                        });
}

bool FindResourceBitmapInWindow(HWND window, WORD id, POINT& out, RECT rect, bool hitFrame,
                                bool areaFrame)
{
    return FindResourceInWindow(id, [&](HBITMAP templ) {
        return FindBitmapInWindow(window, templ, out, rect, hitFrame, areaFrame);
    });
}

bool FindResourceBitmapInWindowPercent(HWND window, WORD id, POINT& out, RECT rect, bool hitFrame,
                                       bool areaFrame, int percent)
{
    return FindResourceInWindow(id, [&](HBITMAP templ) {
        return FindBitmapInWindowPercent(window, templ, out, rect, hitFrame, areaFrame, percent);
    });
}

int CountColourInWindowRect(HWND window, COLORREF colour, RECT rect, int tolerance)
{
    HBITMAP raw = nullptr;
    const bool captured = CaptureRect(window, rect, raw, false);
    const vx::Bitmap capture(raw);
    if (!captured) {
        return 0;
    }
    return static_cast<int>(CountColour(capture.Get(), colour, tolerance));
}

bool SaveBitmapAsBmp(HBITMAP bitmap, const char* path)
{
    if (bitmap == nullptr || path == nullptr) {
        return false;
    }
    CxImage image(CXIMAGE_FORMAT_UNKNOWN);
    if (!image.CreateFromHBITMAP(bitmap)) {
        return false;
    }
    return image.Save(path, CXIMAGE_FORMAT_BMP);
}
