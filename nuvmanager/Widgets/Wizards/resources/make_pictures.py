#!/usr/bin/env python3
"""Draws the wizards' printer pictures (our own) into images/printers/, in the
look of the window's printer pictures: <code>_connect.png (the printer with
its USB and power cables plugged in) for CRV2, TLM2, BRSC, QTX300 and QTX200,
and <code>_LCD1.png (the printer's LCD panel showing the calibration target)
for QTX300, CRV2 and BRSC. Python's standard library only; run it again after
changing a shape and commit the PNG files."""

import os
import struct
import zlib

from make_encoder_pictures import in_pane_corner

HERE = os.path.dirname(os.path.abspath(__file__))
BLUE = (0x00, 0x55, 0x92)
GREY = (0x76, 0x91, 0xA6)
LIGHT = (0xE4, 0xEB, 0xF1)
WHITE = (0xFF, 0xFF, 0xFF)
GREEN = (0x2E, 0xB8, 0x72)
CLEAR = (0, 0, 0, 0)
WIDTH, HEIGHT = 280, 210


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


def connect(x, y):
    # Two cables leave the printer's back (left) and end in their plugs. The
    # printer keeps clear of the bottom-right corner, where a picture pane
    # puts its zoom button.
    if inside_round_rect(x, y, 6, 98, 26, 114, 3) or inside_round_rect(x, y, 6, 140, 26, 158, 3):
        return GREY + (255,)
    if 26 <= x < 60 and (104 <= y < 108 or 147 <= y < 151):
        return GREY + (255,)
    if inside_round_rect(x, y, 52, 60, 206, 184, 14):
        if inside_round_rect(x, y, 78, 72, 170, 82, 4):
            return BLUE + (255,)
        if inside_round_rect(x, y, 78, 100, 132, 136, 4):
            return BLUE + (255,)
        # The power light is on: the printer is switched on.
        if inside_round_rect(x, y, 176, 156, 190, 170, 7):
            return GREEN + (255,)
        return LIGHT + (255,)
    if inside_round_rect(x, y, 82, 28, 180, 64, 6):
        return WHITE + (255,) if inside_round_rect(x, y, 86, 32, 176, 64, 4) else GREY + (255,)
    return CLEAR


def lcd(x, y):
    # The panel seen close: its frame, the screen with the calibration
    # target at its centre, and the three buttons under it.
    if not inside_round_rect(x, y, 14, 14, 266, 196, 16):
        return CLEAR
    for left in (74, 124, 174):
        if inside_round_rect(x, y, left, 164, left + 32, 180, 6):
            return BLUE + (255,)
    if inside_round_rect(x, y, 34, 30, 246, 150, 8):
        if not inside_round_rect(x, y, 38, 34, 242, 146, 6):
            return GREY + (255,)
        d = (x - 140) ** 2 + (y - 90) ** 2
        if 22 ** 2 <= d <= 26 ** 2 or (abs(x - 140) <= 1 and abs(y - 90) <= 34) or \
                (abs(y - 90) <= 1 and abs(x - 140) <= 34):
            return BLUE + (255,)
        return WHITE + (255,)
    return LIGHT + (255,)


os.makedirs(os.path.join(HERE, "images", "printers"), exist_ok=True)
for x in range(WIDTH):
    for y in range(HEIGHT):
        if in_pane_corner(x, y) and connect(x, y) != CLEAR:
            raise SystemExit("the printer lies under a picture pane's marker or zoom button at %d, %d" % (x, y))
for code in ("CRV2", "TLM2", "BRSC", "QTX300", "QTX200"):
    write_png(os.path.join(HERE, "images", "printers", "%s_connect.png" % code), WIDTH, HEIGHT, connect)
for code in ("QTX300", "CRV2", "BRSC"):
    write_png(os.path.join(HERE, "images", "printers", "%s_LCD1.png" % code), WIDTH, HEIGHT, lcd)
