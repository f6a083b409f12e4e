#!/usr/bin/env python3
"""Draws the overlay application block's previews of a card face without
overlay and with the overlay over the whole face: 128 x 80 pixel PNG files
in images/overlay/ (no_overlay.png, overlay_all_card.png). A white card with
a grey border and rounded corners; the overlay is a light blue sheen."""
import os
import struct
import zlib

WIDTH, HEIGHT = 128, 80
RADIUS = 8
BORDER = (56, 56, 56, 255)
CARD = (255, 255, 255, 255)
OVERLAY = (196, 222, 245, 255)


def inside(x, y, inset):
    left, top = inset, inset
    right, bottom = WIDTH - 1 - inset, HEIGHT - 1 - inset
    radius = RADIUS - inset
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return left <= x <= right and top <= y <= bottom and (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2


def png(path, fill):
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        for x in range(WIDTH):
            if not inside(x, y, 0):
                rows.extend((0, 0, 0, 0))
            elif not inside(x, y, 1):
                rows.extend(BORDER)
            else:
                rows.extend(fill)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(bytes(rows), 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "overlay")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "no_overlay.png"), CARD)
    png(os.path.join(folder, "overlay_all_card.png"), OVERLAY)
