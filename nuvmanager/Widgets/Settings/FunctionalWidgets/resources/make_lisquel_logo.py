#!/usr/bin/env python3
"""Draws the security block's ribbon-masking badge (our own: a rounded
badge with a ribbon whose printed stripes are covered by a mask band) as
images/lisquel.png. Python's standard library only; run it again after
changing the drawing and commit the file."""

import os
import struct
import zlib

WIDTH, HEIGHT = 132, 40
RADIUS = 9
BADGE = (0x00, 0x55, 0x92, 0xFF)
RIBBON = (0xDD, 0xE6, 0xEE, 0xFF)
STRIPE = (0x7A, 0x8A, 0x99, 0xFF)
MASK = (0x2A, 0x9F, 0xD6, 0xFF)
TRANSPARENT = (0, 0, 0, 0)


def inside_rounded(x, y):
    cx = min(max(x, RADIUS), WIDTH - 1 - RADIUS)
    cy = min(max(y, RADIUS), HEIGHT - 1 - RADIUS)
    return (x - cx) ** 2 + (y - cy) ** 2 <= RADIUS * RADIUS


def pixel(x, y):
    if not inside_rounded(x, y):
        return TRANSPARENT
    if 8 <= y < 32 and 10 <= x < 122:
        if 17 <= y < 23 and 40 <= x < 114:
            return MASK
        if 12 <= y < 28 and (x - 14) % 12 < 6:
            return STRIPE
        return RIBBON
    return BADGE


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(WIDTH)) for y in range(HEIGHT))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "lisquel.png")
    with open(path, "wb") as out:
        out.write(png)


if __name__ == "__main__":
    main()
