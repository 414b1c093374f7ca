#include "PixelSearch.h"

#include "CxImage.h"

#include "framework/Bitmap.h"

#include <climits>
#include <cstddef>
#include <cstdlib>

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

// Picture rows of a 24-bit image without a table: row y (0 = top) lies `step`
// bytes (a negative stride, as the rows are stored bottom first) from row y - 1.
struct PictureRows {
    const uint8_t* top = nullptr;
    ptrdiff_t step = 0;
    explicit PictureRows(const CxImage& image)
        : top(image.GetBits(0) +
              static_cast<size_t>(image.GetHeight() - 1) * image.GetEffWidth()),
          step(-static_cast<ptrdiff_t>(image.GetEffWidth()))
    {
    }
    const uint8_t* operator[](int y) const { return top + y * step; }
    // Byte offset of pixel (x, y) from pixel (0, 0).
    ptrdiff_t Offset(int x, int y) const { return y * step + static_cast<ptrdiff_t>(x) * 3; }
};

// How far a template pixel is from the template's top-left pixel: the pixels
// most unlike that corner (which is often the surrounding background) are the
// ones a wrong position on a flat picture gets wrong first.
inline int CornerDistance(const uint8_t* p, const uint8_t* corner)
{
    return std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]);
}

// A template's rows and a couple of its pixels most unlike its top-left pixel:
// tried first, so a wrong position on a flat picture fails at once. The full
// comparison in reading order follows, so the position found never changes.
struct TemplateView {
    int w = 0;
    int h = 0;
    PictureRows rows;
    int pivotCount = 0;
    int pivotX[2] = {};
    int pivotY[2] = {};

    explicit TemplateView(const CxImage& t) : w(t.GetWidth()), h(t.GetHeight()), rows(t)
    {
        const uint8_t* corner = rows[0];
        int bestScore[2] = {0, 0};
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const int score = CornerDistance(rows[y] + x * 3, corner);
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

// The pixels a share-of-mismatches search counts first: up to kMaxPivots of the
// template's pixels, those most unlike its top-left pixel, the most unlike first
// (ties in reading order). Whether a position is accepted depends only on its
// total mismatch count, never on the order the pixels are visited in, so
// counting these first and abandoning when they alone pass the threshold finds
// the same position as the plain reading-order count.
struct PercentPivots {
    static constexpr int kMaxPivots = 256;
    struct Pivot {
        int32_t offset;    // in the picture, from the position's top-left pixel
        uint8_t pixel[4];  // the template pixel's blue, green, red (and a pad byte)
    };
    int count = 0;
    Pivot pivots[kMaxPivots];  // the first `count` are filled below

    PercentPivots(const PictureRows& t, int w, int h, const PictureRows& image)
    {
        const long long pixels = static_cast<long long>(w) * h;
        count = static_cast<int>(pixels < kMaxPivots ? pixels : kMaxPivots);
        // Distances run from 0 to 3 x 255: find the smallest distance that still
        // belongs to the `count` largest ones.
        constexpr int kScores = 3 * 255 + 1;
        int histogram[kScores] = {};
        const uint8_t* corner = t[0];
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ++histogram[CornerDistance(t[y] + x * 3, corner)];
        int cutoff = kScores - 1;
        int above = 0;  // pixels with a distance greater than the cutoff
        while (cutoff > 0 && above + histogram[cutoff] < count) above += histogram[cutoff--];
        // Slot of the next pixel of each distance: the larger distances come first.
        int next[kScores];  // read only for distances from the cutoff up
        for (int s = kScores - 1, slot = 0; s >= cutoff; --s) {
            next[s] = slot;
            slot += histogram[s];
        }
        int tiesLeft = count - above;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = t[y] + x * 3;
                const int score = CornerDistance(p, corner);
                if (score < cutoff || (score == cutoff && tiesLeft-- <= 0)) continue;
                Pivot& pivot = pivots[next[score]++];
                // Fits: an image's whole block is below 2 GiB.
                pivot.offset = static_cast<int32_t>(image.Offset(x, y));
                pivot.pixel[0] = p[0];
                pivot.pixel[1] = p[1];
                pivot.pixel[2] = p[2];
            }
        }
    }
};

