#!/usr/bin/env python3
"""Draws the graphical test-card templates (our own: colour bars, a grey
ramp and a frame, each template with its own bar order) as pairs of
images/card/<name>.png (the preview) and images/card/<name>.bmp (the picture
that is printed), and images/card/technical_test_card.png (the picture of the
technical test card). Python's standard library only; run it again after
changing the drawing and commit the files."""

import os
import struct
import zlib

TEMPLATES = [
    "D2T2-carte_test_graphique-1-300-dpi",
    "D2T2-carte_test_graphique-2-300-dpi",
    "D2T2-carte_test_graphique-3-300-dpi",
    "ALL-carte_test_graphique-1-600-dpi",
    "ALL-carte_test_graphique-2-600-dpi",
    "RT-carte_test_graphique-1-600-dpi",
    "JRVO-carte_test_corporate-CR80-300-dpi",
    "JRVO-carte_test_corporate-120x50-300-dpi",
]
BARS = [(255, 221, 0), (230, 0, 126), (0, 159, 227), (0, 0, 0), (228, 30, 38), (0, 150, 64), (0, 85, 146)]
PRIMARY = (0x00, 0x55, 0x92)
PRINT_SIZE = (406, 259)
PREVIEW_SIZE = (160, 102)


def pixel(index, x, y, width, height):
    border = max(2, width // 60)
    if x < border or y < border or x >= width - border or y >= height - border:
        return PRIMARY
    if y < height * 2 // 3:
        bars = BARS[index % len(BARS):] + BARS[:index % len(BARS)]
        return bars[x * len(bars) // width]
    grey = 255 - x * 255 // max(1, width - 1)
    return (grey, grey, grey)


def technical_pixel(x, y, width, height):
    if x < 3 or y < 3 or x >= width - 3 or y >= height - 3:
        return PRIMARY
    # Lines of "text": short dark bars on white, as many as keep the margin
    # above the first one under the last one too (more ran into the frame).
    top, pitch, bar = 12, 14, 6
    lines = (height - 3 - (top - 3) - top - bar) // pitch + 1
    line = (y - top) // pitch
    if 0 <= line < lines and (y - top) % pitch < bar and 14 <= x < 14 + (width - 40) * (5 + (line * 3) % 5) // 10:
        return (40, 40, 40)
    return (255, 255, 255)


def png(path, width, height, colour_at):
    rows = b"".join(
        b"\x00" + b"".join(bytes(colour_at(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def bmp(path, width, height, colour_at):
    # 8 bits per pixel with a palette of the colours used.
    palette = []
    rows = []
    stride = (width + 3) & ~3
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            colour = colour_at(x, y)
            if colour not in palette:
                palette.append(colour)
            row.append(palette.index(colour))
        rows.append(bytes(row) + b"\x00" * (stride - width))
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette) + b"\x00" * 4 * (256 - len(palette))
    offset = 14 + 40 + len(table)
    data = b"".join(rows)
    with open(path, "wb") as out:
        out.write(b"BM" + struct.pack("<IHHI", offset + len(data), 0, 0, offset))
        out.write(struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, len(data), 2835, 2835, 256, 0))
        out.write(table)
        out.write(data)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "card")
    os.makedirs(folder, exist_ok=True)
    for index, name in enumerate(TEMPLATES):
        png(os.path.join(folder, name + ".png"), *PREVIEW_SIZE,
            lambda x, y: pixel(index, x, y, *PREVIEW_SIZE))
        bmp(os.path.join(folder, name + ".bmp"), *PRINT_SIZE, lambda x, y: pixel(index, x, y, *PRINT_SIZE))
    png(os.path.join(folder, "technical_test_card.png"), 190, 120,
        lambda x, y: technical_pixel(x, y, 190, 120))


if __name__ == "__main__":
    main()
