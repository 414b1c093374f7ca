#!/usr/bin/env python3
"""Draws the stand-in template bitmaps of the game's screen elements.

Writes resources/art/t<id>.bmp (24-bit, uncompressed, bottom-up rows),
resources/art/README.md, resources/game_art.rc and resources/ArtIds.h.

Everything is drawn procedurally from fixed values: two runs give the same
bytes.  Before anything is written the pictures are checked:

  * size of every id as the detectors and the anchor search expect;
  * no picture can be matched by a flat field of any colour at its tolerance;
  * for every pair of pictures (a picture and itself included) and every
    placement of one over the other drawn on each palette background, the
    exact search finds nothing, except a picture at its own place (a picture
    over itself at its own tolerance; two different pictures at the larger of
    their tolerances, at least 25, and at least 30 between the 11 x 11 anchor
    corners of groups b to e);
  * the resize mark (percent search) is found on its own picture only there;
  * the play-again bar drawn by the recipe passes both proofs, and the
    group a search order finds the drawn edge at its own centre;
  * no pixel uses the colours that the card and board readers look for.

Usage: python3 gen_art.py [--check-only]
"""

import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)
ART = os.path.join(RES, "art")

# ---------------------------------------------------------------------------
# Palette: the plain backgrounds that the stand-in game draws around the
# pictures.  Colours are (red, green, blue).
# ---------------------------------------------------------------------------
PALETTE = [
    ("PAGE", (20, 28, 58), "game backdrop, deep navy"),
    ("PANEL", (44, 70, 120), "side panel behind the prediction buttons, steel blue"),
    ("DIALOG", (216, 222, 236), "between-games dialogs behind the dismiss buttons, light blue-grey"),
    ("BOARD", (28, 44, 36), "called-numbers board, dark green-grey"),
    ("CARD", (255, 255, 255), "card squares and results field (readers' background)"),
    ("BLACK", (0, 0, 0), "score field of the second results layout"),
    ("FRAME", (92, 52, 20), "brown frame around the board"),
    ("GROUND", (24, 26, 34), "dark ground around the faint corners"),
    ("BAR", (255, 214, 40), "body of the yellow play-again bar"),
    ("TEXT", (33, 33, 33), "dark text on the play-again bar (0x212121)"),
    ("ORANGE", (255, 150, 0), "orange patch beside the play-again bar (0x0096FF)"),
]
PAL = {name: rgb for name, rgb, _ in PALETTE}

# Colours the readers of the cards and the board look for (red, green, blue),
# with the tolerance they use.  No picture pixel may fall within it.
READER_COLOURS = [
    ((247, 243, 232), 20, "lit centre 0xE8F3F7"),
    ((196, 190, 187), 15, "grey centre 0xBBBEC4"),
    ((214, 214, 214), 15, "grey centre, alternative art 0xD6D6D6"),
    ((102, 245, 2), 0, "board probe 0x02F566"),
    ((249, 182, 77), 0, "board probe 0x4DB6F9"),
    ((212, 188, 160), 0, "board probe 0xA0BCD4"),
]

# ---------------------------------------------------------------------------
# A 3 x 5 pixel font for labels.
# ---------------------------------------------------------------------------
FONT = {
    "A": (".#.", "#.#", "###", "#.#", "#.#"), "B": ("##.", "#.#", "##.", "#.#", "##."),
    "C": (".##", "#..", "#..", "#..", ".##"), "D": ("##.", "#.#", "#.#", "#.#", "##."),
    "E": ("###", "#..", "##.", "#..", "###"), "F": ("###", "#..", "##.", "#..", "#.."),
    "G": (".##", "#..", "#.#", "#.#", ".##"), "H": ("#.#", "#.#", "###", "#.#", "#.#"),
    "I": ("###", ".#.", ".#.", ".#.", "###"), "J": ("..#", "..#", "..#", "#.#", ".#."),
    "K": ("#.#", "#.#", "##.", "#.#", "#.#"), "L": ("#..", "#..", "#..", "#..", "###"),
    "M": ("#.#", "###", "###", "#.#", "#.#"), "N": ("##.", "#.#", "#.#", "#.#", "#.#"),
    "O": (".#.", "#.#", "#.#", "#.#", ".#."), "P": ("##.", "#.#", "##.", "#..", "#.."),
    "Q": (".#.", "#.#", "#.#", "##.", ".##"), "R": ("##.", "#.#", "##.", "#.#", "#.#"),
    "S": (".##", "#..", ".#.", "..#", "##."), "T": ("###", ".#.", ".#.", ".#.", ".#."),
    "U": ("#.#", "#.#", "#.#", "#.#", "###"), "V": ("#.#", "#.#", "#.#", "#.#", ".#."),
    "W": ("#.#", "#.#", "###", "###", "#.#"), "X": ("#.#", "#.#", ".#.", "#.#", "#.#"),
    "Y": ("#.#", "#.#", ".#.", ".#.", ".#."), "Z": ("###", "..#", ".#.", "#..", "###"),
    "0": ("###", "#.#", "#.#", "#.#", "###"), "1": (".#.", "##.", ".#.", ".#.", "###"),
    "2": ("##.", "..#", ".#.", "#..", "###"), "3": ("##.", "..#", ".#.", "..#", "##."),
    "4": ("#.#", "#.#", "###", "..#", "..#"), "5": ("###", "#..", "##.", "..#", "##."),
    "6": (".##", "#..", "###", "#.#", "###"), "7": ("###", "..#", ".#.", ".#.", ".#."),
    "8": ("###", "#.#", "###", "#.#", "###"), "9": ("###", "#.#", "###", "..#", "##."),
    "-": ("...", "...", "###", "...", "..."), "!": (".#.", ".#.", ".#.", "...", ".#."),
    " ": ("...", "...", "...", "...", "..."),
}


def text_width(s):
    return 4 * len(s) - 1


# ---------------------------------------------------------------------------
# Drawing
# ---------------------------------------------------------------------------
def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


