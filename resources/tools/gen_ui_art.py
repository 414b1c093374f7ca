#!/usr/bin/env python3
"""Draws the program's own pictures: the main window's skin, its button faces,
the hint marker and the icons.

Writes resources/ui/*.bmp (24-bit, uncompressed, bottom-up rows),
resources/ui/*.ico (24-bit images with transparency masks),
resources/ui/README.md and resources/app_art.rc.  The ids come from
resources/AppIds.h; the script stops when a name or number there differs
from its own table.

Everything is drawn from fixed values: two runs give the same bytes.  Before
anything is written the pictures are checked:

  * every id and every size;
  * the skin: the button slots are plain socket colour exactly where the
    skinned dialog puts the buttons; the bands under the status lines are one
    plain colour over every line's rectangle, with enough contrast for the
    line's text colour; the well under the status display is plain where its
    pictures go; the collapsed window (rows 232 on) cuts no panel in half;
  * the faces: label and icon inside the button body with a margin; the
    corners outside the body in socket colour, so a face blends into its slot;
    the faces of one button (all states, both labels) pairwise different;
  * the marker: no pure white (its transparent colour) in its visible part,
    a visible centre pixel, white all round its border;
  * the icons: sizes, and a mask that hides the corners and shows the centre.

Usage: python3 gen_ui_art.py [--check-only | --verify] [--preview out.png]
  --verify: write nothing; fail when a file on disk differs from what the
  script draws (a picture edited by hand, or the script changed and not run).
"""

import os
import re
import struct
import sys
import zlib

import gen_art
from gen_art import Img, mix

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)
UI = os.path.join(RES, "ui")
IDS_HEADER = os.path.join(RES, "AppIds.h")

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)

# ---------------------------------------------------------------------------
# Where the skinned dialog puts things, in client pixels of the 227 x 328 skin
# ---------------------------------------------------------------------------
SKIN_W, SKIN_H = 227, 328
FACE_W, FACE_H = 87, 38
MARKER_SIZE = 23
COLLAPSE_ROW = 232            # the collapsed window shows skin rows 232 to 327
DISPLAY = (8, 11, 220, 180)   # status display: left, top, width, height
THUMBNAIL = (1, 6, 210, 160)  # cards thumbnail inside the display: left, top, max width, height

# Button slots: control id name, left, top (the dialog moves the buttons there).
SLOTS = [
    ("IDC_SHOW_HINT", 13, 227),
    ("IDC_PLAY_HINT", 13, 265),
    ("IDC_AUTOPLAY", 127, 227),
    ("IDC_COLLAPSE", 127, 265),
]

STATUS_ORANGE = (227, 165, 42)


def status_rects(w, h):
    """The six status-line rectangles (left, top, right, bottom; right and
    bottom excluded) for a client area of w x h, and each line's text colour."""
    return [
        ((9, h - 19, w - 75, h - 2), STATUS_ORANGE),
        ((w - 59, h - 19, w, h - 4), STATUS_ORANGE),
        ((w - 218, h - 134, w - 116, h - 121), BLACK),
        ((w - 105, h - 134, w - 5, h - 121), BLACK),
        ((w - 218, h - 121, w - 116, h - 106), BLACK),
        ((w - 105, h - 121, w - 5, h - 106), BLACK),
    ]


# ---------------------------------------------------------------------------
# Colours of the skin (red, green, blue)
# ---------------------------------------------------------------------------
BODY_TOP = (58, 64, 78)        # window body, vertical gradient
BODY_BOTTOM = (44, 49, 60)
ACCENT = STATUS_ORANGE         # thin line along the top edge
ACCENT_SHADE = (170, 118, 26)
OUTLINE = (24, 27, 34)         # outline of the well, the band and the button trays
LIGHT = (226, 231, 238)        # well under the display and band under lines 2-5
LIGHT_SHADE = (198, 205, 216)  # inner shadow of the well, divider of the band
SOCKET = (26, 29, 37)          # button slots and the corners of every face
STATUS_BAR = (20, 22, 29)      # bottom strip under lines 0-1
STATUS_EDGE = (31, 35, 44)     # top edge of the bottom strip
STATUS_DIVIDER = (60, 66, 80)  # between line 0 and line 1

# Panels (inclusive rectangles: left, top, right, bottom)
WELL_FRAME = (4, 6, 222, 189)      # outline; plain LIGHT inside (with a shadow line)
BAND_FRAME = (4, 193, 222, 223)    # outline; plain LIGHT inside
BAND_DIVIDER_X = 116               # between the left and right columns of lines 2-5
STATUS_BAR_TOP = 307               # edge row; plain STATUS_BAR from 308 down
STATUS_DIVIDER_X = 160             # between line 0 and line 1
ACCENT_ROWS = (0, 1)


def slot_rect(left, top):
    return (left, top, left + FACE_W - 1, top + FACE_H - 1)


