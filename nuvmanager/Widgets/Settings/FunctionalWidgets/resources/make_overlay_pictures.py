#!/usr/bin/env python3
"""Draws the pictures of the spared-area presets (our own): a card of
128 x 80 pixels covered by the overlay varnish (a light blue tint) except
for the spared area, drawn as bare card with an outline. Writes
images/overlay/overlay_mag.png (magnetic band), overlay_puce_AFNOR.png and
overlay_puce_ISO.png (smart-card chip in the AFNOR and in the ISO position).
Python's standard library only; run it again after changing the drawing
and commit the files."""

import os
import struct
import zlib

WIDTH, HEIGHT = 128, 80
RADIUS = 7
OUTLINE = (0x00, 0x55, 0x92)
VARNISH = (0xC8, 0xDF, 0xF0)
CARD = (0xFF, 0xFF, 0xFF)
AREA = (0x2A, 0x9F, 0xD6)
CHIP = (0xD9, 0xB8, 0x5C)
TRANSPARENT = (0, 0, 0, 0)
# The areas on a landscape card of 2032 x 1296 dots (left, top, right,
# bottom), as the no-transfer presets give them.
CARD_DOTS = (2032, 1296)
AREAS = {
    "overlay_mag.png": ((0, 150, 2032, 365), False),
    "overlay_puce_AFNOR.png": ((204, 192, 516, 480), True),
    "overlay_puce_ISO.png": ((240, 450, 516, 700), True),
}


def inside_rounded(x, y, width, height, radius):
    cx = min(max(x, radius), width - 1 - radius)
    cy = min(max(y, radius), height - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def scaled(area):
    left, top, right, bottom = area
    sx = WIDTH / CARD_DOTS[0]
    sy = HEIGHT / CARD_DOTS[1]
    return (round(left * sx), round(top * sy), round(right * sx) - 1, round(bottom * sy) - 1)


def pixel_of(area, chip):
    left, top, right, bottom = scaled(area)

    def colour_at(x, y):
        if not inside_rounded(x, y, WIDTH, HEIGHT, RADIUS):
            return TRANSPARENT
        if not inside_rounded(x - 1, y - 1, WIDTH - 2, HEIGHT - 2, RADIUS - 1):
            return OUTLINE + (255,)
        if left <= x <= right and top <= y <= bottom:
            if x in (left, right) or y in (top, bottom):
                return AREA + (255,)
            if chip:
                # The chip's contacts: a gold pad with a cross of gaps.
                mx, my = (left + right) // 2, (top + bottom) // 2
                if left + 3 <= x <= right - 3 and top + 3 <= y <= bottom - 3 and x != mx and y != my:
                    return CHIP + (255,)
            return CARD + (255,)
        return VARNISH + (255,)

    return colour_at


def png(path, width, height, colour_at):
    rows = b"".join(
        b"\x00" + b"".join(bytes(colour_at(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "overlay")
    os.makedirs(folder, exist_ok=True)
    for name, (area, chip) in AREAS.items():
        png(os.path.join(folder, name), WIDTH, HEIGHT, pixel_of(area, chip))


if __name__ == "__main__":
    main()
