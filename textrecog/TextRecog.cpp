#include "textrecog/TextRecog.h"

#include "textrecog/BitmapMask.h"
#include "textrecog/GlyphCutting.h"
#include "textrecog/GlyphDump.h"
#include "textrecog/GlyphRecognition.h"

#include "screen/Capture.h"
#include "screen/Input.h"
#include "screen/PixelSearch.h"

#include "framework/Bitmap.h"

#include <algorithm>
#include <climits>

int32_t g_glyphDumpCount = 0;
std::vector<uint32_t> g_learnedGlyphCrcs;

namespace {

// The column-search picture: ink where a pixel equals `ink` exactly, over the
// size the area gives.
bool ExactInkMask(HBITMAP picture, COLORREF ink, GlyphMask& out)
{
    return InkMaskOf(picture, ink, 0, out);
}

// The two-colour picture of the area of the window. The desktop is captured from
// the screen; any other window is cut out of its screenshot g_gameWindowShot, as
// CaptureRect does, but straight into memory without making a bitmap of the crop
// (which costs more than the whole read). A window that has gone shows nothing.
bool CaptureInkMask(HWND window, RECT area, COLORREF ink, int tol, GlyphMask& out)
{
    if (window == GetDesktopWindow()) {
        HBITMAP raw = nullptr;
        CaptureRect(window, area, raw, false);
        const vx::Bitmap capture(raw);
        return InkMaskOf(capture.Get(), ink, tol, out);
    }
    if (!IsWindow(window)) {
        return false;
    }
    return InkMaskOfArea(g_gameWindowShot, area, ink, tol, out);
}

// Inclusive extents; a rectangle turned inside out has none.
int Extent(LONG first, LONG last)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(last) - first + 1, 0, INT_MAX));
}
int AreaWidth(const RECT& area) { return Extent(area.left, area.right); }
int AreaHeight(const RECT& area) { return Extent(area.top, area.bottom); }

} // namespace

void TextRecog::SetParams(HWND window, int anchorX, int anchorY, int fontId)
{
    m_window = window;
    m_anchorX = anchorX;
    m_anchorY = anchorY;
    m_fontId = fontId;
}

bool CanReadTextArea(RECT area, COLORREF ink, COLORREF background)
{
    // With ink and background of one colour the two-colour picture is ink all over:
    // no column is free of ink, so no glyph can be cut.
    return AreaWidth(area) > 0 && AreaHeight(area) > 0 &&
           (ink & 0xFFFFFF) != (background & 0xFFFFFF);
}

std::string ReadTextFromMask(const GlyphMask& picture, int fontId, COLORREF ink,
                             COLORREF background, bool learn, int tol, int gap, bool trim)
{
    CutOptions options;
    options.gap = gap;
    options.trim = trim;
    options.backgroundCountsAsInk = ColoursWithin(background, ink, g_colourTolerance);
    options.trimMatchesNothing = g_colourTolerance < 0;

    GlyphSection section;
    const bool known = FindGlyphSection(fontId, section);
    std::string text;
    std::string prefix;
    for (const GlyphCut& cut : CutGlyphs(picture, options)) {
        GlyphRuns runs;
        if (cut.HasRows()) {
            runs = BuildGlyphRuns(picture, cut.start, cut.top, cut.end + 1, cut.bottom + 1);
        }
        const char c = known ? MatchGlyph(runs, section, learn).character : '.';
        if (c == '.' && learn && cut.HasRows()) {
            if (prefix.empty()) {
                prefix = LearningPrefix();
            }
            GlyphMask glyph = BlankGlyphMask(cut.end - cut.start + 1, cut.bottom - cut.top + 1);
            for (int y = 0; y < glyph.height; ++y) {
                for (int x = 0; x < glyph.width; ++x) {
                    glyph.Set(x, y, picture.At(cut.start + x, cut.top + y));
                }
            }
            const vx::Bitmap bitmap(MakeMaskBitmap(glyph, ink, background));
            TextRecog::DumpUnknownGlyph(bitmap.Get(), ink, background, tol, prefix);
        }
        text += c;
    }
    return text;
}

std::string TextRecog::ReadText(RECT area, COLORREF ink, COLORREF background, bool learn, int tol,
                                int gap, bool trim)
{
    GlyphMask picture;
    if (!CanReadTextArea(area, ink, background) ||
        !CaptureInkMask(m_window, area, ink, tol, picture)) {
        return std::string();
    }
    return ReadTextFromMask(picture, m_fontId, ink, background, learn, tol, gap, trim);
}

int TextRecog::FindGlyphStart(HBITMAP picture, RECT area, int from, COLORREF ink)
{
    GlyphMask mask;
    ExactInkMask(picture, ink, mask);
    return FindGlyphStartIn(mask, AreaWidth(area), AreaHeight(area), from);
}

int TextRecog::FindGlyphEnd(HBITMAP picture, RECT area, int from, COLORREF ink)
{
    GlyphMask mask;
    ExactInkMask(picture, ink, mask);
    return FindGlyphEndIn(mask, AreaWidth(area), AreaHeight(area), from);
}

char TextRecog::RecogniseGlyph(HBITMAP glyph, COLORREF /*ink*/, COLORREF background, int /*tol*/,
                               bool learn) const
{
    GlyphMask mask;
    if (!NonBackgroundMaskOf(glyph, background, mask)) {
        return '.';
    }
    return MatchGlyph(BuildGlyphRuns(mask), m_fontId, learn).character;
}

void TextRecog::DumpUnknownGlyph(HBITMAP glyph, COLORREF /*ink*/, COLORREF background, int /*tol*/,
                                 std::string prefix)
{
    uint32_t hash = 0;
    if (!HashBitmapPixels(glyph, hash)) {
        return; // no pixels: nothing to store
    }
    if (std::find(g_learnedGlyphCrcs.begin(), g_learnedGlyphCrcs.end(), hash) !=
        g_learnedGlyphCrcs.end()) {
        return; // stored once per run
    }
    GlyphMask mask;
    NonBackgroundMaskOf(glyph, background, mask);
    const std::string runList = RunListText(BuildGlyphRuns(mask));

    const int32_t number = g_glyphDumpCount + 1;
    std::string path = prefix;
    path += std::to_string(number);
    path += ".bmp";
    if (!SaveBitmapAsBmp(glyph, path.c_str())) {
        // Not stored: the number stays free and the glyph is tried again when next seen.
        DebugLog("glyph file %s not saved ; %s", path.c_str(), runList.c_str());
        return;
    }
    g_glyphDumpCount = number;
    g_learnedGlyphCrcs.push_back(hash);
    DebugLog("case 0x%x: return 'new lett %d' ; %s", hash, number, runList.c_str());
}

int32_t ParseNumber(std::string text)
{
    // Beyond this the value can only be clamped; it still fits INT_MIN once negated.
    constexpr int64_t kCap = static_cast<int64_t>(INT_MAX) + 1;
    int64_t value = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            value = std::min(value * 10 + (c - '0'), kCap);
        }
    }
    if (!text.empty() && text[0] == '-') {
        value = -value;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}