def draw_skin():
    im = Img(SKIN_W, SKIN_H, BODY_TOP)
    im.vgrad(0, 0, SKIN_W - 1, SKIN_H - 1, BODY_TOP, BODY_BOTTOM)
    # A thin accent along the top, under the menu bar.
    im.rect(0, ACCENT_ROWS[0], SKIN_W - 1, ACCENT_ROWS[0], ACCENT)
    im.rect(0, ACCENT_ROWS[1], SKIN_W - 1, ACCENT_ROWS[1], ACCENT_SHADE)

    # The well behind the status display: light, so that the white of the card
    # pictures (drawn transparent) reads as paper and dark digits stay legible.
    panel(im, WELL_FRAME, LIGHT)
    x0, y0, x1, y1 = WELL_FRAME
    im.rect(x0 + 1, y0 + 1, x1 - 1, y0 + 1, LIGHT_SHADE)   # inner shadow, top
    im.rect(x0 + 1, y0 + 1, x0 + 1, y1 - 1, LIGHT_SHADE)   # inner shadow, left

    # The band under status lines 2-5 (black text), split into two columns.
    panel(im, BAND_FRAME, LIGHT)
    band_top, band_bottom = BAND_FRAME[1], BAND_FRAME[3]
    im.rect(BAND_DIVIDER_X, band_top + 4, BAND_DIVIDER_X, band_bottom - 4, LIGHT_SHADE)

    # Two trays of two slots each; the buttons sit in the slots.
    for left, top in ((13, 227), (127, 227)):
        tray = (left - 1, top - 1, left + FACE_W, top + 2 * FACE_H)
        im.frame(*tray, OUTLINE)
    for _, left, top in SLOTS:
        im.rect(*slot_rect(left, top), SOCKET)

    # The bottom strip under status lines 0-1 (orange text).
    im.rect(0, STATUS_BAR_TOP, SKIN_W - 1, STATUS_BAR_TOP, STATUS_EDGE)
    im.rect(0, STATUS_BAR_TOP + 1, SKIN_W - 1, SKIN_H - 1, STATUS_BAR)
    im.rect(STATUS_DIVIDER_X, STATUS_BAR_TOP + 4, STATUS_DIVIDER_X, SKIN_H - 5, STATUS_DIVIDER)
    return im


def panel(im, rect, fill):
    """An outlined panel with its corner pixels cut, so it looks rounded."""
    x0, y0, x1, y1 = rect
    im.rect(x0, y0, x1, y1, fill)
    im.frame(x0, y0, x1, y1, OUTLINE)
    for x, y in ((x0, y0), (x1, y0), (x0, y1), (x1, y1)):
        im.set(x, y, body_at(y))


def body_at(y):
    return mix(BODY_TOP, BODY_BOTTOM, y / (SKIN_H - 1))


# ---------------------------------------------------------------------------
# A small proportional font for the button labels: capitals 8 pixels high,
# lower case 6, descenders 2 (rows 8 and 9).
# ---------------------------------------------------------------------------
def glyph(*rows):
    rows = list(rows)
    width = max(len(r) for r in rows)
    return [r.ljust(width, ".") for r in rows]


def lower(*rows):
    """A lower-case glyph: six rows of x-height, optionally two of descender."""
    blank = "." * len(rows[0])
    body = list(rows[:6])
    tail = list(rows[6:]) + [blank] * (2 - len(rows[6:]))
    return glyph(blank, blank, *body, *tail)


def upper(*rows):
    blank = "." * len(rows[0])
    return glyph(*rows, blank, blank)


