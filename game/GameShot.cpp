#include "game/GameShot.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "screen/Capture.h"
#include "screen/CaptureMath.h"
#include "screen/PixelSearch.h"
#include "framework/DeviceContext.h"

namespace {

constexpr size_t kShotBytesPerPixel = 4;
constexpr size_t kCropBytesPerPixel = 3;
// The text reader refuses areas larger than this.
constexpr long long kMaxMaskPixels = 64LL * 1024 * 1024;

// The part of an inclusive rectangle that lies in a picture, and its size (as
// the captures count it: a span beyond the int range has no pixels).
struct Clip {
    int width = 0;  // of the whole rectangle
    int height = 0;
    int left = 0;   // the part inside, inclusive
    int top = 0;
    int right = -1;
    int bottom = -1;
    bool HasPixels() const { return width > 0 && height > 0; }
    bool Inside() const { return right >= left && bottom >= top; }
    long long Pixels() const { return static_cast<long long>(width) * height; }
    long long InsidePixels() const
    {
        return static_cast<long long>(right - left + 1) * (bottom - top + 1);
    }
};

Clip ClipTo(RECT rect, int pictureWidth, int pictureHeight)
{
    Clip clip;
    clip.width = InclusiveWidth(rect);
    clip.height = InclusiveHeight(rect);
    clip.left = std::max<int>(rect.left, 0);
    clip.top = std::max<int>(rect.top, 0);
    clip.right = std::min<int>(rect.right, pictureWidth - 1);
    clip.bottom = std::min<int>(rect.bottom, pictureHeight - 1);
    return clip;
}

// Picture row y (0 = top) of a 24-bit image, whose rows are stored bottom first.
uint8_t* MutableRow(CxImage& image, int y)
{
    return image.GetBits(0) +
           static_cast<size_t>(image.GetHeight() - 1 - y) * image.GetEffWidth();
}

// Blue, green, red of a pixel within `tolerance` of the colour's channels.
bool Matches(const uint8_t* pixel, int blue, int green, int red, int tolerance)
{
    return std::abs(pixel[0] - blue) <= tolerance && std::abs(pixel[1] - green) <= tolerance &&
           std::abs(pixel[2] - red) <= tolerance;
}

} // namespace

bool GameShot::Load(HBITMAP shot)
{
    m_width = 0;
    m_height = 0;
    m_copyable = false;
    m_cropValid = false;
    BITMAP info{};
    if (shot == nullptr || GetObjectA(shot, sizeof(info), &info) == 0 || info.bmWidth <= 0 ||
        info.bmHeight <= 0 || info.bmBitsPixel <= 8) {
        return false;
    }
    const size_t bytes = static_cast<size_t>(info.bmWidth) * static_cast<size_t>(info.bmHeight) *
                         kShotBytesPerPixel;
    // The buffer keeps its size from one screenshot to the next: a fresh block
    // of this size costs more in page faults than the copy itself.
    if (m_pixels.size() != bytes) {
        m_pixels.resize(bytes);
    }
    BITMAPINFO request{};
    request.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    request.bmiHeader.biWidth = info.bmWidth;
    request.bmiHeader.biHeight = -info.bmHeight; // top row first
    request.bmiHeader.biPlanes = 1;
    request.bmiHeader.biBitCount = 32;
    request.bmiHeader.biCompression = BI_RGB;
    const vx::MemoryDc dc(nullptr);
    if (dc.IsNull() ||
        GetDIBits(dc, shot, 0, static_cast<UINT>(info.bmHeight), m_pixels.data(), &request,
                  DIB_RGB_COLORS) != info.bmHeight) {
        return false;
    }
    m_width = info.bmWidth;
    m_height = info.bmHeight;
    // A device-dependent bitmap (no pixel block of its own) of 32 bits: its
    // crops are bitmaps of the same kind, which CreateBitmap makes as well.
    m_copyable = info.bmBits == nullptr && info.bmBitsPixel == 32 && info.bmPlanes == 1;
    return true;
}

bool GameShot::IsEmpty() const
{
    return m_width <= 0 || m_height <= 0;
}

int GameShot::Width() const
{
    return IsEmpty() ? 0 : m_width;
}

int GameShot::Height() const
{
    return IsEmpty() ? 0 : m_height;
}

bool GameShot::Crop(RECT rect, CxImage& out) const
{
    const Clip clip = ClipTo(rect, Width(), Height());
    if (IsEmpty() || !clip.HasPixels() || !clip.Inside()) {
        return false; // nothing of the screenshot to cut out
    }
    if (out.Create(clip.width, clip.height, 24, CXIMAGE_FORMAT_UNKNOWN) == nullptr) {
        return false;
    }
    const int span = clip.right - clip.left + 1;
    const size_t destX = static_cast<size_t>(clip.left - rect.left) * kCropBytesPerPixel;
    for (int y = 0; y < clip.height; ++y) {
        uint8_t* dest = MutableRow(out, y);
        std::memset(dest, 0, static_cast<size_t>(clip.width) * kCropBytesPerPixel);
        const int sourceY = rect.top + y;
        if (sourceY < clip.top || sourceY > clip.bottom) {
            continue;
        }
        const uint8_t* source = Pixel(clip.left, sourceY);
        uint8_t* target = dest + destX;
        for (int x = 0; x < span; ++x, source += kShotBytesPerPixel, target += kCropBytesPerPixel) {
            target[0] = source[0];
            target[1] = source[1];
            target[2] = source[2];
        }
    }
    return true;
}

