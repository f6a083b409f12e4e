#!/usr/bin/env python3
"""Draws the welcome page's picture icons/produit-picto_2.png (our own: a card
printer's outline with a card coming out), 200 x 200, in the palette's
primary colour #005592 on transparency. Python's standard library only; run
it again after changing the shape and commit the PNG file."""

import os
import struct
import zlib

SIZE = 200
COLOUR = (0x00, 0x55, 0x92)


def inside(x, y):
    body = 30 <= x <= 170 and 70 <= y <= 150
    hollow = 40 <= x <= 160 and 80 <= y <= 140
    slot = 55 <= x <= 145 and 100 <= y <= 106
    card = 65 <= x <= 135 and 30 <= y <= 70 and not (70 <= x <= 130 and 35 <= y <= 70)
    foot = (40 <= x <= 60 or 140 <= x <= 160) and 150 <= y <= 160
    return (body and not hollow) or slot or card or foot


def main():
    rows = b""
    for y in range(SIZE):
        rows += b"\x00" + b"".join(bytes(COLOUR + ((255 if inside(x, y) else 0),)) for x in range(SIZE))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons", "produit-picto_2.png")
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                  + chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
