// The text reader: reads one short line of digits out of a rectangle of the game
// window. It crops the rectangle from the game window's screenshot, turns it into
// ink and background, cuts it column by column into glyphs, trims each to its
// inked rows and recognises each against one font of the glyph template table.
// Every glyph that is not recognised reads as '.'.
#pragma once

#include <windows.h>

#include "textrecog/GlyphMask.h"

#include <cstdint>
#include <string>
#include <vector>

class TextRecog {
public:
    TextRecog() = default;
    virtual ~TextRecog() = default;

    // The window read from, the game area's anchor point (held for the owner; the
    // reading does not use it) and the font id (2001 to 2006).
    void SetParams(HWND window, int anchorX, int anchorY, int fontId);

    // Reads the inclusive rectangle `area` of the window: ink is every pixel within
    // `tol` of `ink` in each channel, background the rest. `gap` is the column step
    // after each glyph (1: the ink-free column that ends a glyph may begin the
    // next); `trim` cuts each glyph to its inked rows (the area's last row is not
    // searched). In learning mode every glyph that is not recognised is stored as a
    // BMP file and its run list logged. An unknown font id, or a reader used
    // before SetParams, reads every glyph as '.'.
    std::string ReadText(RECT area, COLORREF ink, COLORREF background, bool learn, int tol, int gap,
                         bool trim);

    // Column searches on a two-colour picture of the size of `area`: a column holds
    // ink when one of its pixels equals `ink` exactly. FindGlyphStart returns the
    // ink-free column just left of the next glyph at or after `from` (after first
    // skipping to an ink-free column); FindGlyphEnd the first ink-free column at or
    // after `from`. Both return -1 when the columns run out.
    static int FindGlyphStart(HBITMAP picture, RECT area, int from, COLORREF ink);
    static int FindGlyphEnd(HBITMAP picture, RECT area, int from, COLORREF ink);

    // The character of one cut glyph in this reader's font, or '.'. A pixel is
    // background when it equals `background` exactly and ink otherwise; `ink` and
    // `tol` take no part. In learning mode only a perfect match (100) is accepted.
    char RecogniseGlyph(HBITMAP glyph, COLORREF ink, COLORREF background, int tol, bool learn) const;

    // Learning mode: stores the glyph as "<prefix><count>.bmp" (once per run for
    // each distinct glyph) and logs its run list. Only the glyph, the background
    // colour and the prefix are used.
    static void DumpUnknownGlyph(HBITMAP glyph, COLORREF ink, COLORREF background, int tol,
                                 std::string prefix);

    HWND Window() const { return m_window; }
    int AnchorX() const { return m_anchorX; }
    int AnchorY() const { return m_anchorY; }
    int FontId() const { return m_fontId; }

private:
    HWND m_window = nullptr;
    int32_t m_anchorX = 0;
    int32_t m_anchorY = 0;
    int32_t m_fontId = 0;
};

// Whether ReadText can find any text in `area`: the inclusive rectangle has
// pixels, and ink and background are two colours.
bool CanReadTextArea(RECT area, COLORREF ink, COLORREF background);

// ReadText's cutting, trimming and recognition (in font `fontId`) on a two-colour
// picture already made of the area: the text reader on the screen and the game's
// reader on its screenshot in memory both read through this. `ink` and
// `background` colour the glyphs stored in learning mode.
std::string ReadTextFromMask(const GlyphMask& picture, int fontId, COLORREF ink,
                             COLORREF background, bool learn, int tol, int gap, bool trim);

// The decimal digits of the text as a number, every other character skipped; a
// text that starts with '-' gives the negated value. Clamped to the int range.
int32_t ParseNumber(std::string text);

// Learning mode: the number of the last glyph file stored, and the pixel hashes
// of the glyphs stored in this run.
extern int32_t g_glyphDumpCount;
extern std::vector<uint32_t> g_learnedGlyphCrcs;
