#!/usr/bin/env python3
"""Draws the help pages' pictures (our own) into icons/ and images/: the
product tabs' icons (plain in grey, highlighted in blue) and the pictures of
the documentation and video link panes, 160 by 120, each a card with a
glyph of its own; "-S01" marks the variants of the Jarvo Access model.
Python's standard library only; run it again after changing a shape and
commit the PNG files."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
BLUE = (0x00, 0x55, 0x92)
GREY = (0x76, 0x91, 0xA6)
LIGHT = (0xE4, 0xEB, 0xF1)
ACCENT = (0x00, 0xD8, 0x8C)
CLEAR = (0, 0, 0, 0)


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


def in_rect(x, y, rect):
    left, top, right, bottom = rect
    return left <= x < right and top <= y < bottom


def in_circle(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


# Tab glyphs on a 24 by 24 grid: a printer, a ribbon roll, a laminator.
def printer_glyph(x, y):
    return in_rect(x, y, (3, 8, 21, 18)) or in_rect(x, y, (7, 3, 17, 8)) or in_rect(x, y, (7, 18, 17, 21))


def ribbon_glyph(x, y):
    return (in_circle(x, y, 8, 12, 6) and not in_circle(x, y, 8, 12, 2)) or in_rect(x, y, (8, 6, 21, 9))


def lamination_glyph(x, y):
    return in_rect(x, y, (2, 10, 22, 14)) or in_circle(x, y, 7, 7, 3) or in_circle(x, y, 17, 17, 3)


def tab_icon(name, glyph):
    for suffix, colour in (("", GREY), ("_hover", BLUE)):
        write_png(os.path.join(HERE, "icons", name + suffix + ".png"), 24, 24,
                  lambda x, y, c=colour: c + (255,) if glyph(x, y) else CLEAR)


# Pane glyphs on the 160 by 120 card, centred around (80, 56).
def glyph_document(x, y):
    return in_rect(x, y, (60, 26, 100, 86)) and not in_rect(x, y, (66, 32, 94, 80)) or \
        any(in_rect(x, y, (68, 38 + 8 * i, 92, 41 + 8 * i)) for i in range(5))


def glyph_question(x, y):
    return (in_circle(x, y, 80, 46, 18) and not in_circle(x, y, 80, 46, 11) and y < 52) or \
        in_rect(x, y, (76, 52, 84, 70)) or in_circle(x, y, 80, 80, 5)


def glyph_roll(x, y):
    return (in_circle(x, y, 66, 56, 22) and not in_circle(x, y, 66, 56, 8)) or in_rect(x, y, (66, 34, 112, 40))


def glyph_pdf(x, y):
    return glyph_document(x, y) or in_rect(x, y, (86, 70, 110, 82))


def glyph_play(x, y):
    # A triangle pointing right.
    return 62 <= x <= 102 and abs(y - 56) <= (x - 62) * 0.6 and abs(y - 56) <= (102 - x) * 0.9 + 2


def glyph_cards(x, y):
    return in_rect(x, y, (48, 40, 104, 76)) or in_rect(x, y, (58, 30, 114, 66)) and not in_rect(x, y, (48, 40, 104, 76))


def glyph_brush(x, y):
    return in_rect(x, y, (56, 30, 104, 42)) or any(in_rect(x, y, (60 + 8 * i, 42, 64 + 8 * i, 82)) for i in range(6))


def glyph_screen(x, y):
    return in_rect(x, y, (50, 30, 110, 74)) and not in_rect(x, y, (56, 36, 104, 68)) or in_rect(x, y, (74, 74, 86, 84))


def card(name, glyph, colour=BLUE, mark=False):
    def pixel(x, y):
        if mark and in_circle(x, y, 144, 16, 9):
            return ACCENT + (255,)
        if glyph(x, y):
            return colour + (255,)
        return LIGHT + (255,)

    write_png(os.path.join(HERE, "images", name), 160, 120, pixel)


def main():
    tab_icon("printerTab", printer_glyph)
    tab_icon("ribbonTab", ribbon_glyph)
    tab_icon("lamination", lamination_glyph)
    card("Picto-QuickStart.png", glyph_document)
    card("Picto-QuickStart-S01.png", glyph_document, mark=True)
    card("FAQ_160x120.png", glyph_question)
    card("Picto-Consos.png", glyph_roll)
    card("PDF_160x120.png", glyph_pdf)
    card("Picto-Installation.png", glyph_cards)
    card("Picto-Installation-S01.png", glyph_cards, mark=True)
    card("videos_160x120.png", glyph_play)
    card(os.path.join("printers", "regularCleaning_160x120.png"), glyph_brush)
    card(os.path.join("printers", "advancedCleaning_160x120.png"), glyph_brush, colour=GREY)
    for code in ("CRV2", "BRSC", "TLM2"):
        card(os.path.join("printers", code + "_LCDusage_160x120.png"), glyph_screen)


if __name__ == "__main__":
    main()