class Img:
    def __init__(self, w, h, c=(0, 0, 0)):
        self.w, self.h = w, h
        self.px = [[c] * w for _ in range(h)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.set(x, y0, c)
            self.set(x, y1, c)
        for y in range(y0, y1 + 1):
            self.set(x0, y, c)
            self.set(x1, y, c)

    def vgrad(self, x0, y0, x1, y1, top, bottom):
        n = max(1, y1 - y0)
        for y in range(y0, y1 + 1):
            c = mix(top, bottom, (y - y0) / n)
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def hgrad(self, x0, y0, x1, y1, left, right):
        n = max(1, x1 - x0)
        for x in range(x0, x1 + 1):
            c = mix(left, right, (x - x0) / n)
            for y in range(y0, y1 + 1):
                self.set(x, y, c)

    def text(self, x, y, s, c):
        for k, ch in enumerate(s):
            g = FONT[ch]
            for gy in range(5):
                for gx in range(3):
                    if g[gy][gx] == "#":
                        self.set(x + 4 * k + gx, y + gy, c)

    def text_centred(self, s, c, y=None, dx=0, shadow=None):
        x = (self.w - text_width(s)) // 2 + dx
        if y is None:
            y = (self.h - 5) // 2
        if shadow is not None:
            self.text(x + 1, y + 1, s, shadow)
        self.text(x, y, s, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def ring(self, cx, cy, r0, r1, c):
        for y in range(self.h):
            for x in range(self.w):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if r0 * r0 <= d < r1 * r1:
                    self.set(x, y, c)

    def line(self, x0, y0, x1, y1, c):
        dx, dy = abs(x1 - x0), -abs(y1 - y0)
        sx = 1 if x0 < x1 else -1
        sy = 1 if y0 < y1 else -1
        err = dx + dy
        while True:
            self.set(x0, y0, c)
            if x0 == x1 and y0 == y1:
                break
            e2 = 2 * err
            if e2 >= dy:
                err += dy
                x0 += sx
            if e2 <= dx:
                err += dx
                y0 += sy

    def pattern(self, x, y, rows, colours):
        for gy, row in enumerate(rows):
            for gx, ch in enumerate(row):
                if ch in colours:
                    self.set(x + gx, y + gy, colours[ch])


def button(w, h, outer, border, top, bottom, ink, label, shadow=None, dx=0, round_corners=True,
           highlight=None):
    """A bordered button with a vertical gradient body and a centred label."""
    im = Img(w, h, outer)
    im.vgrad(1, 1, w - 2, h - 2, top, bottom)
    if highlight is not None:
        for x in range(2, w - 2):
            im.set(x, 1, highlight)
    im.frame(0, 0, w - 1, h - 1, border)
    if round_corners:
        for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
            im.set(x, y, outer)
    im.text_centred(label, ink, dx=dx, shadow=shadow)
    return im


def pill(w, h, outer, body, edge, ink, label, dx=0):
    """Alternative-art button: flat body, darker left and right caps, no frame rows."""
    im = Img(w, h, body)
    for y in range(h):
        im.set(0, y, edge)
        im.set(w - 1, y, edge)
    for x, y in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        im.set(x, y, outer)
    ty = (h - 5) // 2 if h >= 7 else h - 5
    im.text((w - text_width(label)) // 2 + dx, ty, label, ink)
    return im


# ---------------------------------------------------------------------------
# The pictures
# ---------------------------------------------------------------------------
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)


def art_dismiss():
    d = PAL["DIALOG"]
    return {
        204: button(57, 15, d, (24, 92, 40), (110, 200, 100), (40, 140, 56), WHITE, "CONTINUE",
                    shadow=(20, 70, 30)),
        203: button(57, 15, d, (30, 56, 140), (110, 160, 240), (40, 86, 190), WHITE, "NEW GAME",
                    shadow=(20, 40, 100)),
        202: button(59, 17, d, (120, 60, 0), (255, 200, 90), (230, 136, 20), (70, 30, 0), "COLLECT",
                    highlight=(255, 232, 160)),
        183: button(33, 13, d, (110, 20, 20), (240, 110, 96), (176, 40, 40), WHITE, "SKIP",
                    shadow=(90, 10, 10)),
        184: button(33, 13, d, (110, 20, 20), (255, 170, 150), (226, 84, 70), (90, 10, 10), "SKIP"),
        175: button(31, 11, d, (60, 60, 72), (176, 176, 196), (120, 122, 146), (16, 16, 28), "CLOSE"),
        176: button(31, 11, d, (60, 60, 72), (112, 114, 140), (70, 72, 96), WHITE, "CLOSE"),
        173: button(31, 11, PAL["PAGE"], (70, 20, 90), (180, 100, 220), (110, 44, 150), WHITE, "READY"),
        174: button(31, 11, PAL["PAGE"], (10, 80, 80), (70, 200, 190), (20, 120, 120), (0, 40, 40), "WAIT!"),
    }


def close_x(size_w, size_h, ground, disc, ink, square=False, border=None):
    im = Img(size_w, size_h, ground)
    if square:
        im.rect(0, 0, size_w - 1, size_h - 1, disc)
        if border is not None:
            im.frame(0, 0, size_w - 1, size_h - 1, border)
    else:
        im.disc((size_w - 1) / 2, (size_h - 1) / 2, min(size_w, size_h) / 2, disc)
    m = 2
    im.line(m, m, size_w - 1 - m, size_h - 1 - m, ink)
    im.line(size_w - 1 - m, m, m, size_h - 1 - m, ink)
    return im


def art_close():
    p = PAL["PAGE"]
    a = close_x(9, 9, p, (210, 30, 40), WHITE)
    b = close_x(9, 9, p, WHITE, (200, 20, 30), square=True, border=(200, 20, 30))
    b.set(4, 4, (120, 0, 10))
    c = close_x(7, 7, (60, 40, 0), (255, 220, 0), BLACK, square=True)
    c.frame(0, 0, 6, 6, (150, 100, 0))
    c.set(3, 3, (90, 0, 120))
    d = Img(6, 7, (56, 64, 96))
    d.frame(0, 0, 5, 6, (150, 170, 230))
    d.line(1, 1, 4, 5, WHITE)
    d.line(4, 1, 1, 5, WHITE)
    return {186: a, 187: b, 228: c, 229: d}


def art_predict():
    p = PAL["PANEL"]
    normal = {
        198: (43, 9, "61-75", (200, 40, 60), (250, 110, 120), (170, 20, 40)),
        196: (37, 11, "46-60", (200, 110, 10), (255, 190, 80), (200, 110, 0)),
        194: (37, 11, "31-45", (20, 130, 40), (120, 220, 110), (30, 150, 50)),
        192: (35, 11, "16-30", (0, 110, 150), (110, 220, 250), (10, 140, 200)),
        190: (33, 11, "1-15", (90, 40, 150), (190, 140, 250), (110, 60, 190)),
    }
    out = {}
    for tid, (w, h, label, border, top, bottom) in normal.items():
        out[tid] = button(w, h, p, border, top, bottom, WHITE, label, shadow=(10, 10, 30))
    alt = {
        234: (37, 8, "61-75", (255, 170, 180), (150, 0, 40), (60, 0, 20)),
        233: (43, 6, "46-60", (255, 220, 150), (170, 80, 0), (70, 30, 0)),
        232: (40, 8, "31-45", (170, 240, 170), (0, 110, 30), (0, 50, 10)),
        235: (42, 9, "16-30", (160, 230, 255), (0, 90, 150), (0, 30, 70)),
        231: (35, 9, "1-15", (220, 190, 255), (90, 30, 160), (40, 0, 80)),
    }
    for tid, (w, h, label, body, edge, ink) in alt.items():
        out[tid] = pill(w, h, PAL["PAGE"], body, edge, ink, label)
    return out


def art_bingo():
    p = PAL["PAGE"]
    out = {
        # left card: gold with red ink
        169: button(39, 13, p, (120, 60, 0), (255, 214, 70), (236, 150, 0), (190, 20, 20), "BINGO",
                    highlight=(255, 240, 170)),
        170: button(39, 13, p, (150, 20, 0), (255, 120, 60), (210, 50, 10), (255, 255, 120), "BINGO"),
        # middle card: green with white ink
        179: button(33, 11, p, (0, 80, 30), (100, 210, 120), (20, 140, 60), WHITE, "BINGO",
                    round_corners=False),
        180: button(33, 11, p, (0, 80, 30), (180, 255, 150), (90, 210, 60), (0, 60, 20), "BINGO",
                    round_corners=False),
        # right card: magenta with white ink
        181: button(33, 9, p, (100, 0, 70), (240, 90, 200), (170, 20, 130), WHITE, "BINGO"),
        182: button(33, 9, p, (100, 0, 70), (255, 170, 240), (220, 100, 200), (80, 0, 60), "BINGO"),
    }
    alt = {
        217: (26, 9, (255, 60, 60), (120, 0, 0), WHITE),
        218: (23, 7, (255, 200, 200), (160, 0, 0), (120, 0, 0)),
        223: (27, 8, (60, 200, 255), (0, 70, 140), WHITE),
        225: (30, 7, (200, 240, 255), (0, 90, 170), (0, 50, 110)),
        222: (27, 6, (255, 160, 0), (130, 60, 0), (40, 10, 0)),
        224: (24, 6, (255, 230, 120), (150, 90, 0), (110, 40, 0)),
    }
    for tid, (w, h, body, edge, ink) in alt.items():
        out[tid] = pill(w, h, PAL["PAGE"], body, edge, ink, "BINGO")
    return out


STAR = ("....#....", "...###...", "#########", ".#######.", "..#####..", ".###.###.", "##.....##")


def badge(size, ground, disc, ring, star_colour, shape="disc"):
    im = Img(size, size, ground)
    c = (size - 1) / 2
    if shape == "disc":
        im.disc(c, c, size / 2, ring)
        im.disc(c, c, size / 2 - 1.2, disc)
    else:
        im.rect(0, 0, size - 1, size - 1, disc)
        im.frame(0, 0, size - 1, size - 1, ring)
    return im


def art_card_marks():
    p = PAL["PAGE"]
    out = {}
    for tid, disc, ring, star in ((171, (210, 30, 30), (255, 170, 60), (255, 240, 80)),
                                  (177, (20, 150, 60), (170, 255, 120), (255, 255, 255)),
                                  (178, (30, 70, 200), (120, 200, 255), (255, 210, 0))):
        im = badge(11, p, disc, ring, star)
        im.pattern(1, 2, STAR, {"#": star})
        out[tid] = im
    # 9 x 9 tiles with a "B", shared by both arts
    for tid, tile, edge, ink in ((206, (255, 120, 0), (130, 50, 0), BLACK),
                                 (207, (0, 170, 170), (0, 80, 80), WHITE),
                                 (208, (140, 60, 200), (60, 10, 100), (255, 230, 0))):
        im = Img(9, 9, tile)
        im.frame(0, 0, 8, 8, edge)
        im.text(3, 2, "B", ink)
        im.set(1, 1, WHITE)
        out[tid] = im
    # alternative art: diamonds
    for tid, w, h, fill, edge in ((219, 8, 8, (255, 60, 120), (120, 0, 40)),
                                  (220, 8, 8, (60, 255, 160), (0, 110, 60)),
                                  (221, 6, 7, (120, 160, 255), (20, 40, 140))):
        im = Img(w, h, p)
        cx, cy = (w - 1) / 2, (h - 1) / 2
        for y in range(h):
            for x in range(w):
                d = abs(x - cx) / (w / 2) + abs(y - cy) / (h / 2)
                if d <= 1.0:
                    im.set(x, y, fill if d < 0.62 else edge)
        im.set(int(cx), int(cy), WHITE)
        out[tid] = im
    return out


def art_game_marks():
    p = PAL["PAGE"]
    out = {}
    # 96: play triangle on a dark green square; a small cyan-magenta dot
    im = Img(11, 11, (10, 60, 30))
    im.frame(0, 0, 10, 10, (90, 200, 120))
    for y in range(2, 9):
        for x in range(3, 3 + (4 - abs(y - 5)) * 2 // 1):
            if x <= 8:
                im.set(x, y, (230, 255, 200))
    out[185] = im
    im = Img(5, 5, (170, 0, 120))
    im.pattern(0, 0, (".ccc.", "ccwcc", "cwkwc", "ccwcc", ".ccc."),
               {"c": (0, 210, 220), "w": WHITE, "k": (20, 0, 40)})
    out[216] = im
    # 97: end-of-game ribbon strip, chequered flag, and the alternative pair
    im = Img(19, 4, (180, 0, 30))
    seq = "1011001110100011011"
    for x, ch in enumerate(seq):
        im.set(x, 1, WHITE if ch == "1" else (255, 200, 0))
        im.set(x, 2, (255, 200, 0) if ch == "1" else WHITE)
    for x in range(0, 19, 3):
        im.set(x, 0, (90, 0, 10))
    out[210] = im
    im = Img(11, 11, p)
    for x in range(1, 3):
        im.rect(x, 0, x, 10, (140, 90, 40))
    for y in range(0, 6):
        for x in range(3, 11):
            im.set(x, y, BLACK if ((x - 3) // 2 + y // 2) % 2 == 0 else WHITE)
    im.set(2, 10, (200, 150, 90))
    out[211] = im
    im = Img(13, 6, (0, 40, 90))
    im.frame(0, 0, 12, 5, (255, 120, 0))
    im.rect(2, 2, 4, 3, WHITE)
    im.rect(6, 2, 7, 3, (255, 220, 0))
    im.rect(9, 2, 10, 3, (0, 220, 255))
    out[227] = im
    im = Img(8, 10, (240, 240, 255))
    im.frame(0, 0, 7, 9, (60, 0, 90))
    im.rect(2, 2, 5, 4, (220, 0, 60))
    im.rect(2, 6, 5, 7, (0, 90, 200))
    out[226] = im
    # 98: bingo ball, timer square, alternative ball
    im = Img(9, 11, p)
    im.disc(4, 5, 4.6, (0, 120, 230))
    im.rect(1, 4, 7, 6, WHITE)
    im.set(4, 5, (0, 40, 120))
    im.rect(3, 0, 5, 0, (255, 200, 0))
    out[200] = im
    im = Img(9, 9, (250, 240, 200))
    im.frame(0, 0, 8, 8, (120, 60, 20))
    im.line(4, 4, 4, 1, (200, 0, 0))
    im.line(4, 4, 7, 4, (30, 30, 30))
    im.set(4, 4, (200, 0, 0))
    out[205] = im
    im = Img(8, 10, p)
    im.disc(3.5, 5, 4, (230, 40, 150))
    im.rect(1, 4, 6, 5, (255, 255, 150))
    im.set(3, 0, (0, 255, 200))
    out[215] = im
    return out


def art_play_again():
    im = Img(9, 9, PAL["PAGE"])
    im.disc(4, 4, 4.6, (30, 150, 70))
    im.ring(4, 4, 1.6, 3.2, WHITE)
    im.set(4, 1, (30, 150, 70))
    im.set(5, 1, (30, 150, 70))
    im.pattern(5, 0, ("#..", "##.", "#.."), {"#": WHITE})
    return {168: im}


def art_bar_edges():
    outline = (140, 80, 0)
    out = {}
    # 998: 2-pixel orange edge, yellow body, outline top and bottom
    im = Img(7, 23, (255, 214, 40))
    im.vgrad(2, 1, 6, 21, (255, 230, 70), (250, 196, 20))
    im.rect(0, 1, 0, 21, (226, 110, 0))
    im.rect(1, 1, 1, 21, (255, 150, 0))
    for x in range(2, 7):
        im.set(x, 1, (255, 246, 170))
    im.rect(0, 0, 6, 0, outline)
    im.rect(0, 22, 6, 22, outline)
    out[998] = im
    # 997: 1-pixel orange edge on a pale yellow body
    im = Img(6, 25, (255, 240, 150))
    im.vgrad(1, 1, 5, 23, (255, 246, 170), (255, 226, 120))
    im.rect(0, 1, 0, 23, (255, 150, 0))
    im.rect(0, 0, 5, 0, (150, 90, 20))
    im.rect(0, 24, 5, 24, (150, 90, 20))
    im.rect(1, 12, 5, 12, (255, 200, 90))
    out[997] = im
    # 996: 3-pixel orange edge shaded from dark to light
    im = Img(7, 25, (255, 214, 40))
    im.vgrad(3, 1, 6, 23, (255, 222, 60), (245, 190, 10))
    im.rect(0, 1, 0, 23, (200, 90, 0))
    im.rect(1, 1, 1, 23, (255, 150, 0))
    im.rect(2, 1, 2, 23, (255, 176, 30))
    im.rect(0, 0, 6, 0, (110, 56, 0))
    im.rect(0, 24, 6, 24, (110, 56, 0))
    im.rect(3, 23, 6, 23, (210, 150, 0))
    out[996] = im
    return out


def art_anchor_corners():
    out = {}
    # b 172: light golden corner of a brown frame
    im = Img(11, 11, (118, 68, 28))
    im.rect(0, 0, 10, 1, (70, 38, 14))
    im.rect(0, 0, 1, 10, (70, 38, 14))
    im.rect(2, 2, 10, 2, (222, 184, 96))
    im.rect(2, 2, 2, 10, (222, 184, 96))
    im.rect(4, 4, 10, 4, (176, 136, 60))
    im.rect(4, 4, 4, 10, (176, 136, 60))
    im.set(2, 2, (250, 224, 150))
    im.vgrad(5, 5, 10, 10, (130, 76, 32), (104, 58, 22))
    out[172] = im
    # c 214: brighter golden corner, thicker line, wider frame
    im = Img(11, 11, (150, 88, 38))
    im.rect(0, 0, 10, 0, (96, 54, 20))
    im.rect(0, 0, 0, 10, (96, 54, 20))
    im.rect(1, 1, 10, 2, (255, 228, 120))
    im.rect(1, 1, 2, 10, (255, 228, 120))
    im.rect(1, 1, 1, 1, (255, 255, 210))
    im.rect(6, 6, 10, 6, (255, 200, 90))
    im.rect(6, 6, 6, 10, (255, 200, 90))
    im.vgrad(7, 7, 10, 10, (170, 104, 50), (140, 80, 34))
    out[214] = im
    # d 189: faint corner on a dark ground
    im = Img(11, 11, PAL["GROUND"])
    im.rect(3, 3, 10, 3, (72, 78, 100))
    im.rect(3, 3, 3, 10, (72, 78, 100))
    im.rect(5, 5, 10, 5, (46, 50, 64))
    im.rect(5, 5, 5, 10, (46, 50, 64))
    out[189] = im
    # d 209: the same kind of corner crossed by a light diagonal edge
    im = Img(11, 11, PAL["GROUND"])
    im.rect(3, 3, 10, 3, (72, 78, 100))
    im.rect(3, 3, 3, 10, (72, 78, 100))
    for y in range(11):
        for x in range(11):
            if x + y == 12:
                im.set(x, y, (200, 210, 232))
            elif x + y > 12:
                im.set(x, y, (120, 128, 150))
    out[209] = im
    # e 230: faint corner on a dark reddish ground, corner further in
    im = Img(11, 11, (36, 22, 28))
    im.rect(6, 6, 10, 6, (100, 70, 80))
    im.rect(6, 6, 6, 10, (100, 70, 80))
    im.rect(1, 1, 10, 1, (60, 40, 48))
    im.rect(1, 1, 1, 10, (60, 40, 48))
    out[230] = im
    return out


def art_anchor_other():
    out = {}
    # f 167: orange square
    im = Img(9, 9, (150, 64, 8))
    im.vgrad(1, 1, 7, 7, (255, 160, 50), (230, 104, 8))
    im.rect(1, 1, 3, 1, (255, 214, 150))
    im.set(1, 2, (255, 214, 150))
    im.rect(5, 7, 7, 7, (190, 80, 0))
    out[167] = im
    # f 201: pale blue ring on white
    im = Img(17, 17, WHITE)
    im.ring(8, 8, 5.5, 7.6, (150, 196, 240))
    im.ring(8, 8, 5.5, 6.3, (196, 224, 252))
    im.set(8, 8, (110, 160, 220))
    out[201] = im
    # g 212 / 213: green and purple curved edges on light grey
    grey = (222, 222, 240)
    im = Img(17, 17, grey)
    im.ring(17, 17, 11, 15, (60, 170, 80))
    im.ring(17, 17, 0, 6, (140, 70, 176))
    out[212] = im
    im = Img(17, 17, grey)
    im.ring(-1, 17, 11, 15, (140, 70, 176))
    im.ring(-1, 17, 0, 6, (60, 170, 80))
    im.ring(8, -1, 0, 4, (90, 200, 110))
    out[213] = im
    # resize mark 988: white house-shaped home icon on dark blue
    im = Img(23, 23, (14, 36, 104))
    im.vgrad(1, 1, 21, 21, (22, 50, 130), (10, 28, 84))
    im.frame(0, 0, 22, 22, (110, 150, 220))
    for y in range(4, 12):
        half = y - 4
        for x in range(11 - half, 11 + half + 1):
            im.set(x, y, WHITE)
    im.rect(6, 11, 16, 18, WHITE)
    im.rect(10, 14, 12, 18, (14, 36, 104))
    im.rect(15, 4, 16, 8, WHITE)
    im.rect(7, 13, 8, 14, (90, 150, 230))
    out[988] = im
    return out


# ---------------------------------------------------------------------------
# Table: id -> (tolerance, where it is searched, description)
# ---------------------------------------------------------------------------
TABLE = [
    # id, tolerance, use, name, description
    (204, 0, "76", "kArtDismiss76", "green dismiss button labelled CONTINUE in white on the light dialog colour"),
    (203, 0, "77", "kArtDismiss77", "blue dismiss button labelled NEW GAME in white"),
    (202, 0, "78", "kArtDismiss78", "orange dismiss button labelled COLLECT in dark brown, light top edge"),
    (186, 25, "79", "kArtClose79A", "white X on a red disc"),
    (187, 25, "79", "kArtClose79B", "red X in a red-framed white square, dark centre"),
    (228, 25, "79 alt", "kArtClose79AltA", "black X on a yellow square, brown frame, purple centre"),
    (229, 25, "79 alt", "kArtClose79AltB", "white X in a light-blue-framed slate square"),
    (183, 0, "80", "kArtDismiss80A", "red button labelled SKIP in white"),
    (184, 0, "80", "kArtDismiss80B", "light red (hover) button labelled SKIP in dark red"),
    (175, 0, "81", "kArtDismiss81A", "grey-blue button labelled CLOSE in near-black"),
    (176, 0, "81", "kArtDismiss81B", "dark slate (pressed) button labelled CLOSE in white"),
    (168, 10, "82", "kArtPlayAgain82", "white replay arrow on a green disc"),
    (198, 25, "83", "kArtPredict83", "red range button 61-75"),
    (234, 25, "83 alt", "kArtPredict83Alt", "pink pill 61-75 with dark red caps"),
    (196, 25, "84", "kArtPredict84", "orange range button 46-60"),
    (233, 25, "84 alt", "kArtPredict84Alt", "pale orange pill 46-60 with brown caps"),
    (194, 25, "85", "kArtPredict85", "green range button 31-45"),
    (232, 25, "85 alt", "kArtPredict85Alt", "pale green pill 31-45 with dark green caps"),
    (192, 25, "86", "kArtPredict86", "cyan range button 16-30"),
    (235, 25, "86 alt", "kArtPredict86Alt", "pale blue pill 16-30 with dark blue caps"),
    (190, 25, "87", "kArtPredict87", "violet range button 1-15"),
    (231, 25, "87 alt", "kArtPredict87Alt", "lilac pill 1-15 with purple caps"),
    (169, 25, "88", "kArtBingo88A", "gold bingo button BINGO in red, lit"),
    (170, 25, "88", "kArtBingo88B", "orange-red bingo button BINGO in light yellow, flashing"),
    (217, 25, "88 alt", "kArtBingo88AltA", "red pill BINGO in white"),
    (218, 25, "88 alt", "kArtBingo88AltB", "pale red pill BINGO in dark red"),
    (181, 25, "89", "kArtBingo89A", "magenta bingo button BINGO in white, lit"),
    (182, 25, "89", "kArtBingo89B", "pink bingo button BINGO in dark purple, flashing"),
    (222, 25, "89 alt", "kArtBingo89AltA", "orange pill BINGO in dark brown"),
    (224, 25, "89 alt", "kArtBingo89AltB", "pale yellow pill BINGO in brown"),
    (179, 25, "90", "kArtBingo90A", "green bingo button BINGO in white, lit"),
    (180, 25, "90", "kArtBingo90B", "light green bingo button BINGO in dark green, flashing"),
    (223, 25, "90 alt", "kArtBingo90AltA", "sky blue pill BINGO in white"),
    (225, 25, "90 alt", "kArtBingo90AltB", "pale blue pill BINGO in navy"),
    (173, 0, "91", "kArtElement91A", "purple badge labelled READY in white"),
    (174, 0, "91", "kArtElement91B", "teal badge labelled WAIT! in dark teal"),
    (171, 25, "93", "kArtCardMark93", "yellow star on a red disc with an orange rim (left card bingo)"),
    (206, 25, "93", "kArtCardMarkSmall93", "black B on an orange tile (both arts)"),
    (219, 25, "93 alt", "kArtCardMark93Alt", "pink diamond with a white centre"),
    (178, 25, "94", "kArtCardMark94", "yellow star on a blue disc with a light blue rim (right card bingo)"),
    (208, 25, "94", "kArtCardMarkSmall94", "yellow B on a violet tile (both arts)"),
    (221, 25, "94 alt", "kArtCardMark94Alt", "light blue diamond with a white centre"),
    (177, 25, "95", "kArtCardMark95", "white star on a green disc with a light green rim (middle card bingo)"),
    (207, 25, "95", "kArtCardMarkSmall95", "white B on a teal tile (both arts)"),
    (220, 25, "95 alt", "kArtCardMark95Alt", "mint diamond with a white centre"),
    (185, 25, "96", "kArtGameMark96A", "light play triangle on a dark green square"),
    (216, 25, "96", "kArtGameMark96B", "cyan dot with a white cross on magenta"),
    (210, 25, "97", "kArtEndOfGame97A", "red ribbon strip with a white and yellow irregular dash pattern"),
    (211, 25, "97", "kArtEndOfGame97B", "black and white chequered flag on a brown pole"),
    (227, 25, "97 alt", "kArtEndOfGame97AltA", "navy plate in an orange frame with white, yellow, cyan blocks"),
    (226, 25, "97 alt", "kArtEndOfGame97AltB", "white card in a purple frame with red and blue blocks"),
    (200, 25, "98", "kArtGameMark98A", "blue bingo ball with a white band and a yellow top"),
    (205, 25, "98", "kArtGameMark98B", "cream clock face with red and dark hands"),
    (215, 25, "98", "kArtGameMark98C", "pink ball with a pale yellow band and a mint top"),
    (988, 25, "resize mark (15 %)", "kArtResizeMark", "white house-shaped home icon on dark blue"),
    (998, 35, "a / 82", "kArtBarEdge998", "orange left edge of a yellow bar (2-pixel orange edge)"),
    (997, 35, "a / 82", "kArtBarEdge997", "orange left edge of a pale yellow bar (1-pixel orange edge)"),
    (996, 35, "a / 82", "kArtBarEdge996", "orange left edge of a yellow bar (3-pixel shaded orange edge)"),
    (172, 30, "b", "kArtFrameCorner172", "light golden corner of a brown frame"),
    (214, 30, "c", "kArtFrameCornerBright214", "brighter golden corner of a brown frame"),
    (189, 10, "d", "kArtFaintCorner189", "faint corner on a dark ground"),
    (209, 10, "d", "kArtFaintCornerDiagonal209", "faint corner on a dark ground crossed by a light diagonal edge"),
    (230, 10, "e", "kArtFaintCornerAlt230", "faint corner on a dark ground (reddish, corner further in)"),
    (167, 10, "f", "kArtOrangeSquare167", "orange square"),
    (201, 10, "f", "kArtBlueRing201", "pale blue ring on white"),
    (212, 25, "g", "kArtCurvedEdges212", "green and purple curved edges on light grey"),
    (213, 25, "g", "kArtCurvedEdges213", "green and purple curved edges on light grey (mirrored)"),
]

SIZES = {
    167: (9, 9), 168: (9, 9), 169: (39, 13), 170: (39, 13), 171: (11, 11), 172: (11, 11),
    173: (31, 11), 174: (31, 11), 175: (31, 11), 176: (31, 11), 177: (11, 11), 178: (11, 11),
    179: (33, 11), 180: (33, 11), 181: (33, 9), 182: (33, 9), 183: (33, 13), 184: (33, 13),
    185: (11, 11), 186: (9, 9), 187: (9, 9), 189: (11, 11), 190: (33, 11), 192: (35, 11),
    194: (37, 11), 196: (37, 11), 198: (43, 9), 200: (9, 11), 201: (17, 17), 202: (59, 17),
    203: (57, 15), 204: (57, 15), 205: (9, 9), 206: (9, 9), 207: (9, 9), 208: (9, 9),
    209: (11, 11), 210: (19, 4), 211: (11, 11), 212: (17, 17), 213: (17, 17), 214: (11, 11),
    215: (8, 10), 216: (5, 5), 217: (26, 9), 218: (23, 7), 219: (8, 8), 220: (8, 8),
    221: (6, 7), 222: (27, 6), 223: (27, 8), 224: (24, 6), 225: (30, 7), 226: (8, 10),
    227: (13, 6), 228: (7, 7), 229: (6, 7), 230: (11, 11), 231: (35, 9), 232: (40, 8),
    233: (43, 6), 234: (37, 8), 235: (42, 9), 988: (23, 23), 996: (7, 25), 997: (6, 25),
    998: (7, 23),
}


def build_all():
    pics = {}
    for part in (art_dismiss, art_close, art_predict, art_bingo, art_card_marks, art_game_marks,
                 art_play_again, art_bar_edges, art_anchor_corners, art_anchor_other):
        for tid, im in part().items():
            assert tid not in pics, tid
            pics[tid] = im
    return pics


# ---------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------
def ok(a, b, t):
    return abs(a[0] - b[0]) <= t and abs(a[1] - b[1]) <= t and abs(a[2] - b[2]) <= t


class Canvas:
    """A picture drawn on a plain background, with per-channel value bitsets."""

    def __init__(self, im, bg, px, py):
        self.W, self.H = im.w + 2 * px, im.h + 2 * py
        self.ox, self.oy = px, py
        W = self.W
        full = (1 << (W * self.H)) - 1
        rect = 0
        row = (1 << im.w) - 1
        for y in range(im.h):
            rect |= row << ((py + y) * W + px)
        vals = [[0] * 256 for _ in range(3)]
        for y in range(im.h):
            base = (py + y) * W + px
            for x in range(im.w):
                c = im.px[y][x]
                bit = 1 << (base + x)
                for ch in range(3):
                    vals[ch][c[ch]] |= bit
        bgmask = full & ~rect
        for ch in range(3):
            vals[ch][bg[ch]] |= bgmask
        # le[ch][v]: pixels whose channel ch is <= v
        self.le = []
        for ch in range(3):
            acc, cum = 0, []
            for v in range(256):
                acc |= vals[ch][v]
                cum.append(acc)
            self.le.append(cum)
        self.full = full
        self.cache = {}

    def match_mask(self, c, t):
        key = (c, t)
        m = self.cache.get(key)
        if m is None:
            m = self.full
            for ch in range(3):
                hi = self.le[ch][min(255, c[ch] + t)]
                lo = c[ch] - t - 1
                m &= hi if lo < 0 else hi & ~self.le[ch][lo]
            self.cache[key] = m
        return m

    def find_all(self, im, t, order):
        """Top-left corners where every pixel of im matches within t."""
        W = self.W
        m = self.full
        for (x, y) in order:
            m &= self.match_mask(im.px[y][x], t) >> (y * W + x)
            if not m:
                return []
        hits = []
        while m:
            low = m & -m
            p = low.bit_length() - 1
            m ^= low
            x, y = p % W, p // W
            if x <= W - im.w and y <= self.H - im.h:
                hits.append((x, y))
        return hits


def pixel_order(im):
    """Visit the pixels that differ most from the picture's top-left pixel first."""
    ref = im.px[0][0]
    coords = [(x, y) for y in range(im.h) for x in range(im.w)]
    coords.sort(key=lambda p: -max(abs(im.px[p[1]][p[0]][i] - ref[i]) for i in range(3)))
    return coords


# Distinct pictures are told apart at no less than this tolerance, and the
# 11 x 11 anchor corners of groups b to e at no less than the corners' 30.
PAIR_FLOOR = 25
CORNERS = {172, 214, 189, 209, 230}


def pair_tolerance(tid, uid, tol):
    t = max(tol[tid], tol[uid], PAIR_FLOOR)
    if tid in CORNERS and uid in CORNERS:
        t = max(t, 30)
    return t


def check_all(pics, tol):
    errors = []
    ids = sorted(pics)
    # sizes
    for tid in ids:
        if tid not in SIZES:
            errors.append(f"{tid}: no expected size")
        elif (pics[tid].w, pics[tid].h) != SIZES[tid]:
            errors.append(f"{tid}: size {pics[tid].w}x{pics[tid].h}, expected {SIZES[tid]}")
    for tid in SIZES:
        if tid not in pics:
            errors.append(f"{tid}: not drawn")
    # flat fields of any colour: some channel must spread beyond twice the tolerance
    for tid in ids:
        im, t = pics[tid], tol[tid]
        spread = max(max(p[ch] for r in im.px for p in r) - min(p[ch] for r in im.px for p in r)
                     for ch in range(3))
        if spread <= 2 * t:
            errors.append(f"{tid}: a flat field can match it (spread {spread}, tolerance {t})")
    # colours of the readers
    for tid in ids:
        seen = set(p for row in pics[tid].px for p in row)
        for p in sorted(seen):
            for c, t, name in READER_COLOURS:
                if ok(p, c, t):
                    errors.append(f"{tid}: pixel {p} close to the {name}")
    for name, rgb, _ in PALETTE:
        for c, t, rname in READER_COLOURS:
            if ok(rgb, c, t):
                errors.append(f"palette {name} close to the {rname}")
    # pairs over every palette background
    maxw = max(w for w, _ in SIZES.values())
    maxh = max(h for _, h in SIZES.values())
    orders = {tid: pixel_order(pics[tid]) for tid in ids}
    for bgname, bg, _ in PALETTE:
        for uid in ids:
            canvas = Canvas(pics[uid], bg, maxw - 1, maxh - 1)
            for tid in ids:
                t = tol[tid] if tid == uid else pair_tolerance(tid, uid, tol)
                hits = canvas.find_all(pics[tid], t, orders[tid])
                expected = [(canvas.ox, canvas.oy)] if tid == uid else []
                if hits != expected:
                    errors.append(f"{tid} at tolerance {t} over {uid} on {bgname}: hits {hits[:4]}"
                                  f" (picture at {(canvas.ox, canvas.oy)})")
    errors += check_resize_mark(pics)
    errors += check_bar_scenes(pics)
    return errors


def mismatches(im, canvas_px, x0, y0, t, limit):
    n = 0
    for y in range(im.h):
        row = canvas_px[y0 + y]
        for x in range(im.w):
            if not ok(im.px[y][x], row[x0 + x], t):
                n += 1
                if n > limit:
                    return n
    return n


def check_resize_mark(pics):
    """988 is searched with 15 % of its pixels allowed to differ (at most 79 of 529)."""
    errors = []
    im = pics[988]
    limit = int(float(15 / 100.0 * (im.w * im.h)))
    for bgname, bg, _ in PALETTE:
        flat = [[bg] * im.w for _ in range(im.h)]
        if mismatches(im, flat, 0, 0, 25, limit) <= limit:
            errors.append(f"988 matches a flat {bgname} field")
        pad = 6
        canvas = Img(im.w + 2 * pad, im.h + 2 * pad, bg)
        for y in range(im.h):
            for x in range(im.w):
                canvas.px[pad + y][pad + x] = im.px[y][x]
        for y0 in range(0, 2 * pad + 1):
            for x0 in range(0, 2 * pad + 1):
                hit = mismatches(im, canvas.px, x0, y0, 25, limit) <= limit
                if hit != ((x0, y0) == (pad, pad)):
                    errors.append(f"988 on {bgname}: unexpected result at offset {(x0 - pad, y0 - pad)}")
    # the other pictures: none may pass the percent search over a flat palette field
    for tid, other in pics.items():
        if tid == 988 or other.w < im.w or other.h < im.h:
            continue
        errors.append(f"{tid} is large enough to hold 988: extend the check")
    return errors


# ---------------------------------------------------------------------------
# The play-again bar recipe (also the group a anchor), relative to the hit
# centre (x, y) of the drawn edge picture.
# ---------------------------------------------------------------------------
BAR_RIGHT = 160          # the bar's body runs to x + 160
TEXT_BOX = (40, -3, 120, 3)  # dark text block (0x212121) inside the bar
ORANGE_BELOW = (20, 15, 30, 22)  # orange patch under the bar
ORANGE_ABOVE = (20, -22, 30, -15)  # alternative: orange patch over the bar


def draw_bar_scene(pics, tid, bg, orange_rect, dark):
    """Draws the bar in a 299 x 153 field (the wide region of position 82)."""
    scene = Img(299, 153, bg)
    im = pics[tid]
    x, y = 82, 66                       # hit centre: the anchor of the wide region
    left, top = x - im.w // 2, y - im.h // 2
    for r in range(im.h):
        for c in range(im.w):
            scene.px[top + r][left + c] = im.px[r][c]
    # continue the bar: every row repeats the picture's rightmost column
    for r in range(im.h):
        col = im.px[r][im.w - 1]
        for c in range(left + im.w, x + BAR_RIGHT + 1):
            scene.px[top + r][c] = col
    l, t, rr, b = TEXT_BOX
    scene.rect(x + l, y + t, x + rr, y + b, dark)
    l, t, rr, b = orange_rect
    scene.rect(x + l, y + t, x + rr, y + b, PAL["ORANGE"])
    return scene, (x, y)


def find_first(scene, im, t):
    for y0 in range(scene.h - im.h + 1):
        for x0 in range(scene.w - im.w + 1):
            good = True
            for r in range(im.h):
                srow, irow = scene.px[y0 + r], im.px[r]
                for c in range(im.w):
                    if not ok(irow[c], srow[x0 + c], t):
                        good = False
                        break
                if not good:
                    break
            if good:
                return (x0 + im.w // 2, y0 + im.h // 2)
    return None


def count_colour(scene, colour, rect, t):
    l, tp, r, b = rect
    n = 0
    for y in range(max(0, tp), min(scene.h - 1, b) + 1):
        for x in range(max(0, l), min(scene.w - 1, r) + 1):
            if ok(scene.px[y][x], colour, t):
                n += 1
    return n


def proofs_pass(scene, hx, hy):
    dark_rect = (hx + 35, hy - 8, hx + 140, hy + 10)
    dark = (count_colour(scene, (33, 33, 33), dark_rect, 5) >= 50
            or count_colour(scene, (0, 0, 0), dark_rect, 5) >= 50)
    orange = (count_colour(scene, PAL["ORANGE"], (hx + 20, hy + 12, hx + 30, hy + 28), 35) >= 10
              or count_colour(scene, PAL["ORANGE"], (hx + 20, hy - 23, hx + 30, hy - 7), 35) >= 10)
    return dark and orange


def check_bar_scenes(pics):
    errors = []
    for tid in (998, 997, 996):
        for orange_rect in (ORANGE_BELOW, ORANGE_ABOVE):
            for dark in ((33, 33, 33), (0, 0, 0)):
                for bgname in ("PAGE", "PANEL", "DIALOG", "CARD"):
                    scene, centre = draw_bar_scene(pics, tid, PAL[bgname], orange_rect, dark)
                    hit = None
                    for sid in (998, 997, 996):
                        hit = find_first(scene, pics[sid], 35)
                        if hit is not None:
                            if sid != tid:
                                errors.append(f"bar {tid}: {sid} found first at {hit}")
                            break
                    if hit != centre:
                        errors.append(f"bar {tid} on {bgname}: hit {hit}, drawn at {centre}")
                    elif not proofs_pass(scene, *hit):
                        errors.append(f"bar {tid} on {bgname}: proofs fail")
        # without the orange patch the proofs must fail
        scene, centre = draw_bar_scene(pics, tid, PAL["PAGE"], (0, 0, -1, -1), (33, 33, 33))
        if proofs_pass(scene, *centre):
            errors.append(f"bar {tid}: proofs pass without the orange patch")
    return errors


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------
def bmp_bytes(im):
    stride = (im.w * 3 + 3) & ~3
    data = bytearray()
    for y in range(im.h - 1, -1, -1):
        row = bytearray()
        for x in range(im.w):
            r, g, b = im.px[y][x]
            row += bytes((b, g, r))
        row += b"\0" * (stride - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    info = struct.pack("<IiiHHIIiiII", 40, im.w, im.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    return header + info + bytes(data)


def write_if_changed(path, data):
    if isinstance(data, str):
        data = data.encode()
    if os.path.exists(path):
        with open(path, "rb") as f:
            if f.read() == data:
                return
    with open(path, "wb") as f:
        f.write(data)


def hexref(rgb):
    r, g, b = rgb
    return f"0x{b:02X}{g:02X}{r:02X}"


def offset_text(axis, d):
    if d == 0:
        return axis
    return f"{axis} + {d}" if d > 0 else f"{axis} − {-d}"


def rect_text(r):
    l, t, rr, b = r
    return (f"({offset_text('x', l)}, {offset_text('y', t)}, "
            f"{offset_text('x', rr)}, {offset_text('y', b)})")


def readme_text():
    lines = [
        "# Stand-in art of the game's screen elements",
        "",
        "Generated by `resources/tools/gen_art.py` (python3, standard library only); do not edit",
        "the pictures by hand: change the script and run it again. The script checks the pictures",
        "before it writes anything and stops with a list of faults when a check fails:",
        "",
        "- every id has the size that its detector or anchor group expects;",
        "- no picture can be matched by a flat field of any colour at its tolerance;",
        "- for every pair of pictures and every placement of one over the other, drawn on each",
        "  palette background (partial overlaps included), the exact search finds nothing; the",
        "  pair is compared at the larger of the two tolerances and never below 25 (30 between the",
        "  anchor corners 172, 214, 189, 209, 230); a picture over itself is found only at its own",
        "  place at its own tolerance, so a hit centre is never off by a pixel;",
        "- the resize mark's 15 % search matches no flat palette field and only its own place;",
        "- the play-again bar drawn by the recipe below passes both proofs;",
        "- no pixel comes near the colours the card and board readers look for.",
        "",
        "Every file is `art/t<id>.bmp`: 24 bits per pixel, uncompressed, rows bottom-up.",
        "Colours below are written as (red, green, blue) and as colour references 0xBBGGRR.",
        "",
        "## Pictures",
        "",
        "| id | size | searched by | tolerance | picture |",
        "|---|---|---|---|---|",
    ]
    for tid, t, use, _, desc in TABLE:
        w, h = SIZES[tid]
        lines.append(f"| {tid} | {w} × {h} | {use} | {t} | {desc} |")
    lines += [
        "",
        "Tolerance-0 pictures (204, 203, 202, 183, 184, 175, 176, 173, 174) must be drawn by the",
        "stand-in game pixel for pixel (blit the bitmap itself).",
        "",
        "## Palette",
        "",
        "Plain backgrounds the stand-in game draws with. No picture matches a flat field of any",
        "colour at its tolerance, nor any placement over another picture drawn on one of these.",
        "",
        "| name | RGB | colour reference | use |",
        "|---|---|---|---|",
    ]
    for name, rgb, use in PALETTE:
        lines.append(f"| {name} | {rgb} | {hexref(rgb)} | {use} |")
    lines += [
        "",
        "No picture pixel comes within the readers' tolerance of the card centre colours",
        "(0xE8F3F7 within 20, 0xBBBEC4 and 0xD6D6D6 within 15) or equals a board probe colour",
        "(0x02F566, 0x4DB6F9, 0xA0BCD4). Keep the lit colour 0xE8F3F7 and the grey centre",
        "colours out of large areas near the cards; the card squares themselves are CARD white.",
        "Draw pictures 173/174 (position 91) in the upper rows of region 91 (above ay + 90) so",
        "that they stay clear of the first card row's read boxes.",
        "",
        "## Play-again bar and group a anchor (998, 997, 996)",
        "",
        "Let (x, y) be the hit centre of the edge picture: its top-left pixel is at",
        "(x − w / 2, y − h / 2) with integer halves (998: (x − 3, y − 11); 997: (x − 3, y − 12);",
        "996: (x − 3, y − 12)). Draw, in this order:",
        "",
        "1. the picture itself, pixel for pixel;",
        f"2. the bar's body: every row of the picture continues to the right with the colour of the",
        f"   picture's rightmost pixel in that row, up to and including x + {BAR_RIGHT};",
        f"3. dark text in RGB (33, 33, 33) = 0x212121 (or black) inside the bar: the block",
        f"   {rect_text(TEXT_BOX)} is what the check uses",
        "   (any text with at least 50 such pixels in (x + 35, y − 8, x + 140, y + 10) will do);",
        f"4. an orange patch RGB (255, 150, 0) = 0x0096FF below the bar: {rect_text(ORANGE_BELOW)},",
        f"   or above it: {rect_text(ORANGE_ABOVE)}",
        "   (at least 10 orange pixels in (x + 20, y + 12, x + 30, y + 28) or in",
        "   (x + 20, y − 23, x + 30, y − 7)). The patch stays clear of the bar's rows.",
        "",
        "Drawn this way on PAGE, PANEL, DIALOG or CARD, the search 998, 997, 996 at tolerance 35",
        "finds the drawn picture first and at its own centre, and both proofs pass; without the",
        "orange patch they fail. For position 82 the edge picture must lie wholly inside",
        "(ax − 82, ay − 66, ax + 216, ay + 86); as the group a anchor the hit is the anchor point.",
        "",
        "## Other anchors",
        "",
        "Groups b to e (172, 214, 189, 209, 230) are 11 × 11 corners; the anchor is the hit",
        "centre + (5, 145), so draw the corner's top-left pixel at (ax − 10, ay − 150).",
        "Groups f and g (167, 201, 212, 213): the anchor is the hit centre, so the picture's",
        "top-left pixel goes to (ax − w / 2, ay − h / 2). The resize mark 988 goes in the",
        "window's right-hand 56 columns between y = 70 and y = 375.",
        "",
    ]
    return "\n".join(lines)


def rc_text():
    lines = ["// Template bitmaps of the game's screen elements (generated by tools/gen_art.py).", ""]
    for tid in sorted(SIZES):
        lines.append(f'{tid} BITMAP "art/t{tid}.bmp"')
    return "\n".join(lines) + "\n"


def ids_header():
    lines = [
        "#pragma once",
        "",
        "// Resource ids of the template bitmaps of the game's screen elements",
        "// (generated by tools/gen_art.py, listed in art/README.md).",
        "",
    ]
    for tid, _, use, name, desc in TABLE:
        w, h = SIZES[tid]
        lines.append(f"constexpr int {name} = {tid};  // {w} x {h}, {desc}")
    return "\n".join(lines) + "\n"


def main():
    pics = build_all()
    tol = {tid: t for tid, t, _, _, _ in TABLE}
    table_ids = set(tol)
    if table_ids != set(SIZES) or len(TABLE) != len(table_ids):
        print("the description table and the size table disagree:", sorted(table_ids ^ set(SIZES)))
        return 1
    errors = check_all(pics, tol)
    if errors:
        print(f"{len(errors)} check(s) failed:")
        for e in errors:
            print("  " + e)
        return 1
    print(f"{len(pics)} pictures checked")
    if "--check-only" in sys.argv:
        return 0
    os.makedirs(ART, exist_ok=True)
    for tid, im in pics.items():
        write_if_changed(os.path.join(ART, f"t{tid}.bmp"), bmp_bytes(im))
    write_if_changed(os.path.join(ART, "README.md"), readme_text())
    write_if_changed(os.path.join(RES, "game_art.rc"), rc_text())
    write_if_changed(os.path.join(RES, "ArtIds.h"), ids_header())
    print(f"written to {ART}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