const CxImage* GameShot::CroppedArea(RECT rect) const
{
    if (m_cropValid && m_cropRect.left == rect.left && m_cropRect.top == rect.top &&
        m_cropRect.right == rect.right && m_cropRect.bottom == rect.bottom) {
        return &m_crop;
    }
    m_cropValid = Crop(rect, m_crop);
    m_cropRect = rect;
    return m_cropValid ? &m_crop : nullptr;
}

bool GameShot::Find(const CxImage* templ, RECT area, int tolerance, POINT& hit) const
{
    if (templ == nullptr) {
        return false;
    }
    const CxImage* crop = CroppedArea(area);
    POINT found{};
    if (crop == nullptr || !FindImageIn(*crop, *templ, found, tolerance)) {
        return false;
    }
    hit = POINT{found.x + area.left, found.y + area.top};
    return true;
}

bool GameShot::FindPercent(const CxImage* templ, RECT area, int percent, int tolerance,
                           POINT& hit) const
{
    if (templ == nullptr) {
        return false;
    }
    const CxImage* crop = CroppedArea(area);
    POINT found{};
    if (crop == nullptr || !FindImagePercentIn(*crop, *templ, found, percent, tolerance)) {
        return false;
    }
    hit = POINT{found.x + area.left, found.y + area.top};
    return true;
}

int GameShot::CountColour(COLORREF colour, RECT rect, int tolerance) const
{
    const Clip clip = ClipTo(rect, Width(), Height());
    if (IsEmpty() || !clip.HasPixels() || !clip.Inside()) {
        return 0;
    }
    const int blue = GetBValue(colour);
    const int green = GetGValue(colour);
    const int red = GetRValue(colour);
    long long count = 0;
    for (int y = clip.top; y <= clip.bottom; ++y) {
        const uint8_t* pixel = Pixel(clip.left, y);
        for (int x = clip.left; x <= clip.right; ++x, pixel += kShotBytesPerPixel) {
            count += Matches(pixel, blue, green, red, tolerance) ? 1 : 0;
        }
    }
    // The part of the rectangle beyond the screenshot is black.
    const long long outside = clip.Pixels() - clip.InsidePixels();
    if (outside > 0 && red <= tolerance && green <= tolerance && blue <= tolerance) {
        count += outside;
    }
    return static_cast<int>(count);
}

bool GameShot::CanCopyToBitmap() const
{
    return !IsEmpty() && m_copyable;
}

HBITMAP GameShot::CopyToBitmap(RECT rect) const
{
    const Clip clip = ClipTo(rect, Width(), Height());
    if (!CanCopyToBitmap() || !clip.HasPixels() || !clip.Inside()) {
        return nullptr;
    }
    // Rows top first, four bytes a pixel: CreateBitmap's layout for 32 bits.
    std::vector<uint8_t>& bits = m_copyBits;
    bits.assign(static_cast<size_t>(clip.Pixels()) * kShotBytesPerPixel, 0);
    const size_t span = static_cast<size_t>(clip.right - clip.left + 1) * kShotBytesPerPixel;
    for (int y = clip.top; y <= clip.bottom; ++y) {
        uint8_t* dest = bits.data() +
                        (static_cast<size_t>(y - rect.top) * static_cast<size_t>(clip.width) +
                         static_cast<size_t>(clip.left - rect.left)) *
                            kShotBytesPerPixel;
        std::memcpy(dest, Pixel(clip.left, y), span);
    }
    return CreateBitmap(clip.width, clip.height, 1, 32, bits.data());
}

bool GameShot::InkMask(RECT area, COLORREF ink, int tolerance, GlyphMask& out) const
{
    out = GlyphMask();
    const Clip clip = ClipTo(area, Width(), Height());
    if (IsEmpty() || !clip.HasPixels() || clip.Pixels() > kMaxMaskPixels) {
        return false;
    }
    const int blue = GetBValue(ink);
    const int green = GetGValue(ink);
    const int red = GetRValue(ink);
    // A negative tolerance takes nothing for ink (Matches could not hold anyway).
    const bool blackIsInk = tolerance >= 0 && red <= tolerance && green <= tolerance &&
                            blue <= tolerance;
    out = BlankGlyphMask(clip.width, clip.height);
    if (blackIsInk) {
        std::fill(out.ink.begin(), out.ink.end(), uint8_t{1});
    }
    if (!clip.Inside()) {
        return true;
    }
    for (int y = clip.top; y <= clip.bottom; ++y) {
        const uint8_t* pixel = Pixel(clip.left, y);
        uint8_t* mask = out.ink.data() +
                        static_cast<size_t>(y - area.top) * static_cast<size_t>(out.width) +
                        static_cast<size_t>(clip.left - area.left);
        for (int x = clip.left; x <= clip.right; ++x, pixel += kShotBytesPerPixel, ++mask) {
            *mask = Matches(pixel, blue, green, red, tolerance) ? 1 : 0;
        }
    }
    return true;
}

const CxImage* ArtTemplate(WORD id)
{
    static std::map<WORD, std::unique_ptr<CxImage>> cache;
    auto found = cache.find(id);
    if (found == cache.end()) {
        auto image = std::make_unique<CxImage>();
        HBITMAP bitmap = LoadResourceBitmap(id);
        if (bitmap == nullptr || !image->CreateFromHBITMAP(bitmap)) {
            image.reset(); // missing: remembered as missing
        }
        if (bitmap != nullptr) {
            DeleteObject(bitmap);
        }
        found = cache.emplace(id, std::move(image)).first;
    }
    return found->second.get();
}