// An upper bound on how many pixels of a template can match at each position
// of a picture, from colour counts alone. The template's pixels fall into
// groups by colour (cells of 64 levels a channel), and a pixel of a group can
// match only picture pixels inside the group's colour box widened by the
// tolerance. At a position no more of a group's pixels match than the window
// holds such picture pixels, so the sum over the groups of the smaller of the
// two counts bounds the matches there. A share-of-mismatches search skips a
// position whose bound stays below the matches a win needs without comparing
// a pixel, and counts every other position as before: the position it finds
// never changes. The counts per picture column live on the stack; the bound is
// not used when they do not fit.
class MatchBound {
public:
    MatchBound(const PictureRows& t, int w, int h, const PictureRows& image, int W, int tolerance)
        : m_image(image), m_w(w), m_h(h), m_W(W)
    {
        if (tolerance < 0 || h > 0xFFFF) return;
        int groupOfCell[64];
        for (int& g : groupOfCell) g = -1;
        int low[kMaxGroups][3];
        int high[kMaxGroups][3];
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = t[y] + x * 3;
                const int cell = (p[0] >> 6) * 16 + (p[1] >> 6) * 4 + (p[2] >> 6);
                int& g = groupOfCell[cell];
                if (g < 0) {
                    g = m_groups++;
                    m_size[g] = 0;
                    for (int c = 0; c < 3; ++c) low[g][c] = high[g][c] = p[c];
                }
                ++m_size[g];
                for (int c = 0; c < 3; ++c) {
                    if (p[c] < low[g][c]) low[g][c] = p[c];
                    if (p[c] > high[g][c]) high[g][c] = p[c];
                }
            }
        }
        if (static_cast<long long>(m_groups) * W > kMaxCounts) return;
        for (auto& channel : m_mask)
            for (uint64_t& bits : channel) bits = 0;
        for (int g = 0; g < m_groups; ++g) {
            for (int c = 0; c < 3; ++c) {
                const int from = low[g][c] - tolerance < 0 ? 0 : low[g][c] - tolerance;
                const int to = high[g][c] + tolerance > 255 ? 255 : high[g][c] + tolerance;
                for (int v = from; v <= to; ++v) m_mask[c][v] |= uint64_t{1} << g;
            }
        }
        m_usable = true;
    }

    bool Usable() const { return m_usable; }

    // Puts the window's rows at y .. y + h - 1 and its columns at 0 .. w - 1;
    // y runs from 0 up, one row at a time.
    void StartRow(int y)
    {
        if (y == 0) {
            for (int i = 0; i < m_groups * m_W; ++i) m_counts[i] = 0;
            for (int r = 0; r < m_h; ++r) CountRow(r, +1);
        } else {
            CountRow(y - 1, -1);
            CountRow(y + m_h - 1, +1);
        }
        for (int g = 0; g < m_groups; ++g) {
            int sum = 0;
            for (int x = 0; x < m_w; ++x) sum += m_counts[x * m_groups + g];
            m_window[g] = sum;
        }
        m_x = 0;
    }

    // The most template pixels that can match at column x of the current row;
    // x runs from 0 up, one column at a time.
    int MaxMatchesAt(int x)
    {
        if (x != m_x) {
            const uint16_t* leaving = m_counts + (x - 1) * m_groups;
            const uint16_t* entering = m_counts + (x + m_w - 1) * m_groups;
            for (int g = 0; g < m_groups; ++g) m_window[g] += entering[g] - leaving[g];
            m_x = x;
        }
        int bound = 0;
        for (int g = 0; g < m_groups; ++g) bound += m_window[g] < m_size[g] ? m_window[g] : m_size[g];
        return bound;
    }