LABEL_FONT = {
    "A": upper("..#..", ".#.#.", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"),
    "C": upper(".###.", "#...#", "#....", "#....", "#....", "#....", "#...#", ".###."),
    "E": upper("#####", "#....", "#....", "####.", "#....", "#....", "#....", "#####"),
    "H": upper("#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#", "#...#"),
    "P": upper("####.", "#...#", "#...#", "#...#", "####.", "#....", "#....", "#...."),
    "S": upper(".###.", "#...#", "#....", ".###.", "....#", "....#", "#...#", ".###."),
    "a": lower(".###.", "....#", ".####", "#...#", "#..##", ".##.#"),
    "d": glyph("....#", "....#", ".####", "#...#", "#...#", "#...#", "#...#", ".####", ".....", "....."),
    "e": lower(".###.", "#...#", "#####", "#....", "#...#", ".###."),
    "h": glyph("#....", "#....", "####.", "#...#", "#...#", "#...#", "#...#", "#...#", ".....", "....."),
    "i": glyph("#", ".", "#", "#", "#", "#", "#", "#", ".", "."),
    "l": glyph("#", "#", "#", "#", "#", "#", "#", "#", ".", "."),
    "n": lower("####.", "#...#", "#...#", "#...#", "#...#", "#...#"),
    "o": lower(".###.", "#...#", "#...#", "#...#", "#...#", ".###."),
    "p": lower("####.", "#...#", "#...#", "#...#", "#...#", "####.", "#....", "#...."),
    "s": lower(".####", "#....", ".###.", "....#", "....#", "####."),
    "t": glyph(".#..", ".#..", "####", ".#..", ".#..", ".#..", ".#..", "..##", "....", "...."),
    "u": lower("#...#", "#...#", "#...#", "#...#", "#..##", ".##.#"),
    "w": lower("#.....#", "#.....#", "#..#..#", "#..#..#", "#..#..#", ".##.##."),
    "x": lower("#...#", ".#.#.", "..#..", "..#..", ".#.#.", "#...#"),
    "y": lower("#...#", "#...#", "#...#", "#...#", "#..##", ".##.#", "....#", ".###."),
    " ": glyph("...", "...", "...", "...", "...", "...", "...", "...", "...", "..."),
}
CAP_HEIGHT = 8
LETTER_GAP = 1


def label_width(text):
    return sum(len(LABEL_FONT[ch][0]) for ch in text) + LETTER_GAP * (len(text) - 1)


def label_pixels(text, x, y):
    """The ink pixels of `text` with its capitals' top-left corner at (x, y)."""
    out = []
    for ch in text:
        g = LABEL_FONT[ch]
        for gy, row in enumerate(g):
            for gx, c in enumerate(row):
                if c == "#":
                    out.append((x + gx, y + gy))
        x += len(g[0]) + LETTER_GAP
    return out


# Icons beside the labels, drawn in the label's colour; rows top to bottom.
FACE_ICONS = {
    "play": ["#....", "##...", "###..", "####.", "#####", "####.", "###..", "##...", "#...."],
    "stop": [".......", "#######", "#######", "#######", "#######", "#######", "#######", "#######"],
    "target": ["..#####..", ".#.....#.", "#.......#", "#...#...#", "#..###..#", "#...#...#",
               "#.......#", ".#.....#.", "..#####.."],
    "step": ["#....##", "##...##", "###..##", "####.##", "#######", "####.##", "###..##", "##...##",
             "#....##"],
    "up": ["....#....", "...###...", "..##.##..", ".##...##.", "##.....##", "#.......#"],
    "down": ["#.......#", "##.....##", ".##...##.", "..##.##..", "...###...", "....#...."],
}
ICON_GAP = 5

# ---------------------------------------------------------------------------
# The button faces
# ---------------------------------------------------------------------------
# Colours of each button's normal face: body gradient top and bottom, border,
# label, label shadow.
BUTTON_STYLES = {
    "autoplay": ((64, 178, 104), (36, 132, 72), (18, 80, 42), (250, 252, 250), (22, 92, 50)),
    "stop": ((226, 86, 74), (178, 46, 40), (100, 24, 20), (252, 250, 250), (120, 28, 24)),
    "show_hint": ((44, 166, 178), (24, 120, 132), (12, 70, 78), (250, 252, 252), (14, 84, 92)),
    "play_hint": ((78, 138, 226), (44, 96, 182), (22, 52, 108), (250, 250, 252), (28, 62, 128)),
    "collapse": ((120, 132, 154), (84, 94, 114), (42, 48, 60), (250, 250, 252), (52, 58, 72)),
}
DISABLED_STYLE = ((76, 80, 90), (66, 70, 79), (46, 50, 58), (140, 146, 156), None)

STATES = ("normal", "hover", "pressed", "disabled")

# Face ids by button and situation, each in the order normal, hover, pressed,
# disabled; (header name prefix, style, label, icon).
FACE_SETS = [
    # control, situation, ids, name prefix, style, label, icon
    ("IDC_AUTOPLAY", "not playing", (150, 151, 152, 164), "IDB_AUTOPLAY", "autoplay", "AutoPlay", "play"),
    ("IDC_AUTOPLAY", "playing", (153, 154, 155, 159), "IDB_STOP", "stop", "Stop", "stop"),
    ("IDC_PLAY_HINT", "always", (144, 145, 146, 162), "IDB_PLAY_HINT", "play_hint", "Play Hint", "step"),
    ("IDC_SHOW_HINT", "always", (147, 148, 149, 163), "IDB_SHOW_HINT", "show_hint", "Show Hint", "target"),
    ("IDC_COLLAPSE", "expanded", (138, 139, 140, 160), "IDB_COLLAPSE", "collapse", "Collapse", "up"),
    ("IDC_COLLAPSE", "collapsed", (141, 142, 143, 161), "IDB_EXPAND", "collapse", "Expand", "down"),
]

# The button body inside the face; outside it the face is socket colour.
BODY = (1, 2, FACE_W - 2, FACE_H - 3)
CORNER_RADIUS = 3
CONTENT_MARGIN = 4   # label and icon keep this far from the body's border


def state_colours(style, state):
    top, bottom, border, ink, shadow = BUTTON_STYLES[style]
    if state == "normal":
        return top, bottom, border, ink, shadow, mix(top, WHITE, 0.3)
    if state == "hover":
        lift = 0.28
        return (mix(top, WHITE, lift), mix(bottom, WHITE, lift), mix(border, WHITE, 0.15), ink,
                mix(shadow, WHITE, lift), mix(top, WHITE, 0.55))
    if state == "pressed":
        return (mix(bottom, BLACK, 0.3), mix(top, BLACK, 0.22), mix(border, BLACK, 0.3), ink,
                None, mix(bottom, BLACK, 0.5))
    top, bottom, border, ink, shadow = DISABLED_STYLE
    return top, bottom, border, ink, shadow, None


def in_rounded_body(x, y):
    x0, y0, x1, y1 = BODY
    if not (x0 <= x <= x1 and y0 <= y <= y1):
        return False
    r = CORNER_RADIUS
    cx = x0 + r if x < x0 + r else (x1 - r if x > x1 - r else x)
    cy = y0 + r if y < y0 + r else (y1 - r if y > y1 - r else y)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r + r


def draw_face(style, label, icon, state):
    """Returns the face and the bounding box of its label and icon."""
    top, bottom, border, ink, shadow, edge_line = state_colours(style, state)
    im = Img(FACE_W, FACE_H, SOCKET)
    x0, y0, x1, y1 = BODY
    for y in range(y0, y1 + 1):
        c = mix(top, bottom, (y - y0) / (y1 - y0))
        for x in range(x0, x1 + 1):
            if in_rounded_body(x, y):
                im.set(x, y, c)
    # Border: body pixels with a neighbour outside the body.
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if in_rounded_body(x, y) and not all(
                    in_rounded_body(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                im.set(x, y, border)
    # A light line under the top border (raised), or a dark one (pressed in).
    if edge_line is not None:
        for x in range(x0 + 2, x1 - 1):
            if in_rounded_body(x, y0 + 1) and in_rounded_body(x, y0 + 2):
                im.set(x, y0 + 1, edge_line)

    shift = 1 if state == "pressed" else 0
    glyphs = FACE_ICONS[icon]
    icon_w, icon_h = len(glyphs[0]), len(glyphs)
    content_w = icon_w + ICON_GAP + label_width(label)
    cx = x0 + (x1 - x0 + 1 - content_w) // 2 + shift
    cap_top = y0 + (y1 - y0 + 1 - CAP_HEIGHT) // 2 + shift
    icon_top = cap_top + (CAP_HEIGHT - icon_h) // 2
    ink_px = [(cx + gx, icon_top + gy) for gy, row in enumerate(glyphs) for gx, ch in enumerate(row)
              if ch == "#"]
    ink_px += label_pixels(label, cx + icon_w + ICON_GAP, cap_top)
    if shadow is not None:
        for x, y in ink_px:
            im.set(x, y + 1, shadow)
    for x, y in ink_px:
        im.set(x, y, ink)
    drawn = ink_px + ([(x, y + 1) for x, y in ink_px] if shadow is not None else [])
    box = (min(p[0] for p in drawn), min(p[1] for p in drawn),
           max(p[0] for p in drawn), max(p[1] for p in drawn))
    return im, box


def draw_faces():
    faces, boxes = {}, {}
    for _, _, ids, _, style, label, icon in FACE_SETS:
        for fid, state in zip(ids, STATES):
            faces[fid], boxes[fid] = draw_face(style, label, icon, state)
    return faces, boxes


# ---------------------------------------------------------------------------
# The hint marker: white is its transparent colour
# ---------------------------------------------------------------------------
MARKER_RING = (214, 36, 36)
MARKER_OUTLINE = (92, 8, 8)
MARKER_CENTRE = (255, 196, 0)


def draw_marker():
    """Returns the marker and the set of its visible pixels."""
    n = MARKER_SIZE
    c = (n - 1) / 2
    visible = {}

    def put(x, y, colour):
        if 0 <= x < n and 0 <= y < n:
            visible[(x, y)] = colour

    def dist2(x, y):
        return (x - c) ** 2 + (y - c) ** 2

    for y in range(n):
        for x in range(n):
            d = dist2(x, y)
            if 7.5 ** 2 <= d <= 9.5 ** 2:
                put(x, y, MARKER_RING)
            elif 6.5 ** 2 <= d < 7.5 ** 2 or 9.5 ** 2 < d <= 10.6 ** 2:
                put(x, y, MARKER_OUTLINE)
    # Cross hairs from the ring towards the centre, with a gap around it.
    ci = int(c)
    for k in list(range(2, 7)) + list(range(n - 7, n - 2)):
        for w in (-1, 0, 1):
            colour = MARKER_RING if w == 0 else MARKER_OUTLINE
            put(k, ci + w, colour)
            put(ci + w, k, colour)
    # The centre dot: a yellow core in a dark frame.
    for y in range(ci - 2, ci + 3):
        for x in range(ci - 2, ci + 3):
            edge = abs(x - ci) == 2 or abs(y - ci) == 2
            if edge and abs(x - ci) == 2 and abs(y - ci) == 2:
                continue
            put(x, y, MARKER_OUTLINE if edge else MARKER_CENTRE)
    im = Img(n, n, WHITE)
    for (x, y), colour in visible.items():
        im.set(x, y, colour)
    return im, visible


# ---------------------------------------------------------------------------
# Icons (each image: pixels and a mask; masked pixels are transparent)
# ---------------------------------------------------------------------------
class IconImage:
    def __init__(self, size):
        self.size = size
        self.px = [[None] * size for _ in range(size)]

    def set(self, x, y, c):
        if 0 <= x < self.size and 0 <= y < self.size:
            self.px[y][x] = c

    def disc(self, cx, cy, r, c):
        for y in range(self.size):
            for x in range(self.size):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def pattern(self, x, y, rows, c):
        for gy, row in enumerate(rows):
            for gx, ch in enumerate(row):
                if ch == "#":
                    self.set(x + gx, y + gy, c)


BALL = STATUS_ORANGE
BALL_RIM = (150, 96, 16)
BALL_LIGHT = (252, 214, 136)
BALL_FACE = (252, 246, 232)
BALL_INK = (40, 44, 56)


def icon_main(size):
    """The program's icon: a bingo ball with an N."""
    im = IconImage(size)
    c = (size - 1) / 2
    r = size / 2 - 0.5
    im.disc(c, c, r, BALL_RIM)
    im.disc(c, c, r - 1.2, BALL)
    im.disc(c - r * 0.38, c - r * 0.42, r * 0.22, BALL_LIGHT)
    im.disc(c, c, r * 0.55, BALL_FACE)
    if size >= 32:
        letter = ["#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"]
    else:
        letter = ["#..#", "##.#", "#.##", "#..#", "#..#"]
    w, h = len(letter[0]), len(letter)
    im.pattern(int(c - w / 2 + 1), int(c - h / 2 + 1), letter, BALL_INK)
    return im


PLAY_RED = (222, 34, 34)
PLAY_OUTLINE = (120, 10, 10)


def icon_play():
    """A red play triangle pointing right, outlined."""
    im = IconImage(16)
    shape = set()
    for y in range(1, 15):
        reach = (6.5 - abs(y - 7.5)) * 10 / 6.5      # 0 at the tips, 10 in the middle
        for x in range(3, 16):
            if x - 3 <= reach + 0.5:
                shape.add((x, y))
    for x, y in shape:
        inner = all((x + dx, y + dy) in shape for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
        im.set(x, y, PLAY_RED if inner else PLAY_OUTLINE)
    return im


FOLDER_BACK = (206, 152, 24)
FOLDER_FRONT = (250, 208, 64)
FOLDER_OUTLINE = (132, 88, 8)
FOLDER_PAPER = (244, 240, 226)


def icon_folder():
    """An open yellow folder."""
    im = IconImage(16)
    # Back panel with its tab.
    for y in range(2, 14):
        for x in range(1, 13):
            if y < 4 and x > 6:
                continue
            edge = x in (1, 12) or y == 13 or (y == 2 and x <= 6) or (y == 4 and x >= 6)
            im.set(x, y, FOLDER_OUTLINE if edge else FOLDER_BACK)
    # A sheet of paper inside.
    for y in range(5, 8):
        for x in range(3, 11):
            im.set(x, y, FOLDER_PAPER)
    # The front flap, leaning open to the right.
    for y in range(7, 14):
        left = 1 + (13 - y) // 2
        right = 14 - (13 - y) // 3
        for x in range(left, right + 1):
            edge = x in (left, right) or y in (7, 13)
            im.set(x, y, FOLDER_OUTLINE if edge else FOLDER_FRONT)
    return im


ICONS = [
    # name in the header, file, images, description
    ("IDI_MAIN", "main.ico", lambda: [icon_main(32), icon_main(16)],
     "the program's icon: an orange bingo ball with a dark N on a cream face"),
    ("IDI_PLAY", "play.ico", lambda: [icon_play()], "red play triangle pointing right (sound test button)"),
    ("IDI_BROWSE", "browse.ico", lambda: [icon_folder()], "open yellow folder (browse button)"),
]


# ---------------------------------------------------------------------------
# The id header: names and numbers must agree with this script's tables
# ---------------------------------------------------------------------------
def read_ids(path):
    ids = {}
    with open(path) as f:
        for line in f:
            m = re.match(r"#define\s+(\w+)\s+\(?(-?\d+)\)?", line)
            if m:
                ids[m.group(1)] = int(m.group(2))
    return ids


FACE_ID_RANGE = set(range(138, 156)) | set(range(159, 165))


def check_ids(ids):
    errors = []

    def expect(name, value):
        if ids.get(name) != value:
            errors.append(f"AppIds.h: {name} should be {value}, is {ids.get(name)}")

    all_faces = []
    for _, _, fids, prefix, _, _, _ in FACE_SETS:
        for fid, state in zip(fids, STATES):
            expect(f"{prefix}_{state.upper()}", fid)
            all_faces.append(fid)
    if sorted(all_faces) != sorted(FACE_ID_RANGE):
        errors.append(f"face ids {sorted(all_faces)} are not 138-155 and 159-164, each once")
    expect("IDB_SKIN", 156)
    expect("IDB_MARKER", 158)
    for name, value in (("IDI_MAIN", 128), ("IDI_PLAY", 133), ("IDI_BROWSE", 134)):
        expect(name, value)
    for name, value in (("IDC_AUTOPLAY", 1003), ("IDC_SHOW_HINT", 1004), ("IDC_PLAY_HINT", 1005),
                        ("IDC_COLLAPSE", 1006)):
        expect(name, value)
    return errors


# ---------------------------------------------------------------------------
# Checks
# ---------------------------------------------------------------------------
def luminance(rgb):
    def channel(v):
        v /= 255
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = sorted((luminance(a), luminance(b)), reverse=True)
    return (la + 0.05) / (lb + 0.05)


MIN_CONTRAST = 4.5        # text against its band
FACE_DIFF_LEVEL = 32      # a pixel differs when a channel differs by this much
FACE_DIFF_PIXELS = 60     # faces of one button differ in at least this many pixels


def plain_colour(im, rect):
    """The one colour of every pixel of rect (right and bottom excluded, clipped
    to the picture), or None when there is more than one."""
    l, t, r, b = rect
    colours = {im.get(x, y) for y in range(max(t, 0), min(b, im.h)) for x in range(max(l, 0), min(r, im.w))}
    return colours.pop() if len(colours) == 1 else None


def in_any_slot(x, y):
    return any(l <= x < l + FACE_W and t <= y < t + FACE_H for _, l, t in SLOTS)


def check_skin(skin):
    errors = []
    if (skin.w, skin.h) != (SKIN_W, SKIN_H):
        errors.append(f"skin is {skin.w} x {skin.h}, not {SKIN_W} x {SKIN_H}")
    # Status bands: plain, readable.
    for line, (rect, ink) in enumerate(status_rects(SKIN_W, SKIN_H)):
        colour = plain_colour(skin, rect)
        want = STATUS_BAR if ink == STATUS_ORANGE else LIGHT
        if colour != want:
            errors.append(f"status line {line}: band under {rect} is not plain {want}")
        elif contrast(colour, ink) < MIN_CONTRAST:
            errors.append(f"status line {line}: contrast {contrast(colour, ink):.1f} below {MIN_CONTRAST}")
    # Button slots: exactly the socket colour, nothing else, and only there.
    for name, left, top in SLOTS:
        x0, y0, x1, y1 = slot_rect(left, top)
        if x1 >= SKIN_W or y1 >= SKIN_H:
            errors.append(f"slot of {name} leaves the skin")
            continue
        if plain_colour(skin, (x0, y0, x1 + 1, y1 + 1)) != SOCKET:
            errors.append(f"slot of {name} at ({left}, {top}) is not plain socket colour")
        ring = [(x, y0 - 1) for x in range(x0, x1 + 1)] + [(x0 - 1, y) for y in range(y0, y1 + 1)] + \
               [(x1 + 1, y) for y in range(y0, y1 + 1)]
        if any(skin.get(x, y) == SOCKET and not in_any_slot(x, y) for x, y in ring):
            errors.append(f"slot of {name}: socket colour outside the slot")
    for i, (_, l1, t1) in enumerate(SLOTS):
        for _, l2, t2 in SLOTS[i + 1:]:
            if abs(l1 - l2) < FACE_W and abs(t1 - t2) < FACE_H:
                errors.append(f"slots at ({l1}, {t1}) and ({l2}, {t2}) overlap")
    # The display's pictures: plain light well under the cards thumbnail.
    dl, dt, _, _ = DISPLAY
    tl, tt, tw, th = THUMBNAIL
    thumb = (dl + tl, dt + tt, dl + tl + tw, dt + tt + th)
    if plain_colour(skin, thumb) != LIGHT:
        errors.append(f"the well under the cards thumbnail {thumb} is not plain")
    if WELL_FRAME[0] > dl or WELL_FRAME[1] > dt:
        errors.append("the display starts outside the well")
    # Collapsed view: rows from COLLAPSE_ROW on hold whole parts only.
    for name, (_, _, _, bottom) in (("well", WELL_FRAME), ("band", BAND_FRAME)):
        if bottom >= COLLAPSE_ROW:
            errors.append(f"the {name} reaches into the collapsed view")
    if STATUS_BAR_TOP < COLLAPSE_ROW:
        errors.append("the bottom strip starts above the collapsed view")
    for name, _, top in SLOTS:
        if top + FACE_H - 1 < COLLAPSE_ROW:
            errors.append(f"slot of {name} is not in the collapsed view")
    return errors


def face_difference(a, b):
    n = 0
    for y in range(a.h):
        for x in range(a.w):
            pa, pb = a.get(x, y), b.get(x, y)
            if max(abs(pa[i] - pb[i]) for i in range(3)) >= FACE_DIFF_LEVEL:
                n += 1
    return n


def check_faces(faces, boxes):
    errors = []
    for fid in sorted(faces):
        im = faces[fid]
        if (im.w, im.h) != (FACE_W, FACE_H):
            errors.append(f"face {fid} is {im.w} x {im.h}")
        x0, y0, x1, y1 = BODY
        bl, bt, br, bb = boxes[fid]
        m = CONTENT_MARGIN
        if bl < x0 + m or bt < y0 + m or br > x1 - m or bb > y1 - m:
            errors.append(f"face {fid}: label box {boxes[fid]} closer than {m} to the border")
        for x, y in ((0, 0), (FACE_W - 1, 0), (0, FACE_H - 1), (FACE_W - 1, FACE_H - 1)):
            if im.get(x, y) != SOCKET:
                errors.append(f"face {fid}: corner ({x}, {y}) is not socket colour")
    by_control = {}
    for control, _, fids, _, _, _, _ in FACE_SETS:
        by_control.setdefault(control, []).extend(fids)
    for control, fids in by_control.items():
        for i, a in enumerate(fids):
            for b in fids[i + 1:]:
                d = face_difference(faces[a], faces[b])
                if d < FACE_DIFF_PIXELS:
                    errors.append(f"{control}: faces {a} and {b} differ in {d} pixels only")
    return errors


def check_marker(marker, visible):
    errors = []
    n = MARKER_SIZE
    if (marker.w, marker.h) != (n, n):
        errors.append(f"marker is {marker.w} x {marker.h}")
    if any(c == WHITE for c in visible.values()):
        errors.append("marker: pure white in its visible part")
    centre = (n // 2, n // 2)
    if centre not in visible:
        errors.append(f"marker: centre pixel {centre} is transparent")
    border = [(x, 0) for x in range(n)] + [(x, n - 1) for x in range(n)] + \
             [(0, y) for y in range(n)] + [(n - 1, y) for y in range(n)]
    if any(marker.get(x, y) != WHITE for x, y in border):
        errors.append("marker: its border is not all transparent")
    return errors


def check_icons(icons):
    errors = []
    want = {"IDI_MAIN": [32, 16], "IDI_PLAY": [16], "IDI_BROWSE": [16]}
    for name, images in icons.items():
        if [im.size for im in images] != want[name]:
            errors.append(f"{name}: sizes {[im.size for im in images]}, not {want[name]}")
        for im in images:
            s = im.size
            if any(im.px[y][x] is not None for x, y in ((0, 0), (s - 1, 0), (0, s - 1), (s - 1, s - 1))):
                errors.append(f"{name} {s}: a corner is not transparent")
            if im.px[s // 2][s // 2] is None:
                errors.append(f"{name} {s}: the centre is transparent")
    return errors


# ---------------------------------------------------------------------------
# Output
# ---------------------------------------------------------------------------
def ico_bytes(images):
    """An .ico file of 24-bit images, each with its transparency mask."""
    blobs = []
    for im in images:
        s = im.size
        xor_stride = (s * 3 + 3) & ~3
        and_stride = ((s + 31) // 32) * 4
        xor, mask = bytearray(), bytearray()
        for y in range(s - 1, -1, -1):
            row = bytearray()
            bits = bytearray(and_stride)
            for x in range(s):
                c = im.px[y][x]
                if c is None:
                    row += b"\0\0\0"
                    bits[x // 8] |= 0x80 >> (x % 8)
                else:
                    row += bytes((c[2], c[1], c[0]))
            row += b"\0" * (xor_stride - len(row))
            xor += row
            mask += bits
        header = struct.pack("<IiiHHIIiiII", 40, s, 2 * s, 1, 24, 0, len(xor) + len(mask), 0, 0, 0, 0)
        blobs.append(header + bytes(xor) + bytes(mask))
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for im, blob in zip(images, blobs):
        out += struct.pack("<BBBBHHII", im.size % 256, im.size % 256, 0, 0, 1, 24, len(blob), offset)
        offset += len(blob)
    return out + b"".join(blobs)


def face_file(fid):
    return f"face{fid}.bmp"


def rgb_text(rgb):
    return f"({rgb[0]}, {rgb[1]}, {rgb[2]}) = {gen_art.hexref(rgb)}"


def rc_text():
    lines = [
        "// The program's own pictures (generated by tools/gen_ui_art.py, listed in ui/README.md).",
        '#include "AppIds.h"',
        "",
        'IDB_SKIN BITMAP "ui/skin.bmp"',
        'IDB_MARKER BITMAP "ui/marker.bmp"',
    ]
    for _, _, fids, prefix, _, _, _ in FACE_SETS:
        for fid, state in zip(fids, STATES):
            lines.append(f'{prefix}_{state.upper()} BITMAP "ui/{face_file(fid)}"')
    lines.append("")
    for name, file, _, _ in ICONS:
        lines.append(f'{name} ICON "ui/{file}"')
    return "\n".join(lines) + "\n"


def readme_text():
    rects = status_rects(SKIN_W, SKIN_H)
    lines = [
        "# The program's own pictures",
        "",
        "Generated by `resources/tools/gen_ui_art.py` (python3, standard library only); do not",
        "edit the pictures by hand: change the script and run it again. Ids are the names of",
        "`resources/AppIds.h`; the script stops when the header and its own table disagree, and",
        "checks the pictures before it writes anything (see the script's head for the list).",
        "`resources/app_art.rc` (also generated) compiles them into the program.",
        "`python3 resources/tools/gen_ui_art.py --check-only --preview /tmp/ui.png` draws the",
        "skin with the faces in their slots (expanded and collapsed), every face, the marker and",
        "the icons into one picture to look at.",
        "",
        "Bitmaps are 24 bits per pixel, uncompressed, rows bottom-up. Colours are written as",
        "(red, green, blue) and as colour references 0xBBGGRR.",
        "",
        "## Skin 156 (`skin.bmp`, 227 × 328)",
        "",
        "The background of the main window, laid out for its client area (pixels, inclusive",
        "rectangles unless said otherwise):",
        "",
        "| part | where | colour |",
        "|---|---|---|",
        f"| window body | everything else, vertical gradient | {rgb_text(BODY_TOP)} to {rgb_text(BODY_BOTTOM)} |",
        f"| accent line | rows 0 and 1 | {rgb_text(ACCENT)}, {rgb_text(ACCENT_SHADE)} |",
        f"| well under the status display | outline {WELL_FRAME}, inside plain | {rgb_text(LIGHT)} |",
        f"| band under status lines 2–5 | outline {BAND_FRAME}, inside plain, divider at x {BAND_DIVIDER_X} | {rgb_text(LIGHT)} |",
        f"| button slots | (13, 227), (13, 265), (127, 227), (127, 265), each 87 × 38, plain | {rgb_text(SOCKET)} |",
        f"| bottom strip under status lines 0–1 | edge row {STATUS_BAR_TOP}, plain from row {STATUS_BAR_TOP + 1} down, divider at x {STATUS_DIVIDER_X} | {rgb_text(STATUS_BAR)} |",
        "",
        "What a test can rely on: every pixel of each status line's rectangle is the band colour",
        "(right and bottom edges excluded, clipped to the skin):",
        "",
        "| line | rectangle | text colour | band colour |",
        "|---|---|---|---|",
    ]
    for line, (rect, ink) in enumerate(rects):
        band = STATUS_BAR if ink == STATUS_ORANGE else LIGHT
        lines.append(f"| {line} | {rect} | {rgb_text(ink)} | {rgb_text(band)} |")
    dl, dt, dw, dh = DISPLAY
    tl, tt, tw, th = THUMBNAIL
    lines += [
        "",
        f"The status display sits at ({dl}, {dt}); the well is plain {rgb_text(LIGHT)} at least over the",
        f"cards thumbnail ({dl + tl}, {dt + tt}) to ({dl + tl + tw - 1}, {dt + tt + th - 1}); the display copies",
        "its background from the same place of the skin, so it blends in at any size (at",
        f"{dw} × {dh} it also covers the well's right and bottom outline and the body beside them,",
        "up to the skin's right edge).",
        "Each slot is plain socket colour, and so are the corners of every face: a button",
        "sits in its slot without a seam, and a test tells a face from an empty slot at once.",
        f"Collapsed, the window shows skin rows {COLLAPSE_ROW}–{SKIN_H - 1}: the lower part of the button",
        "trays (the upper buttons lose their top 5 rows, as the buttons move up by 232) and",
        "the bottom strip; the well and the band end above that row.",
        "",
        "## Button faces (87 × 38)",
        "",
        "A rounded button body on socket colour with an icon and a label in the program's own",
        "small bitmap font. The four states differ clearly: hover is lighter, pressed is",
        "darker with the gradient turned over and the label moved one pixel right and down,",
        f"disabled is flat grey with a grey label {rgb_text(DISABLED_STYLE[3])}. The faces of one",
        f"button differ pairwise in at least {FACE_DIFF_PIXELS} pixels (a channel {FACE_DIFF_LEVEL} or more apart).",
        "",
        "| button | control | situation | normal | hover | pressed | disabled | label | icon | colour |",
        "|---|---|---|---|---|---|---|---|---|---|",
    ]
    for control, situation, fids, _, style, label, icon in FACE_SETS:
        top = BUTTON_STYLES[style][0]
        lines.append(f"| {label} | {control} | {situation} | " + " | ".join(str(f) for f in fids) +
                     f" | \"{label}\" | {icon} | {rgb_text(top)} at the top |")
    lines += [
        "",
        "Files: `face<id>.bmp`.",
        "",
        "## Marker glyph 158 (`marker.bmp`, 23 × 23)",
        "",
        f"A target: a red ring {rgb_text(MARKER_RING)} with a dark outline {rgb_text(MARKER_OUTLINE)},",
        f"cross hairs, and a yellow centre dot {rgb_text(MARKER_CENTRE)} (the centre pixel (11, 11) is",
        "yellow). White (255, 255, 255) is the transparent colour: the whole border is white and",
        "no visible pixel is pure white.",
        "",
        "## Icons (24-bit images with transparency masks)",
        "",
        "| id | file | sizes | picture |",
        "|---|---|---|---|",
    ]
    for name, file, make, desc in ICONS:
        ids = {"IDI_MAIN": 128, "IDI_PLAY": 133, "IDI_BROWSE": 134}
        sizes = ", ".join(f"{im.size} × {im.size}" for im in make())
        lines.append(f"| {ids[name]} | `{file}` | {sizes} | {desc} |")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------
# Preview: the skin with the faces in their slots, expanded and collapsed, the
# faces in every state and the marker and icons, magnified.  For the eyes of
# whoever changes the pictures; not part of the build.
# ---------------------------------------------------------------------------
def png_bytes(im):
    raw = bytearray()
    for row in im.px:
        raw.append(0)
        for c in row:
            raw += bytes(c)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", im.w, im.h, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def paste(dst, src, x0, y0, scale=1, transparent=None, src_rect=None):
    sx0, sy0, sw, sh = src_rect or (0, 0, src.w, src.h)
    for y in range(sh):
        for x in range(sw):
            c = src.get(sx0 + x, sy0 + y)
            if c is None or c == transparent:
                continue
            for dy in range(scale):
                for dx in range(scale):
                    dst.set(x0 + x * scale + dx, y0 + y * scale + dy, c)


def preview(skin, faces, marker, icons, path):
    normal = {"IDC_SHOW_HINT": 147, "IDC_PLAY_HINT": 144, "IDC_AUTOPLAY": 150, "IDC_COLLAPSE": 138}
    window = Img(SKIN_W, SKIN_H)
    paste(window, skin, 0, 0)
    for name, left, top in SLOTS:
        paste(window, faces[normal[name]], left, top)
    paste(window, marker, 8 + 120 - 12, 11 + 60 - 12, transparent=WHITE)
    # Stand-ins for the status texts, in the 3 x 5 font of the game art.
    samples = ["MONITORING GAME", "00 12 05", "GAMES 3", "HISCORE 120", "TOKENS 45", "BINGOS 2"]
    for ((l, t, _, _), ink), text in zip(status_rects(SKIN_W, SKIN_H), samples):
        window.text(l + 1, t + 4, text, ink)
    collapsed = Img(SKIN_W, SKIN_H - COLLAPSE_ROW)
    paste(collapsed, skin, 0, 0, src_rect=(0, COLLAPSE_ROW, SKIN_W, SKIN_H - COLLAPSE_ROW))
    for name, left, top in SLOTS:
        fid = 141 if name == "IDC_COLLAPSE" else normal[name]
        paste(collapsed, faces[fid], left, top - COLLAPSE_ROW)
    z = 2
    pad = 12
    faces_w = 4 * (FACE_W + 4)
    out = Img(pad * 4 + 2 * SKIN_W * z + faces_w * z, pad * 2 + SKIN_H * z, (250, 250, 250))
    paste(out, window, pad, pad, z)
    paste(out, collapsed, pad * 2 + SKIN_W * z, pad, z)
    gx = pad * 3 + 2 * SKIN_W * z
    for row, (_, _, fids, _, _, _, _) in enumerate(FACE_SETS):
        for col, fid in enumerate(fids):
            paste(out, faces[fid], gx + col * (FACE_W + 4) * z, pad + row * (FACE_H + 4) * z, z)
    y = pad + 6 * (FACE_H + 4) * z + pad
    paste(out, marker, gx, y, 4, transparent=WHITE)
    x = gx + MARKER_SIZE * 4 + pad
    for images in icons.values():
        for im in images:
            scaled = Img(im.size, im.size)
            scaled.px = [list(r) for r in im.px]
            paste(out, scaled, x, y, 4)
            x += im.size * 4 + pad
    gen_art.write_if_changed(path, png_bytes(out))


# ---------------------------------------------------------------------------
def main():
    errors = check_ids(read_ids(IDS_HEADER))
    skin = draw_skin()
    faces, boxes = draw_faces()
    marker, visible = draw_marker()
    icons = {name: make() for name, _, make, _ in ICONS}
    errors += check_skin(skin) + check_faces(faces, boxes) + check_marker(marker, visible) + check_icons(icons)
    if errors:
        print(f"{len(errors)} check(s) failed:")
        for e in errors:
            print("  " + e)
        return 1
    print(f"{2 + len(faces)} bitmaps and {len(icons)} icons checked")
    if "--preview" in sys.argv:
        preview(skin, faces, marker, icons, sys.argv[sys.argv.index("--preview") + 1])
    if "--check-only" in sys.argv:
        return 0
    outputs = {os.path.join(UI, "skin.bmp"): gen_art.bmp_bytes(skin),
               os.path.join(UI, "marker.bmp"): gen_art.bmp_bytes(marker),
               os.path.join(UI, "README.md"): readme_text().encode(),
               os.path.join(RES, "app_art.rc"): rc_text().encode()}
    for fid, im in faces.items():
        outputs[os.path.join(UI, face_file(fid))] = gen_art.bmp_bytes(im)
    for name, file, _, _ in ICONS:
        outputs[os.path.join(UI, file)] = ico_bytes(icons[name])
    if "--verify" in sys.argv:
        return verify(outputs)
    os.makedirs(UI, exist_ok=True)
    for path, data in outputs.items():
        gen_art.write_if_changed(path, data)
    print(f"written to {UI}")
    return 0


def verify(outputs):
    """Whether the files on disk are what this script draws now."""
    stale = []
    for path, data in sorted(outputs.items()):
        try:
            with open(path, "rb") as f:
                if f.read() == data:
                    continue
        except OSError:
            pass
        stale.append(os.path.relpath(path, RES))
    if stale:
        print("out of date (run tools/gen_ui_art.py):", " ".join(stale))
        return 1
    print(f"{len(outputs)} files up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
