#!/usr/bin/env python3
"""Draws the pictures of the tools page's panes (our own) into
images/printers/: <code>_rw_standalone.png, <code>_lamonly.png,
<code>_perso_LCD.png, <code>_scan.png and <code>_holo_batch.png for the
models that have the tool. A printer body with a card at its output and the
tool's mark above it. Python's standard library only; run it again after
changing a shape and commit the PNG files."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "images", "printers")
WIDTH, HEIGHT = 232, 176
BLUE = (0x00, 0x55, 0x92)
GREY = (0x76, 0x91, 0xA6)
LIGHT = (0xE4, 0xEB, 0xF1)
WHITE = (0xFF, 0xFF, 0xFF)
DARK = (0x23, 0x2F, 0x3A)

# Body colour of each model's pictures.
MODELS = {
    "CRV2": GREY,
    "TLM2": (0x5E, 0x6E, 0x7E),
    "QTX300": (0x8A, 0x9B, 0xAA),
    "QTX200": (0x9E, 0xAC, 0xB8),
    "BRSC": (0x4C, 0x5C, 0x6C),
}
PICTURES = {
    "CRV2": ["rw_standalone", "lamonly", "perso_LCD", "scan", "holo_batch"],
    "TLM2": ["rw_standalone", "holo_batch"],
    "QTX300": ["rw_standalone", "lamonly", "scan", "holo_batch"],
    "QTX200": ["rw_standalone", "holo_batch"],
    "BRSC": ["lamonly"],
}


def write_png(path, pixel):
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        for x in range(WIDTH):
            rows.extend(bytes(pixel(x, y)))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                  + chunk(b"IEND", b""))


def in_rect(x, y, left, top, right, bottom, radius=0):
    if x < left or x >= right or y < top or y >= bottom:
        return False
    if radius == 0:
        return True
    cx = min(max(x, left + radius), right - 1 - radius)
    cy = min(max(y, top + radius), bottom - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def rainbow(x):
    colours = [(0xE5, 0x4B, 0x4B), (0xF2, 0xB1, 0x34), (0x5C, 0xB8, 0x5C), (0x3A, 0x8F, 0xD9), (0x8E, 0x5C, 0xC8)]
    return colours[(x // 6) % len(colours)]


def card_edge(x, y):
    return in_rect(x, y, 78, 14, 154, 60, 5) and not in_rect(x, y, 80, 16, 152, 58, 4)


def tool_mark(tool, x, y):
    """The tool's colour at (x, y) above the printer, or None."""
    if tool in ("rw_standalone", "scan", "holo_batch") and card_edge(x, y):
        return GREY
    if tool == "rw_standalone":
        # A rewritable card being erased: a card with fading stripes.
        if in_rect(x, y, 78, 14, 154, 60, 5):
            if 24 <= y < 50 and (y - 24) % 8 < 3 and x < 154 - (y - 24) * 2:
                return BLUE
            return WHITE
    elif tool == "lamonly":
        # A roll of film feeding a patch.
        if (x - 96) ** 2 + (y - 36) ** 2 <= 20 * 20:
            return (0x9C, 0xD3, 0xF0) if (x - 96) ** 2 + (y - 36) ** 2 > 6 * 6 else DARK
        if in_rect(x, y, 96, 50, 160, 56):
            return (0x9C, 0xD3, 0xF0)
    elif tool == "perso_LCD":
        # The printer's panel showing a card.
        if in_rect(x, y, 80, 12, 152, 60, 4):
            if in_rect(x, y, 96, 22, 136, 50, 3):
                return WHITE
            return DARK
    elif tool == "scan":
        # A scan beam sweeping a card.
        if in_rect(x, y, 78, 14, 154, 60, 5):
            if 34 <= y < 38:
                return (0x5C, 0xE0, 0x7A)
            return WHITE
    elif tool == "holo_batch":
        # A card with a hologram applied.
        if in_rect(x, y, 78, 14, 154, 60, 5):
            if (x - 116) ** 2 + (y - 37) ** 2 <= 15 * 15:
                return rainbow(x + y)
            return WHITE
    return None


def picture(body, tool):
    def pixel(x, y):
        mark = tool_mark(tool, x, y)
        if mark is not None:
            return mark + (0xFF,)
        # The printer: its body, its card slot and a card coming out.
        if in_rect(x, y, 96, 118, 136, 150, 2):
            return WHITE + (0xFF,)
        if in_rect(x, y, 30, 72, 202, 160, 14):
            if in_rect(x, y, 86, 116, 146, 122):
                return DARK + (0xFF,)
            if in_rect(x, y, 42, 84, 74, 92, 3):
                return BLUE + (0xFF,)
            return body + (0xFF,)
        if in_rect(x, y, 36, 160, 196, 166, 2):
            return LIGHT + (0xFF,)
        return (0, 0, 0, 0)

    return pixel


def main():
    os.makedirs(OUT, exist_ok=True)
    for code, tools in PICTURES.items():
        for tool in tools:
            write_png(os.path.join(OUT, "%s_%s.png" % (code, tool)), picture(MODELS[code], tool))


if __name__ == "__main__":
    main()
