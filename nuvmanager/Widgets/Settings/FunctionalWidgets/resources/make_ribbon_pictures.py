#!/usr/bin/env python3
"""Draws the ribbon pictures of the ribbon display (our own: a strip of the
ribbon's panels in print order, each panel a coloured tile, short panels
narrower; a one-colour ribbon is a single band of its colour) as
images/ribbons/<name>.png. Python's standard library only; run it again
after changing the drawing and commit the files."""

import os
import struct
import zlib

HEIGHT = 22
PANEL = 16
GAP = 2
OUTLINE = (0x55, 0x5F, 0x69)
TRANSPARENT = (0, 0, 0, 0)

# Panel letters and their colours.
COLOURS = {
    "Y": (0xF7, 0xD7, 0x1C),
    "M": (0xD6, 0x2A, 0x8E),
    "C": (0x1C, 0xA8, 0xE0),
    "K": (0x1E, 0x1E, 0x1E),
    "O": (0xE8, 0xEE, 0xF2),  # overlay: clear varnish
    "S": (0xB9, 0xC3, 0xCC),  # scratch-off / silver panel
    "F": (0x7B, 0x3F, 0xC6),  # UV panel
    "I": (0xF2, 0xF2, 0xF2),  # inhibitor panel
    "H": None,                # holographic: drawn as a rainbow
}

# Panel strips: (letters, how many leading letters are short, their width).
STRIPS = {
    "YMCKO": ("YMCKO", 0, PANEL),
    "KO": ("KO", 0, PANEL),
    "halfYMCKO": ("YMCKO", 3, PANEL // 2),
    "YMCKOK": ("YMCKOK", 0, PANEL),
    "thirdYMCKO": ("YMCKO", 3, PANEL // 3 + 1),
    "thirdYMCKOK": ("YMCKOK", 3, PANEL // 3 + 1),
    "halfYMCKOKO": ("YMCKOKO", 3, PANEL // 2),
    "SOKO": ("SOKO", 0, PANEL),
    "YMCKOO": ("YMCKOO", 0, PANEL),
    "SO": ("SO", 0, PANEL),
    "YMCK": ("YMCK", 0, PANEL),
    "YMCKK": ("YMCKK", 0, PANEL),
    "YMCFK": ("YMCFK", 0, PANEL),
    "YMCKI": ("YMCKI", 0, PANEL),
    "YMCKKI": ("YMCKKI", 0, PANEL),
}

# One-colour ribbons: a band of the colour; "gloss" adds a light streak
# (metallic), "lines" the strokes of a signature panel, "dots" a pattern.
BANDS = {
    "black": ((0x1E, 0x1E, 0x1E), None),
    "blue": ((0x1F, 0x4E, 0xB4), None),
    "green": ((0x2E, 0x9E, 0x4F), None),
    "red": ((0xD2, 0x2B, 0x2B), None),
    "white": ((0xFF, 0xFF, 0xFF), None),
    "metalGold": ((0xC9, 0xA2, 0x3B), "gloss"),
    "metalSilver": ((0xA9, 0xB2, 0xBA), "gloss"),
    "scratchOff": ((0xB9, 0xC3, 0xCC), "dots"),
    "blackFlex": ((0x2B, 0x2B, 0x2B), "dots"),
    "signature": ((0xF4, 0xF1, 0xE6), "lines"),
    "blackPrime": ((0x0A, 0x0A, 0x0A), "gloss"),
    "blackRMS": ((0x33, 0x33, 0x33), "lines"),
    "holo": (None, "rainbow"),
}
BAND_WIDTH = 5 * PANEL + 4 * GAP


def rainbow(x, width):
    stops = [(0xFF, 0x5E, 0x5E), (0xFF, 0xD4, 0x5E), (0x6E, 0xE0, 0x7A), (0x5E, 0xB8, 0xFF), (0xB7, 0x7E, 0xFF)]
    t = x / max(1, width - 1) * (len(stops) - 1)
    i = min(int(t), len(stops) - 2)
    f = t - i
    return tuple(int(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f) for c in range(3))


def tile(x, y, width, height, colour, pattern, left):
    """One tile with a 1-pixel outline; `left` is its place in the strip."""
    if x == 0 or y == 0 or x == width - 1 or y == height - 1:
        return OUTLINE + (255,)
    if colour is None or pattern == "rainbow":
        return rainbow(left + x, BAND_WIDTH) + (255,)
    if pattern == "gloss" and 3 <= y <= 6:
        return tuple(min(255, c + 70) for c in colour) + (255,)
    if pattern == "dots" and (x + y) % 4 == 0:
        return tuple(min(255, c + 40) for c in colour) + (255,)
    if pattern == "lines" and y in (8, 13) and 4 <= (x % 24) <= 18:
        return OUTLINE + (255,)
    return colour + (255,)


def strip_picture(letters, short, short_width):
    widths = [short_width if i < short else PANEL for i in range(len(letters))]
    width = sum(widths) + GAP * (len(widths) - 1)
    spans = []
    left = 0
    for letter, w in zip(letters, widths):
        spans.append((left, w, letter))
        left += w + GAP

    def colour_at(x, y):
        for start, w, letter in spans:
            if start <= x < start + w:
                return tile(x - start, y, w, HEIGHT, COLOURS[letter], "rainbow" if letter == "H" else None, start)
        return TRANSPARENT

    return width, colour_at


def band_picture(colour, pattern):
    return BAND_WIDTH, lambda x, y: tile(x, y, BAND_WIDTH, HEIGHT, colour, pattern, 0)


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
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "ribbons")
    os.makedirs(folder, exist_ok=True)
    for name, (letters, short, short_width) in STRIPS.items():
        width, draw = strip_picture(letters, short, short_width)
        png(os.path.join(folder, name + ".png"), width, HEIGHT, draw)
    for name, (colour, pattern) in BANDS.items():
        width, draw = band_picture(colour, pattern)
        png(os.path.join(folder, name + ".png"), width, HEIGHT, draw)


if __name__ == "__main__":
    main()
