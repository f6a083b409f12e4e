#!/usr/bin/env python3
"""Draws the mechanical tests' icons (our own) into icons/: the grey disc of
a test not run yet and the refresh arrow of the power supply check, at twice
their shown size. Python's standard library only; run it again after
changing a shape and commit the PNG files."""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
GREY = (0xC4, 0xCF, 0xD8)
BLUE = (0x00, 0x55, 0x92)
SAMPLES = 4


def write_png(path, size, coverage, colour):
    rows = bytearray()
    for y in range(size):
        rows.append(0)
        for x in range(size):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    if coverage(x + (sx + 0.5) / SAMPLES, y + (sy + 0.5) / SAMPLES):
                        hits += 1
            alpha = round(255 * hits / (SAMPLES * SAMPLES))
            rows.extend(bytes(colour + (alpha,)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                  + chunk(b"IEND", b""))


def disc(x, y):
    return math.hypot(x - 24, y - 24) <= 18


def refresh_arrow(x, y):
    # A ring open at the top right, with an arrow head at its end.
    dx, dy = x - 30, y - 30
    r = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(-dy, dx)) % 360
    if 12 <= r <= 17 and not (20 <= angle <= 80):
        return True
    # The head: a triangle pointing down at the ring's open end.
    ax, ay = 30 + 14.5 * math.cos(math.radians(20)), 30 - 14.5 * math.sin(math.radians(20))
    tip = (ax, ay + 9)
    left = (ax - 8, ay - 5)
    right = (ax + 8, ay - 5)

    def side(p, q, r_):
        return (q[0] - p[0]) * (r_[1] - p[1]) - (q[1] - p[1]) * (r_[0] - p[0])

    point = (x, y)
    d1, d2, d3 = side(left, right, point), side(right, tip, point), side(tip, left, point)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


if __name__ == "__main__":
    icons = os.path.join(HERE, "icons")
    write_png(os.path.join(icons, "contrastLow.png"), 48, disc, GREY)
    write_png(os.path.join(icons, "restoreButton.png"), 60, refresh_arrow, BLUE)
