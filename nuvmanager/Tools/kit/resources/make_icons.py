#!/usr/bin/env python3
"""Draws the manager's small raster icons (our own pictures) into icons/:
contextHelp.png (a ring with an "i"), expand_icon.png (a chevron pointing
right), expand_more_icon.png (a chevron pointing down) and neutral_circle.png
(a plain ring, the wizard pages' mark of a condition not met yet), 48 x 48, in the
palette's icon colour #7691A6 on transparency. Python's standard library
only; run it again after changing a shape and commit the PNG files."""

import math
import os
import struct
import zlib

SIZE = 48
COLOUR = (0x76, 0x91, 0xA6)
SAMPLES = 4


def write_png(path, coverage):
    rows = b""
    for y in range(SIZE):
        rows += b"\x00" + b"".join(
            bytes(COLOUR + (int(round(255 * coverage[y][x])),)) for x in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                  + chunk(b"IEND", b""))


def render(inside):
    coverage = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if inside(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                        hits += 1
            row.append(hits / (SAMPLES * SAMPLES))
        coverage.append(row)
    return coverage


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def info(x, y):
    r = math.hypot(x - 24, y - 24)
    if 17 <= r <= 21:
        return True
    if math.hypot(x - 24, y - 15) <= 2.6:
        return True
    return 21.8 <= x <= 26.2 and 20 <= y <= 34


def ring(x, y):
    return 16 <= math.hypot(x - 24, y - 24) <= 20


def chevron(points):
    def inside(x, y):
        return any(segment_distance(x, y, *points[i], *points[i + 1]) <= 2.5 for i in range(len(points) - 1))
    return inside


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons")
    write_png(os.path.join(folder, "contextHelp.png"), render(info))
    write_png(os.path.join(folder, "expand_icon.png"), render(chevron([(19, 13), (30, 24), (19, 35)])))
    write_png(os.path.join(folder, "expand_more_icon.png"), render(chevron([(13, 19), (24, 30), (35, 19)])))
    write_png(os.path.join(folder, "neutral_circle.png"), render(ring))


if __name__ == "__main__":
    main()