private:
    static constexpr int kMaxGroups = 64;
    static constexpr int kMaxCounts = 16384;  // groups x picture columns

    void CountRow(int y, int step)
    {
        const uint8_t* p = m_image[y];
        for (int x = 0; x < m_W; ++x, p += 3) {
            uint64_t groups = m_mask[0][p[0]] & m_mask[1][p[1]] & m_mask[2][p[2]];
            uint16_t* counts = m_counts + x * m_groups;
            while (groups != 0) {
                counts[__builtin_ctzll(groups)] += static_cast<uint16_t>(step);
                groups &= groups - 1;
            }
        }
    }

    const PictureRows& m_image;
    int m_w;
    int m_h;
    int m_W;
    bool m_usable = false;
    int m_groups = 0;
    int m_x = 0;
    int m_size[kMaxGroups] = {};
    int m_window[kMaxGroups] = {};
    uint64_t m_mask[3][256];
    uint16_t m_counts[kMaxCounts];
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
    // Out of the int range (an absurd percentage): saturate rather than convert.
    if (product >= 2147483648.0f) return INT_MAX;
    if (product <= -2147483648.0f) return INT_MIN;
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
    const PictureRows rows(image);
    ptrdiff_t pivotOffset[2] = {};
    const uint8_t* pivotPixel[2] = {};
    for (int k = 0; k < t.pivotCount; ++k) {
        pivotOffset[k] = rows.Offset(t.pivotX[k], t.pivotY[k]);
        pivotPixel[k] = t.rows[t.pivotY[k]] + t.pivotX[k] * 3;
    }

    for (int y = 0; y <= H - h; ++y) {
        for (int x = 0; x <= W - w; ++x) {
            const uint8_t* position = rows[y] + x * 3;
            bool fail = false;
            for (int k = 0; k < t.pivotCount; ++k) {
                if (!ChannelsMatch(position + pivotOffset[k], pivotPixel[k], tolerance)) {
                    fail = true;
                    break;
                }
            }
            if (fail) continue;
            for (int ty = 0; ty < h && !fail; ++ty) {
                const uint8_t* a = position + ty * rows.step;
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

    // A position wins with its mismatch count at or below the threshold; below
    // zero (a negative percentage) no count qualifies.
    const int threshold = MismatchThreshold(percent, w * h);
    if (threshold < 0) return false;
    const PictureRows trows(templ);
    const PictureRows rows(image);
    const PercentPivots pivots(trows, w, h, rows);
    // The pivots settle a position on their own when they are the whole
    // template; otherwise they are worth a first pass only when they alone can
    // pass the threshold, and a position they leave open gets the full count.
    const bool pivotsAreAll = pivots.count == w * h;
    const bool pivotPass = pivotsAreAll || pivots.count > threshold;
    // Matches a winning position needs; with none needed every position wins.
    const long long needed = static_cast<long long>(w) * h - threshold;
    MatchBound bound(trows, w, h, rows, W, tolerance);
    const bool bounded = needed > 0 && bound.Usable();

    for (int y = 0; y <= H - h; ++y) {
        if (bounded) bound.StartRow(y);
        for (int x = 0; x <= W - w; ++x) {
            if (bounded && bound.MaxMatchesAt(x) < needed) continue;
            const uint8_t* position = rows[y] + x * 3;
            int mismatches = 0;
            bool abandoned = false;
            if (pivotPass) {
                // Four at a time, the threshold tested after each four: a few
                // extra pixels now and then are cheaper than a test per pixel.
                int k = 0;
                for (; k + 4 <= pivots.count; k += 4) {
                    const PercentPivots::Pivot* p = pivots.pivots + k;
                    mismatches += !ChannelsMatch(position + p[0].offset, p[0].pixel, tolerance);
                    mismatches += !ChannelsMatch(position + p[1].offset, p[1].pixel, tolerance);
                    mismatches += !ChannelsMatch(position + p[2].offset, p[2].pixel, tolerance);
                    mismatches += !ChannelsMatch(position + p[3].offset, p[3].pixel, tolerance);
                    if (mismatches > threshold) {
                        abandoned = true;
                        break;
                    }
                }
                for (; k < pivots.count && !abandoned; ++k) {
                    const PercentPivots::Pivot& pivot = pivots.pivots[k];
                    if (!ChannelsMatch(position + pivot.offset, pivot.pixel, tolerance) &&
                        ++mismatches > threshold) {
                        abandoned = true;
                    }
                }
                if (abandoned) continue;
                if (!pivotsAreAll) mismatches = 0;  // the full count below visits them again
            }
            for (int ty = 0; ty < h && !abandoned && !pivotsAreAll; ++ty) {
                const uint8_t* a = position + ty * rows.step;
                const uint8_t* b = trows[ty];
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
    const SIZE size = vx::BitmapSize(bitmap);
    const int W = size.cx, H = size.cy;
    if (W <= 0 || H <= 0) return false;
    x0 = x0 < 0 ? 0 : (x0 > W ? W : x0);
    y0 = y0 < 0 ? 0 : (y0 > H ? H : y0);
    // The inclusive flag moves the ends one further; clamped first, so an end
    // at the int limit cannot overflow (an end at or past the edge stays there).
    if (x1 >= W) x1 = W;
    else if (inclusive) ++x1;
    if (y1 >= H) y1 = H;
    else if (inclusive) ++y1;
    if (x0 == W || y0 == H) return false;

    CxImage image;
    image.CreateFromHBITMAP(bitmap);
    out = POINT{-1, -1};
    // No columns or no rows inside the bitmap: nothing to scan.
    if (!HasPixels(image) || x1 <= x0 || y1 <= y0) return false;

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
