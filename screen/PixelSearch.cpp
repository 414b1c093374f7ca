#include "PixelSearch.h"

#include "CxImage.h"

#include <cstdlib>
#include <vector>

int g_colourTolerance = 0;

namespace {

constexpr uint32_t MakeCrcEntry(uint32_t n)
{
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    return c;
}

struct CrcTable {
    uint32_t v[256];
    constexpr CrcTable() : v()
    {
        for (uint32_t n = 0; n < 256; ++n) v[n] = MakeCrcEntry(n);
    }
};

constexpr CrcTable kCrc;

// Picture row y (0 = top) of a 24-bit image.
inline const uint8_t* PictureRow(const CxImage& image, int y)
{
    return image.GetBits(0) + static_cast<size_t>(image.GetHeight() - 1 - y) * image.GetEffWidth();
}

inline uint8_t* PictureRowMutable(CxImage& image, int y)
{
    return image.GetBits(0) + static_cast<size_t>(image.GetHeight() - 1 - y) * image.GetEffWidth();
}

inline bool ChannelsMatch(const uint8_t* a, const uint8_t* b, int t)
{
    return std::abs(a[0] - b[0]) <= t && std::abs(a[1] - b[1]) <= t && std::abs(a[2] - b[2]) <= t;
}

inline bool MatchesColour(const uint8_t* p, COLORREF c, int t)
{
    return std::abs(p[0] - static_cast<int>((c >> 16) & 255)) <= t &&
           std::abs(p[1] - static_cast<int>((c >> 8) & 255)) <= t &&
           std::abs(p[2] - static_cast<int>(c & 255)) <= t;
}

inline bool QuadMatches(const RGBQUAD& q, COLORREF c, int t)
{
    return std::abs(q.rgbBlue - static_cast<int>((c >> 16) & 255)) <= t &&
           std::abs(q.rgbGreen - static_cast<int>((c >> 8) & 255)) <= t &&
           std::abs(q.rgbRed - static_cast<int>(c & 255)) <= t;
}

inline bool SameRgb(const RGBQUAD& a, const RGBQUAD& b)
{
    return a.rgbRed == b.rgbRed && a.rgbGreen == b.rgbGreen && a.rgbBlue == b.rgbBlue;
}

bool HasPixels(const CxImage& image)
{
    return image.IsValid() && image.GetWidth() > 0 && image.GetHeight() > 0;
}

// Template pixel at picture (x, y): rows of the template in picture order,
// kept as byte offsets so a position test is a few pointer additions.
struct TemplateView {
    int w = 0;
    int h = 0;
    std::vector<const uint8_t*> rows;
    // A couple of pixels most unlike the template's top-left pixel: tried first,
    // so a wrong position on a flat picture fails at once. The full comparison
    // in reading order follows, so the position found never changes.
    int pivotCount = 0;
    int pivotX[2] = {};
    int pivotY[2] = {};

    explicit TemplateView(const CxImage& t) : w(t.GetWidth()), h(t.GetHeight()), rows(h)
    {
        for (int y = 0; y < h; ++y) rows[y] = PictureRow(t, y);
        const uint8_t* corner = rows[0];
        int bestScore[2] = {0, 0};
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = rows[y] + x * 3;
                const int score = std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) +
                                  std::abs(p[2] - corner[2]);
                if (score > bestScore[0]) {
                    bestScore[1] = bestScore[0];
                    pivotX[1] = pivotX[0];
                    pivotY[1] = pivotY[0];
                    bestScore[0] = score;
                    pivotX[0] = x;
                    pivotY[0] = y;
                } else if (score > bestScore[1] && (x != pivotX[0] || y != pivotY[0])) {
                    bestScore[1] = score;
                    pivotX[1] = x;
                    pivotY[1] = y;
                }
            }
        }
        pivotCount = (bestScore[0] > 0) + (bestScore[1] > 0);
    }
};

bool FindImagePalette(const CxImage& image, const CxImage& templ, POINT& out)
{
    const int W = image.GetWidth(), H = image.GetHeight();
    const int w = templ.GetWidth(), h = templ.GetHeight();
    for (int y = 0; y <= H - h; ++y) {
        for (int x = 0; x <= W - w; ++x) {
            bool all = true;
            for (int ty = 0; ty < h && all; ++ty) {
                for (int tx = 0; tx < w; ++tx) {
                    const RGBQUAD a = image.GetPixelColor(x + tx, H - 1 - (y + ty), false);
                    const RGBQUAD b = templ.GetPixelColor(tx, h - 1 - ty, false);
                    if (!SameRgb(a, b)) {
                        all = false;
                        break;
                    }
                }
            }
            if (all) {
                out = POINT{x + w / 2, y + h / 2};
                return true;
            }
        }
    }
    return false;
}

} // namespace

