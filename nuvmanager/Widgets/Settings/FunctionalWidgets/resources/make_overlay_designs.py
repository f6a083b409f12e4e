#!/usr/bin/env python3
"""Draws the six built-in designs of the UV effect block as
images/overlay/<name>.bmp: one-bit BMP files of 1016 x 648 pixels (the card
at 300 dpi, palette index 0 black, 1 white), black lines on white. The
drawings are those of make_uv_designs.py (our own), taken at 150 dpi and
doubled. Python's standard library only; run it again after changing a
drawing and commit the files."""

import os
import struct

import make_uv_designs as uv

WIDTH, HEIGHT = 2 * uv.WIDTH, 2 * uv.HEIGHT


def write_mono_bmp(path, pixel):
    # Each row holds WIDTH bits padded to a multiple of 4 bytes.
    stride = ((WIDTH + 31) // 32) * 4
    small = [[pixel(x + 0.5, y + 0.5) >= 128 for x in range(uv.WIDTH)] for y in range(uv.HEIGHT)]
    rows = bytearray()
    for y in range(HEIGHT - 1, -1, -1):  # bottom row first
        line = bytearray(stride)
        source = small[y // 2]
        for x in range(WIDTH):
            if source[x // 2]:
                line[x // 8] |= 0x80 >> (x % 8)
        rows += line
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 1, 0, len(rows), 11811, 11811, 2, 0)
    with open(path, "wb") as out:
        out.write(header + info + palette + rows)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "overlay")
    os.makedirs(folder, exist_ok=True)
    for name, pixel in (("globe", uv.globe), ("security_1", uv.security1), ("security_2", uv.security2),
                        ("government", uv.government), ("education", uv.education), ("health", uv.health)):
        write_mono_bmp(os.path.join(folder, name + ".bmp"), pixel)


if __name__ == "__main__":
    main()
