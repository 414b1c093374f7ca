#include "game/ShotTextReader.h"

#include "textrecog/TextRecog.h"

std::string ReadShotText(const GameShot& shot, RECT area, int fontId, COLORREF ink,
                         COLORREF background, int tolerance, int gap, bool trim)
{
    GlyphMask picture;
    if (!CanReadTextArea(area, ink, background) ||
        !shot.InkMask(area, ink, tolerance, picture)) {
        return std::string();
    }
    return ReadTextFromMask(picture, fontId, ink, background, false, tolerance, gap, trim);
}