const uint32_t g_crcTable[256] = {
#define VX_CRC_ROW(i) kCrc.v[i], kCrc.v[i + 1], kCrc.v[i + 2], kCrc.v[i + 3], \
                      kCrc.v[i + 4], kCrc.v[i + 5], kCrc.v[i + 6], kCrc.v[i + 7]
    VX_CRC_ROW(0),   VX_CRC_ROW(8),   VX_CRC_ROW(16),  VX_CRC_ROW(24),
    VX_CRC_ROW(32),  VX_CRC_ROW(40),  VX_CRC_ROW(48),  VX_CRC_ROW(56),
    VX_CRC_ROW(64),  VX_CRC_ROW(72),  VX_CRC_ROW(80),  VX_CRC_ROW(88),
    VX_CRC_ROW(96),  VX_CRC_ROW(104), VX_CRC_ROW(112), VX_CRC_ROW(120),
    VX_CRC_ROW(128), VX_CRC_ROW(136), VX_CRC_ROW(144), VX_CRC_ROW(152),
    VX_CRC_ROW(160), VX_CRC_ROW(168), VX_CRC_ROW(176), VX_CRC_ROW(184),
    VX_CRC_ROW(192), VX_CRC_ROW(200), VX_CRC_ROW(208), VX_CRC_ROW(216),
    VX_CRC_ROW(224), VX_CRC_ROW(232), VX_CRC_ROW(240), VX_CRC_ROW(248),
#undef VX_CRC_ROW
};

int MismatchThreshold(int percent, int pixels)
{
    const double share = percent / 100.0;
    const float product = static_cast<float>(share * pixels);
    return static_cast<int>(product);
}

bool FindImageIn(const CxImage& image, const CxImage& templ, POINT& out, int tolerance)
{
    if (!HasPixels(image) || !HasPixels(templ)) return false;
    const int W = image.GetWidth(), H = image.GetHeight();
    const int w = templ.GetWidth(), h = templ.GetHeight();
    if (w > W || h > H) return false;
    if (image.IsIndexed() || templ.IsIndexed()) return FindImagePalette(image, templ, out);
    if (tolerance < 0) return false;

    const TemplateView t(templ);
    std::vector<const uint8_t*> rows(H);
    for (int y = 0; y < H; ++y) rows[y] = PictureRow(image, y);

    for (int y = 0; y <= H - h; ++y) {
        for (int x = 0; x <= W - w; ++x) {
            bool fail = false;
            for (int k = 0; k < t.pivotCount; ++k) {
                if (!ChannelsMatch(rows[y + t.pivotY[k]] + (x + t.pivotX[k]) * 3,
                                   t.rows[t.pivotY[k]] + t.pivotX[k] * 3, tolerance)) {
                    fail = true;
                    break;
                }
            }
            if (fail) continue;
            for (int ty = 0; ty < h && !fail; ++ty) {
                const uint8_t* a = rows[y + ty] + x * 3;
                const uint8_t* b = t.rows[ty];
                for (int tx = 0; tx < w; ++tx, a += 3, b += 3) {
                    if (!ChannelsMatch(a, b, tolerance)) {
                        fail = true;
                        break;
                    }
                }
            }
            if (!fail) {
                out = POINT{x + w / 2, y + h / 2};
                return true;
            }
        }
    }
    return false;
}

bool FindImagePercentIn(const CxImage& image, const CxImage& templ, POINT& out, int percent,
                        int tolerance)
{
    if (!HasPixels(image) || !HasPixels(templ)) return false;
    const int W = image.GetWidth(), H = image.GetHeight();
    const int w = templ.GetWidth(), h = templ.GetHeight();
    if (w > W || h > H) return false;
    if (image.IsIndexed() || templ.IsIndexed()) return FindImagePalette(image, templ, out);

    const int threshold = MismatchThreshold(percent, w * h);
    const TemplateView t(templ);
    std::vector<const uint8_t*> rows(H);
    for (int y = 0; y < H; ++y) rows[y] = PictureRow(image, y);

    for (int y = 0; y <= H - h; ++y) {
        for (int x = 0; x <= W - w; ++x) {
            int mismatches = 0;
            bool abandoned = false;
            for (int ty = 0; ty < h && !abandoned; ++ty) {
                const uint8_t* a = rows[y + ty] + x * 3;
                const uint8_t* b = t.rows[ty];
                for (int tx = 0; tx < w; ++tx, a += 3, b += 3) {
                    if (!ChannelsMatch(a, b, tolerance) && ++mismatches > threshold) {
                        abandoned = true;
                        break;
                    }
                }
            }
            if (!abandoned) {
                out = POINT{x + w / 2, y + h / 2};
                return true;
            }
        }
    }
    return false;
}

bool FindImage(HBITMAP image, HBITMAP templ, POINT& out)
{
    CxImage a, b;
    a.CreateFromHBITMAP(image);
    b.CreateFromHBITMAP(templ);
    return FindImageIn(a, b, out, g_colourTolerance);
}

