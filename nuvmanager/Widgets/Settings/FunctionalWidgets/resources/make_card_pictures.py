#!/usr/bin/env python3
"""Draws the card previews of the printing options block (our own: a card
with a colour band, an identity photo and lines of text) as
images/card/photo-horizontal.png, photo-vertical.png and their "-flip"
forms, the same card turned by 180 degrees. Python's standard library
only; run it again after changing the drawing and commit the files."""

import os
import struct
import zlib

PRIMARY = (0x00, 0x55, 0x92)
BAND = (0x2A, 0x9F, 0xD6)
PHOTO = (0xDD, 0xE6, 0xEE)
PERSON = (0x7A, 0x8A, 0x99)
TEXT = (0x55, 0x5F, 0x69)
CARD = (0xFF, 0xFF, 0xFF)
TRANSPARENT = (0, 0, 0, 0)
LANDSCAPE = (256, 170)
RADIUS = 14


def inside_rounded(x, y, width, height, radius):
    cx = min(max(x, radius), width - 1 - radius)
    cy = min(max(y, radius), height - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def landscape_pixel(x, y, width, height):
    if not inside_rounded(x, y, width, height, RADIUS):
        return TRANSPARENT
    if not inside_rounded(x - 3, y - 3, width - 6, height - 6, RADIUS - 3):
        return PRIMARY + (255,)
    if y < 34:
        return BAND + (255,)
    # The photo on the left, a head and shoulders in it.
    px, py, pw, ph = 18, 48, 70, 96
    if px <= x < px + pw and py <= y < py + ph:
        hx, hy = px + pw // 2, py + 36
        if (x - hx) ** 2 + (y - hy) ** 2 <= 17 ** 2:
            return PERSON + (255,)
        if y > py + 58 and (x - hx) ** 2 / 33.0 ** 2 + (y - (py + ph)) ** 2 / 36.0 ** 2 <= 1:
            return PERSON + (255,)
        return PHOTO + (255,)
    # Lines of text on the right, the first one bolder.
    for i, (top, length) in enumerate([(54, 120), (80, 96), (100, 110), (120, 70)]):
        thick = 12 if i == 0 else 8
        if 104 <= x < 104 + length and top <= y < top + thick:
            return (PRIMARY if i == 0 else TEXT) + (255,)
    return CARD + (255,)


def portrait_pixel(x, y, width, height):
    # The portrait card is the landscape one laid out again: band on top,
    # photo centred under it, text lines below.
    if not inside_rounded(x, y, width, height, RADIUS):
        return TRANSPARENT
    if not inside_rounded(x - 3, y - 3, width - 6, height - 6, RADIUS - 3):
        return PRIMARY + (255,)
    if y < 30:
        return BAND + (255,)
    pw, ph = 74, 100
    px, py = (width - pw) // 2, 44
    if px <= x < px + pw and py <= y < py + ph:
        hx, hy = px + pw // 2, py + 38
        if (x - hx) ** 2 + (y - hy) ** 2 <= 18 ** 2:
            return PERSON + (255,)
        if y > py + 60 and (x - hx) ** 2 / 35.0 ** 2 + (y - (py + ph)) ** 2 / 38.0 ** 2 <= 1:
            return PERSON + (255,)
        return PHOTO + (255,)
    for i, (top, length) in enumerate([(164, 120), (188, 96), (206, 110), (224, 70)]):
        thick = 12 if i == 0 else 8
        left = (width - length) // 2
        if left <= x < left + length and top <= y < top + thick:
            return (PRIMARY if i == 0 else TEXT) + (255,)
    return CARD + (255,)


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


def turned(colour_at, width, height):
    return lambda x, y: colour_at(width - 1 - x, height - 1 - y, width, height)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "card")
    os.makedirs(folder, exist_ok=True)
    width, height = LANDSCAPE
    for name, w, h, draw in [("photo-horizontal", width, height, landscape_pixel),
                             ("photo-vertical", height, width, portrait_pixel)]:
        png(os.path.join(folder, name + ".png"), w, h, lambda x, y, d=draw, w=w, h=h: d(x, y, w, h))
        png(os.path.join(folder, name + "-flip.png"), w, h, turned(draw, w, h))


if __name__ == "__main__":
    main()
