#!/usr/bin/env python3
"""Draws the small panel pictures of the front / back options block (our
own): one picture per side label of the ribbon combinations, a row of the
ribbon's panels from left to right (Y yellow, M magenta, C cyan, F violet
for UV, K black, S silver, O a clear overlay with a sheen, I white hatched
inhibitor); the "half" and "third" forms draw the colour panels half or a
third as wide. Written as images/ribbons/ribbon_<label>.png, 128 x 80.
Python's standard library only; run it again after changing the drawing
and commit the files."""

import os
import struct
import zlib

WIDTH, HEIGHT = 128, 80
BORDER = (0x3C, 0x46, 0x50)
PANELS = {
    "Y": (0xF5, 0xD3, 0x00),
    "M": (0xD6, 0x1F, 0x7F),
    "C": (0x00, 0xA0, 0xDF),
    "F": (0x7B, 0x3F, 0xC4),
    "K": (0x1E, 0x1E, 0x1E),
    "S": (0xA7, 0xAE, 0xB6),
    "O": (0xE6, 0xEE, 0xF4),
    "I": (0xFF, 0xFF, 0xFF),
}
LABELS = [
    "K", "KI", "KO", "SO", "YMC", "YMCK", "YMCKI", "YMCKO", "YMCKOO", "YMCO",
    "halfYMC", "halfYMCKO", "halfYMCO", "thirdYMCKO", "thirdYMCO",
]


def panels_of(label):
    weight = 1.0
    if label.startswith("half"):
        weight, label = 0.5, label[4:]
    elif label.startswith("third"):
        weight, label = 1.0 / 3.0, label[5:]
    panels = []
    if label.startswith("YMC"):
        panels += [(p, weight) for p in "YMC"]
        label = label[3:]
    panels += [(p, 1.0) for p in label]
    return panels


def drawer(label):
    panels = panels_of(label)
    total = sum(w for _, w in panels)
    inner = WIDTH - 8
    edges = []
    x = 4.0
    for panel, weight in panels:
        width = inner * weight / total
        edges.append((panel, int(round(x)), int(round(x + width))))
        x += width

    def colour_at(px, py):
        if py < 8 or py >= HEIGHT - 8 or px < 2 or px >= WIDTH - 2:
            return (0, 0, 0, 0)
        if py < 10 or py >= HEIGHT - 10 or px < 4 or px >= WIDTH - 4:
            return BORDER + (255,)
        for panel, left, right in edges:
            if left <= px < right:
                if px == left and left > 4:
                    return BORDER + (255,)
                colour = PANELS[panel]
                if panel == "O" and (px + py) % 14 in (0, 1):
                    colour = (0xFF, 0xFF, 0xFF)
                if panel == "I" and (px - py) % 8 == 0:
                    colour = (0xB8, 0xC0, 0xC8)
                return colour + (255,)
        return BORDER + (255,)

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
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "ribbons")
    os.makedirs(folder, exist_ok=True)
    for label in LABELS:
        png(os.path.join(folder, "ribbon_" + label + ".png"), WIDTH, HEIGHT, drawer(label))


if __name__ == "__main__":
    main()
