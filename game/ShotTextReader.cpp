#include "game/ShotTextReader.h"

#include "screen/CaptureMath.h"
#include "screen/PixelSearch.h"
#include "textrecog/BitmapMask.h"
#include "textrecog/GlyphCutting.h"
#include "textrecog/GlyphRecognition.h"

std::string ReadShotText(const GameShot& shot, RECT area, int fontId, COLORREF ink,
                         COLORREF background, int tolerance, int gap, bool trim)
{
    std::string text;
    if (InclusiveWidth(area) <= 0 || InclusiveHeight(area) <= 0) {
        return text;
    }
    // Ink and background of one colour: ink all over, no glyph can be cut.
    if ((ink & 0xFFFFFF) == (background & 0xFFFFFF)) {
        return text;
    }
    GlyphMask picture;
    if (!shot.InkMask(area, ink, tolerance, picture)) {
        return text;
    }

    CutOptions options;
    options.gap = gap;
    options.trim = trim;
    options.backgroundCountsAsInk = ColoursWithin(background, ink, g_colourTolerance);
    options.trimMatchesNothing = g_colourTolerance < 0;

    GlyphSection section;
    const bool known = FindGlyphSection(fontId, section);
    for (const GlyphCut& cut : CutGlyphs(picture, options)) {
        GlyphRuns runs;
        if (cut.HasRows()) {
            runs = BuildGlyphRuns(picture, cut.start, cut.top, cut.end + 1, cut.bottom + 1);
        }
        text += known ? MatchGlyph(runs, section, false).character : '.';
    }
    return text;
}
