#!/usr/bin/env python3
"""Draws the card-side icons of the colour page's tabs (our own): a card's
outline, 24 x 16, with a chip on the front and a stripe on the back, in grey
(#7A7A7A) for the tab not selected and in the palette's primary colour
(#005592) for the selected one ("_hover"), on transparency. Python's
standard library only; run it again after changing the shape and commit the
PNG files."""

import os
import struct
import zlib

WIDTH, HEIGHT = 24, 16
GREY = (0x7A, 0x7A, 0x7A)
PRIMARY = (0x00, 0x55, 0x92)


def outline(x, y):
    edge = x in (0, WIDTH - 1) or y in (0, HEIGHT - 1)
    corner = (x in (0, WIDTH - 1)) and (y in (0, HEIGHT - 1))
    return edge and not corner


def front(x, y):
    return outline(x, y) or (4 <= x <= 8 and 5 <= y <= 9)


def back(x, y):
    return outline(x, y) or (1 <= x <= WIDTH - 2 and 3 <= y <= 5)


def write(name, shape, colour):
    rows = b""
    for y in range(HEIGHT):
        rows += b"\x00" + b"".join(bytes(colour + ((255 if shape(x, y) else 0),)) for x in range(WIDTH))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "icons", name)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
                  + chunk(b"IEND", b""))


def main():
    write("cardFrontSide.png", front, GREY)
    write("cardFrontSide_hover.png", front, PRIMARY)
    write("cardBackSide.png", back, GREY)
    write("cardBackSide_hover.png", back, PRIMARY)


if __name__ == "__main__":
    main()
