#!/usr/bin/env python3
"""Converts an uncompressed 24- or 32-bit BMP file into a PNG file, with the
PNG writer of the picture generator (resources/tools/gen_ui_art.py).

Usage: python3 bmp_to_png.py in.bmp out.png
"""

import os
import struct
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "tools"))

from gen_art import Img, write_if_changed  # noqa: E402
from gen_ui_art import png_bytes  # noqa: E402


def read_bmp(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:2] != b"BM":
        raise ValueError(f"{path}: not a BMP file")
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits, compression = struct.unpack_from("<iiHHI", data, 18)
    if bits not in (24, 32) or compression not in (0, 3):
        raise ValueError(f"{path}: {bits}-bit pictures with compression {compression} are not read here")
    top_down = height < 0
    height = abs(height)
    step = bits // 8
    stride = (width * step + 3) // 4 * 4
    im = Img(width, height)
    for row in range(height):
        y = row if top_down else height - 1 - row
        base = offset + row * stride
        for x in range(width):
            b, g, r = data[base + x * step:base + x * step + 3]
            im.set(x, y, (r, g, b))
    return im


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    write_if_changed(sys.argv[2], png_bytes(read_bmp(sys.argv[1])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
