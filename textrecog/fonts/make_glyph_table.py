#!/usr/bin/env python3
"""Builds textrecog/GlyphTable.cpp from the digit fonts in textrecog/fonts/.

Each font file holds ASCII-art glyphs, '.' for background and '#' for ink:

    font 2002
    minscore 90
    glyph 1
    ....#.
    ..###.
    ...

Glyphs are listed in table order, each with one background column at both
sides. A line "inherit 2001 from 10" appends the templates of font 2001 from
its 11th on, entry for entry. Lines starting with '#' followed by a space, and
blank lines, are ignored.

The script checks every rule of the table (section layout, sizes, template
shapes, separation of the fonts) and stops with an error before writing
anything when one is broken.

    python3 make_glyph_table.py            check and write GlyphTable.cpp
    python3 make_glyph_table.py --check    check and print statistics only
    python3 make_glyph_table.py --verify   check, and fail when GlyphTable.cpp is
                                           not what the fonts give
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUTPUT = os.path.join(os.path.dirname(HERE), "GlyphTable.cpp")
TABLE_SIZE = 11532

# font id, first entry, last entry, minimum score, characters (None: see DIGIT_COUNTS_2001),
# rows (min, max), columns (min, max), in table order.
SECTIONS = [
    (2002, 0, 545, 90, "1739462058", (12, 12), (6, 12)),
    (2001, 546, 4550, 70, None, (9, 13), (6, 12)),
    (2003, 4551, 8771, 60, None, (9, 15), (6, 14)),
    (2004, 8772, 9355, 90, "2954173806", (12, 12), (7, 12)),
    (2005, 9356, 10443, 90, "32649729384857156010", (11, 12), (5, 11)),
    (2006, 10444, 11531, 90, "30457274150966923818", (11, 12), (5, 11)),
]
DIGIT_COUNTS_2001 = {"0": 7, "2": 7, "3": 7, "4": 7, "6": 7, "7": 7, "8": 7, "1": 8, "5": 8, "9": 8}
TALL_COUNT = 10  # font 2003 differs from 2001 in its first ten templates only
FIRST_2002 = [4, 1, 1, 0, 2, 3, 1, 0, 1, 4, 1, 0] + [3, 2, 1, 0] * 9 + [-1]
# Fonts whose readers accept no glyph of any other font.
SEPARATED = [2002, 2004, 2005, 2006]


class Glyph:
    def __init__(self, char, rows, where):
        self.char = char
        self.rows = rows
        self.where = where

    @property
    def width(self):
        return len(self.rows[0])

    @property
    def height(self):
        return len(self.rows)

    def ink(self):
        return frozenset((x, y) for y, row in enumerate(self.rows)
                         for x, c in enumerate(row) if c == "#")

    def runs(self):
        out = []
        for row in self.rows:
            runs, cur, n = [], ".", 0
            for c in row:
                if c == cur:
                    n += 1
                else:
                    runs.append(n)
                    cur, n = c, 1
            runs.append(n)
            out.append(runs)
        return out

    def entries(self):
        values = []
        for runs in self.runs():
            values += runs + [0]
        values.append(-9999 if self.char == "0" else -int(self.char))
        return values


def fail(message):
    sys.exit("make_glyph_table: " + message)


def read_font(path):
    font_id = minscore = None
    glyphs, inherit = [], None
    current = None
    with open(path) as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n").strip()
            where = "%s:%d" % (os.path.basename(path), number)
            if not line or line.startswith("# ") or line == "#":
                current = None
                continue
            words = line.split()
            if words[0] == "font":
                font_id = int(words[1])
            elif words[0] == "minscore":
                minscore = int(words[1])
            elif words[0] == "glyph":
                if len(words) != 2 or words[1] not in "0123456789" or len(words[1]) != 1:
                    fail("%s: glyph needs one digit" % where)
                current = Glyph(words[1], [], where)
                glyphs.append(current)
            elif words[0] == "inherit":
                inherit = (int(words[1]), int(words[3]))
            elif set(line) <= set(".#"):
                if current is None:
                    fail("%s: pixel row outside a glyph" % where)
                current.rows.append(line)
            else:
                fail("%s: cannot read %r" % (where, line))
    if font_id is None or minscore is None:
        fail("%s: font id or minimum score missing" % path)
    return font_id, minscore, glyphs, inherit


def check_glyph(font_id, g):
    name = "font %d glyph '%s' (%s)" % (font_id, g.char, g.where)
    if not g.rows:
        fail(name + ": no rows")
    if any(len(r) != g.width for r in g.rows):
        fail(name + ": rows of different widths")
    for row in g.rows:
        if row[0] != "." or row[-1] != ".":
            fail(name + ": every row needs background at both ends")
    if "#" not in g.rows[0] or "#" not in g.rows[-1]:
        fail(name + ": top and bottom rows need ink")
    for x in range(1, g.width - 1):
        if all(row[x] == "." for row in g.rows):
            fail(name + ": interior column %d holds no ink" % x)
    for runs in g.runs():
        if len(runs) % 2 != 1 or min(runs) < 1:
            fail(name + ": bad run list %r" % runs)


def score(a, b):
    """Recognition score of glyph a against template b (top-left corners together)."""
    ia, ib = a.ink(), b.ink()
    total = max(len(ia), len(ib))
    if total == 0:
        return 0
    return int(len(ia & ib) / total * 100.0)


def recognise(glyph, templates, minscore):
    best, result = 0, "."
    for t in templates:
        s = score(glyph, t)
        if s >= minscore and s > best:
            best, result = s, t.char
    return result


def main():
    check_only = "--check" in sys.argv[1:]
    verify = "--verify" in sys.argv[1:]
    fonts = {}
    for name in sorted(os.listdir(HERE)):
        if name.startswith("font") and name.endswith(".txt"):
            font_id, minscore, glyphs, inherit = read_font(os.path.join(HERE, name))
            fonts[font_id] = (minscore, glyphs, inherit)
    for font_id, (minscore, glyphs, inherit) in list(fonts.items()):
        if inherit:
            base_id, start = inherit
            fonts[font_id] = (minscore, glyphs + fonts[base_id][1][start:], None)

    table, layout = [], []
    errors = []
    for font_id, first, last, minscore, chars, rows, cols in SECTIONS:
        if font_id not in fonts:
            if not check_only:
                fail("font %d missing" % font_id)
            errors.append("font %d missing" % font_id)
            table += [0] * (last - first + 1)
            continue
        fmin, glyphs, _ = fonts[font_id]
        if fmin != minscore:
            errors.append("font %d: minimum score %d, wants %d" % (font_id, fmin, minscore))
        for g in glyphs:
            check_glyph(font_id, g)
        text = "".join(g.char for g in glyphs)
        if chars is not None and text != chars:
            errors.append("font %d: characters %s, wants %s" % (font_id, text, chars))
        if chars is None:
            counts = {d: text.count(d) for d in "0123456789"}
            if counts != DIGIT_COUNTS_2001:
                errors.append("font %d: digit counts %r" % (font_id, counts))
        heights = [g.height for g in glyphs]
        widths = [g.width for g in glyphs]
        if (min(heights), max(heights)) != rows:
            errors.append("font %d: rows %d-%d, wants %d-%d" % ((font_id, min(heights), max(heights)) + rows))
        if (min(widths), max(widths)) != cols:
            errors.append("font %d: columns %d-%d, wants %d-%d" % ((font_id, min(widths), max(widths)) + cols))
        inks = {}
        for g in glyphs:
            other = inks.setdefault(g.ink(), g)
            if other.char != g.char:
                errors.append("font %d: '%s' (%s) has the ink of '%s' (%s)"
                              % (font_id, g.char, g.where, other.char, other.where))
        start = len(table)
        table += [font_id, minscore, 1]
        for g in glyphs:
            table += g.entries()
        table.append(2000)
        size = len(table) - start
        wanted = last - first + 1
        runs = sum(len(r) for g in glyphs for r in g.runs())
        print("font %d: %d templates, %d entries (wants %d, %+d), %d runs, %d rows"
              % (font_id, len(glyphs), size, wanted, size - wanted, runs, sum(heights)))
        if start != first or size != wanted:
            errors.append("font %d: entries %d-%d, wants %d-%d" % (font_id, start, len(table) - 1, first, last))
        layout.append((font_id, minscore, glyphs))

    fonts_by_id = {f: g for f, _, g in layout}
    if 2001 in fonts_by_id and 2003 in fonts_by_id:
        a, b = fonts_by_id[2001], fonts_by_id[2003]
        if [g.char for g in a] != [g.char for g in b]:
            errors.append("fonts 2001 and 2003: characters differ")
        for i, (ga, gb) in enumerate(zip(a, b)):
            if i < TALL_COUNT:
                if ga.height != 11 or gb.height != 15:
                    errors.append("template %d: heights %d and %d, wants 11 and 15" % (i, ga.height, gb.height))
            elif ga.entries() != gb.entries():
                errors.append("template %d of 2001 and 2003 differ" % i)
    if table[3:3 + len(FIRST_2002)] != FIRST_2002:
        errors.append("the first template of font 2002 is not the agreed '1'")
    if table[52:56] != [1, 8, 1, 0]:
        errors.append("entry 52 starts %r, wants 1, 8, 1, 0" % table[52:56])
    if len(table) != TABLE_SIZE:
        errors.append("table holds %d entries, wants %d" % (len(table), TABLE_SIZE))
    if any(max(r) >= 2000 for g in sum((gl for _, _, gl in layout), []) for r in g.runs()):
        errors.append("a run length could be taken for a section end or a font id")

    # Fonts of different readers stay apart: the strict readers accept no glyph of
    # another font, and no reader takes a glyph of another font for a different digit
    # (2001 and 2003 share most of their templates and are not compared).
    for fb, minscore, templates in layout:
        for fa, _, glyphs in layout:
            if fa == fb or {fa, fb} == {2001, 2003}:
                continue
            for g in glyphs:
                c = recognise(g, templates, minscore)
                if c != "." and (fb in SEPARATED or c != g.char):
                    errors.append("glyph '%s' (%s) of font %d reads as '%s' in font %d"
                                  % (g.char, g.where, fa, c, fb))
        if fb in SEPARATED:
            worst = max(score(g, t) for fa, _, glyphs in layout if fa != fb
                        for g in glyphs for t in templates)
            print("  best score of another font's glyph in font %d: %d" % (fb, worst))

    if errors:
        fail("\n  " + "\n  ".join(errors))
    if check_only:
        print("all checks passed")
        return
    text = cpp_text(layout)
    if verify:
        with open(OUTPUT, newline="") as f:
            if f.read() != text:
                fail("%s is out of date: run make_glyph_table.py" % OUTPUT)
        print(OUTPUT, "is up to date")
        return
    with open(OUTPUT, "w", newline="\n") as f:
        f.write(text)
    print("wrote", OUTPUT)


def cpp_text(layout):
    lines = [
        "// Generated by textrecog/fonts/make_glyph_table.py from textrecog/fonts/font*.txt.",
        "// Do not edit: change the font files and run the script again.",
        "// Each template: one line per pixel row (its run lengths, then 0), then the negative",
        "// character code (-9999 for '0').",
        '#include "textrecog/GlyphTable.h"',
        "",
        "const int32_t g_glyphTable[kGlyphTableSize] = {",
    ]
    for font_id, minscore, glyphs in layout:
        lines.append("    // font %d" % font_id)
        lines.append("    %d, %d, 1," % (font_id, minscore))
        for i, g in enumerate(glyphs):
            lines.append("    // %d: '%s', %d x %d" % (i, g.char, g.width, g.height))
            for runs in g.runs():
                lines.append("    " + " ".join("%d," % v for v in runs + [0]))
            code = -9999 if g.char == "0" else -int(g.char)
            lines.append("    %d," % code)
        lines.append("    2000,")
    lines.append("};")
    return "\n".join(lines) + "\n"


if __name__ == "__main__":
    main()
