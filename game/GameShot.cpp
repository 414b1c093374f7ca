#include "game/GameShot.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "screen/Capture.h"
#include "screen/PixelSearch.h"

namespace {

constexpr uint32_t kBytesPerPixel = 3;

// Picture row y (0 = top) of a 24-bit image, whose rows are stored bottom first.
const uint8_t* Row(const CxImage& image, int y)
{
    return image.GetBits(0) +
           static_cast<size_t>(image.GetHeight() - 1 - y) * image.GetEffWidth();
}

uint8_t* MutableRow(CxImage& image, int y)
{
    return image.GetBits(0) +
           static_cast<size_t>(image.GetHeight() - 1 - y) * image.GetEffWidth();
}

bool Matches(const uint8_t* pixel, COLORREF colour, int tolerance)
{
    return std::abs(pixel[0] - static_cast<int>(GetBValue(colour))) <= tolerance &&
           std::abs(pixel[1] - static_cast<int>(GetGValue(colour))) <= tolerance &&
           std::abs(pixel[2] - static_cast<int>(GetRValue(colour))) <= tolerance;
}

} // namespace

bool GameShot::Load(HBITMAP shot)
{
    if (shot == nullptr || !m_image.CreateFromHBITMAP(shot) || m_image.GetBpp() != 24) {
        m_image.Destroy();
        return false;
    }
    return true;
}

bool GameShot::IsEmpty() const
{
    return !m_image.IsValid() || m_image.GetWidth() <= 0 || m_image.GetHeight() <= 0;
}

int GameShot::Width() const
{
    return IsEmpty() ? 0 : m_image.GetWidth();
}

int GameShot::Height() const
{
    return IsEmpty() ? 0 : m_image.GetHeight();
}

bool GameShot::Crop(RECT rect, CxImage& out) const
{
    const long width = static_cast<long>(rect.right) - rect.left + 1;
    const long height = static_cast<long>(rect.bottom) - rect.top + 1;
    if (IsEmpty() || width <= 0 || height <= 0) {
        return false;
    }
    const long left = std::max<long>(rect.left, 0);
    const long top = std::max<long>(rect.top, 0);
    const long right = std::min<long>(rect.right, Width() - 1);
    const long bottom = std::min<long>(rect.bottom, Height() - 1);
    if (right < left || bottom < top) {
        return false; // nothing of the screenshot to cut out
    }
    if (out.Create(width, height, 24, CXIMAGE_FORMAT_UNKNOWN) == nullptr) {
        return false;
    }
    const size_t span = static_cast<size_t>(right - left + 1) * kBytesPerPixel;
    const size_t destX = static_cast<size_t>(left - rect.left) * kBytesPerPixel;
    for (long y = 0; y < height; ++y) {
        uint8_t* dest = MutableRow(out, static_cast<int>(y));
        std::memset(dest, 0, static_cast<size_t>(width) * kBytesPerPixel);
        const long sourceY = rect.top + y;
        if (sourceY < top || sourceY > bottom) {
            continue;
        }
        const uint8_t* source = Row(m_image, static_cast<int>(sourceY)) +
                                static_cast<size_t>(left) * kBytesPerPixel;
        std::memcpy(dest + destX, source, span);
    }
    return true;
}

bool GameShot::Find(const CxImage* templ, RECT area, int tolerance, POINT& hit) const
{
    CxImage crop;
    POINT found{};
    if (templ == nullptr || !Crop(area, crop) || !FindImageIn(crop, *templ, found, tolerance)) {
        return false;
    }
    hit = POINT{found.x + area.left, found.y + area.top};
    return true;
}

bool GameShot::FindPercent(const CxImage* templ, RECT area, int percent, int tolerance,
                           POINT& hit) const
{
    CxImage crop;
    POINT found{};
    if (templ == nullptr || !Crop(area, crop) ||
        !FindImagePercentIn(crop, *templ, found, percent, tolerance)) {
        return false;
    }
    hit = POINT{found.x + area.left, found.y + area.top};
    return true;
}

int GameShot::CountColour(COLORREF colour, RECT rect, int tolerance) const
{
    const long width = static_cast<long>(rect.right) - rect.left + 1;
    const long height = static_cast<long>(rect.bottom) - rect.top + 1;
    if (IsEmpty() || width <= 0 || height <= 0) {
        return 0;
    }
    const long left = std::max<long>(rect.left, 0);
    const long top = std::max<long>(rect.top, 0);
    const long right = std::min<long>(rect.right, Width() - 1);
    const long bottom = std::min<long>(rect.bottom, Height() - 1);
    if (right < left || bottom < top) {
        return 0;
    }
    long count = 0;
    for (long y = top; y <= bottom; ++y) {
        const uint8_t* pixel = Row(m_image, static_cast<int>(y)) +
                               static_cast<size_t>(left) * kBytesPerPixel;
        for (long x = left; x <= right; ++x, pixel += kBytesPerPixel) {
            count += Matches(pixel, colour, tolerance) ? 1 : 0;
        }
    }
    // The part of the rectangle beyond the screenshot is black.
    const long outside = width * height - (right - left + 1) * (bottom - top + 1);
    if (outside > 0 && GetRValue(colour) <= tolerance && GetGValue(colour) <= tolerance &&
        GetBValue(colour) <= tolerance) {
        count += outside;
    }
    return static_cast<int>(count);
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
