/*
 * Rebuilds pixel masks from glyph-table templates, lays digit templates side by side in one mask,
 * and paints a mask onto a device context. RenderText reads a font section through
 * GlyphTemplateReader, turns each chosen template into a mask with TemplateMask, and copies these
 * into one output mask. PaintGlyphMask does not use the table; it needs only a mask and a device
 * context.
 */
#include "textrecog/GlyphRender.h"

#include "textrecog/GlyphTable.h"

#include <algorithm>
#include <vector>

GlyphMask TemplateMask(std::span<const int32_t> templateRows)
{
    // Width from the first row, height from the row ends.
    int width = 0;
    int height = 0;
    bool firstRow = true;
    for (const int32_t v : templateRows) {
        // Only the first row is measured. A later run that reaches past this width is dropped by
        // GlyphMask::Set, which ignores pixels outside the mask.
        if (v > 0 && firstRow) {
            width += v;
        } else if (v == 0) {
            ++height;
            firstRow = false;
        } else if (v < 0) {
            break;
        }
    }
    GlyphMask mask = BlankGlyphMask(width, height);
    int x = 0;
    int y = 0;
    bool ink = false;
    for (const int32_t v : templateRows) {
        if (v < 0) {
            break;
        }
        if (v == 0) {
            ++y;
            x = 0;
            // Each row starts again at column 0 with background, matching the table's
            // background-first order.
            ink = false;
            continue;
        }
        if (ink) {
            for (int i = 0; i < v; ++i) {
                mask.Set(x + i, y, true);
            }
        }
        x += v;
        // Example: the row 1, 2, 1, 0 sets columns 1 and 2 of its row in a 4-wide mask.
        ink = !ink;
    }
    return mask;
}

GlyphMask RenderText(int fontId, const std::string& digits, int shape)
{
    GlyphSection section;
    if (!FindGlyphSection(fontId, section)) {
        return GlyphMask();
    }
    std::vector<GlyphTemplate> templates;
    {
        // The reader stops at the section's end or at the first malformed template. Templates
        // after that point are never collected.
        GlyphTemplateReader reader(section.templates);
        GlyphTemplate t;
        while (reader.Next(t)) {
            templates.push_back(t);
        }
    }
    std::vector<GlyphMask> glyphs;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            continue;
        }
        std::vector<const GlyphTemplate*> shapes;
        for (const GlyphTemplate& t : templates) {
            if (t.character == c) {
                // These pointers point into `templates`, which is not changed after this point, so
                // they stay valid.
                shapes.push_back(&t);
            }
        }
        if (shapes.empty()) {
            continue;
        }
        const int count = static_cast<int>(shapes.size());
        // The double modulo keeps a negative shape in range. Example: shape -1 with 3 templates
        // picks index 2.
        const int pick = ((shape % count) + count) % count;
        glyphs.push_back(TemplateMask(shapes[static_cast<size_t>(pick)]->runs));
    }
    if (glyphs.empty()) {
        return GlyphMask();
    }
    // Neighbouring glyphs overlap by one column: one glyph's right background column is the next
    // one's left. Example: widths 5 and 6 give 1 + 4 + 5 = 10 columns.
    int width = 1;
    int height = 0;
    for (const GlyphMask& g : glyphs) {
        width += g.width - 1;
        height = std::max(height, g.height);
    }
    GlyphMask out = BlankGlyphMask(width, height);
    int left = 0;
    for (const GlyphMask& g : glyphs) {
        // Shorter glyphs are pushed down so that all bottom rows line up.
        const int top = height - g.height;
        for (int y = 0; y < g.height; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (g.At(x, y)) {
                    out.Set(left + x, top + y, true);
                }
            }
        }
        left += g.width - 1;
    }
    return out;
}

void PaintGlyphMask(HDC dc, int x, int y, const GlyphMask& mask, COLORREF ink)
{
    if (dc == nullptr) {
        return;
    }
    HBRUSH brush = CreateSolidBrush(ink);
    if (brush == nullptr) {
        return;
    }
    // One rectangle per horizontal ink run.
    for (int row = 0; row < mask.height; ++row) {
        int col = 0;
        while (col < mask.width) {
            if (!mask.At(col, row)) {
                ++col;
                continue;
            }
            const int begin = col;
            while (col < mask.width && mask.At(col, row)) {
                ++col;
            }
            // FillRect excludes a RECT's right and bottom edges. So `col`, the first non-ink
            // column, and row + 1 close the run.
            const RECT run{x + begin, y + row, x + col, y + row + 1};
            FillRect(dc, &run, brush);
        }
    }
    // The brush is only passed to FillRect and never selected into the dc, so it can be deleted
    // here.
    DeleteObject(brush);
}
