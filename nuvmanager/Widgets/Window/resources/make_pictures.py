#!/usr/bin/env python3
"""Draws the window's pictures (our own) into icons/ and images/printers/:
the brand logo app-logo-hd.png, the offline state icon statusOffline.png and
the printer pictures <code>_LED-side-1.png, <code>_LCD-side-1.png and
<code>_lamination.png of the models the tests and screenshots show.
Python's standard library only; run it again after changing a shape and
commit the PNG files."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
BLUE = (0x00, 0x55, 0x92)
GREY = (0x76, 0x91, 0xA6)
LIGHT = (0xE4, 0xEB, 0xF1)
WHITE = (0xFF, 0xFF, 0xFF)


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                  + chunk(b"IEND", b""))


def inside_round_rect(x, y, left, top, right, bottom, radius):
    if x < left or x >= right or y < top or y >= bottom:
        return False
    cx = min(max(x, left + radius), right - 1 - radius)
    cy = min(max(y, top + radius), bottom - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def printer(kind):
    def pixel(x, y):
        if kind == "lamination" and inside_round_rect(x, y, 170, 70, 228, 168, 8):
            return GREY + (255,)
        if inside_round_rect(x, y, 10, 40, 176 if kind == "lamination" else 222, 168, 14):
            if inside_round_rect(x, y, 40, 52, 150, 62, 4):
                return BLUE + (255,)
            if kind != "LED" and inside_round_rect(x, y, 40, 80, 100, 120, 4):
                return BLUE + (255,)
            if kind == "LED" and inside_round_rect(x, y, 40, 90, 52, 102, 6):
                return (0x2E, 0xB8, 0x72, 255)
            return LIGHT + (255,)
        if inside_round_rect(x, y, 50, 8, 182 if kind != "lamination" else 150, 44, 6):
            return WHITE + (255,) if inside_round_rect(x, y, 54, 12, 178 if kind != "lamination" else 146, 44, 4) else GREY + (255,)
        return (0, 0, 0, 0)
    return pixel


def logo(x, y):
    if inside_round_rect(x, y, 0, 0, 300, 100, 20):
        # An "N" of three strokes on the blue plate.
        if 60 <= x < 80 and 20 <= y < 80 or 220 <= x < 240 and 20 <= y < 80:
            return WHITE + (255,)
        if 20 <= y < 80 and abs((x - 70) - (y - 20) * 160 / 60) < 14 and 60 <= x < 240:
            return WHITE + (255,)
        return BLUE + (255,)
    return (0, 0, 0, 0)


def offline(x, y):
    d = (x - 23.5) ** 2 + (y - 23.5) ** 2
    if d <= 22 ** 2:
        return (GREY + (255,)) if d >= 16 ** 2 or abs(x - y) < 4 else (WHITE + (255,))
    return (0, 0, 0, 0)


os.makedirs(os.path.join(HERE, "icons"), exist_ok=True)
os.makedirs(os.path.join(HERE, "images", "printers"), exist_ok=True)
write_png(os.path.join(HERE, "icons", "app-logo-hd.png"), 300, 100, logo)
write_png(os.path.join(HERE, "icons", "statusOffline.png"), 48, 48, offline)
for code in ("CRV2", "BRSC", "TLM2"):
    for kind, suffix in (("LED", "LED-side-1"), ("LCD", "LCD-side-1"), ("lamination", "lamination")):
        write_png(os.path.join(HERE, "images", "printers", "%s_%s.png" % (code, suffix)), 232, 176, printer(kind))