bool FindImagePercent(HBITMAP image, HBITMAP templ, POINT& out, int percent)
{
    CxImage a, b;
    a.CreateFromHBITMAP(image);
    b.CreateFromHBITMAP(templ);
    return FindImagePercentIn(a, b, out, percent, g_colourTolerance);
}

bool FindColour(HBITMAP bitmap, COLORREF colour, POINT& out, int x0, int y0, int x1, int y1,
                int mode, int direction, bool inclusive)
{
    if (inclusive) {
        ++x1;
        ++y1;
    }
    BITMAP info{};
    if (!bitmap || !GetObjectA(bitmap, sizeof(info), &info)) return false;
    const int W = info.bmWidth, H = info.bmHeight;
    x0 = x0 < 0 ? 0 : (x0 > W ? W : x0);
    y0 = y0 < 0 ? 0 : (y0 > H ? H : y0);
    if (x1 > W) x1 = W;
    if (y1 > H) y1 = H;
    if (x0 == W || y0 == H) return false;

    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    out = POINT{-1, -1};
    if (!HasPixels(image)) return false;

    const bool indexed = image.IsIndexed();
    const int tolerance = indexed ? 0 : g_colourTolerance;
    auto matches = [&](int x, int y) {
        if (indexed) return QuadMatches(image.GetPixelColor(x, H - 1 - y, false), colour, 0);
        return MatchesColour(PictureRow(image, y) + x * 3, colour, tolerance);
    };

    if (mode == 0 && (direction == 0 || direction == 1)) {
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                if (!matches(x, y)) continue;
                if (out.x == -1 || (direction == 0 ? x < out.x : x > out.x)) out = POINT{x, y};
            }
        }
    } else if (mode == 1 && (direction == 0 || direction == 1)) {
        for (int i = 0; i < y1 - y0 && out.x == -1; ++i) {
            const int y = direction == 0 ? y0 + i : y1 - 1 - i;
            for (int x = x0; x < x1; ++x) {
                if (matches(x, y)) {
                    out = POINT{x, y};
                    break;
                }
            }
        }
    }
    return out.x != -1;
}

uint32_t CountColour(HBITMAP bitmap, COLORREF colour, int tolerance)
{
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    if (!HasPixels(image)) return 0;
    const int W = image.GetWidth(), H = image.GetHeight();
    uint32_t count = 0;
    if (image.IsIndexed()) {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                count += QuadMatches(image.GetPixelColor(x, H - 1 - y, false), colour, tolerance);
        return count;
    }
    for (int y = 0; y < H; ++y) {
        const uint8_t* p = PictureRow(image, y);
        for (int x = 0; x < W; ++x, p += 3) count += MatchesColour(p, colour, tolerance);
    }
    return count;
}

bool FilterColour(HBITMAP source, COLORREF ink, COLORREF other, HBITMAP& slot, int tolerance)
{
    CxImage image;
    image.CreateFromHBITMAP(source);
    if (slot == source && source) DeleteObject(source);
    if (!HasPixels(image)) {
        slot = nullptr;
        return false;
    }
    const int W = image.GetWidth(), H = image.GetHeight();
    uint32_t count = 0;
    if (image.IsIndexed()) {
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                const bool hit = QuadMatches(image.GetPixelColor(x, H - 1 - y, false), ink, tolerance);
                count += hit;
                image.SetPixelColorRef(x, H - 1 - y, hit ? ink : other);
            }
        }
    } else {
        const uint8_t inkBytes[3] = {static_cast<uint8_t>((ink >> 16) & 255),
                                     static_cast<uint8_t>((ink >> 8) & 255),
                                     static_cast<uint8_t>(ink & 255)};
        const uint8_t otherBytes[3] = {static_cast<uint8_t>((other >> 16) & 255),
                                       static_cast<uint8_t>((other >> 8) & 255),
                                       static_cast<uint8_t>(other & 255)};
        for (int y = 0; y < H; ++y) {
            uint8_t* p = PictureRowMutable(image, y);
            for (int x = 0; x < W; ++x, p += 3) {
                const bool hit = MatchesColour(p, ink, tolerance);
                count += hit;
                const uint8_t* c = hit ? inkBytes : otherBytes;
                p[0] = c[0];
                p[1] = c[1];
                p[2] = c[2];
            }
        }
    }
    slot = image.MakeBitmap(nullptr);
    return count > 0;
}

int CrcStep(uint8_t byte, uint32_t& hash)
{
    hash = ~(g_crcTable[(hash ^ byte) & 255] ^ (hash >> 8));
    return 0;
}

bool HashBitmapPixels(HBITMAP bitmap, uint32_t& hash)
{
    hash = 0xFFFFFFFF;
    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    if (image.IsValid() && image.IsIndexed()) return true;
    if (!HasPixels(image)) return false;
    const int W = image.GetWidth(), H = image.GetHeight();
    for (int y = 0; y < H; ++y) {
        const uint8_t* p = PictureRow(image, y);
        for (int i = 0; i < W * 3; ++i) CrcStep(p[i], hash);
    }
    return true;
}
