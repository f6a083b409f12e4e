#!/usr/bin/env python3
"""Draws the overlay application block's previews of a card face without
overlay and with the overlay over the whole face: 128 x 80 pixel PNG files
in images/overlay/ (no_overlay.png, overlay_all_card.png), in the look of the
spared-area pictures of make_overlay_pictures.py (a card with a blue outline
and rounded corners, the overlay a light blue varnish). The varnished face
has a sheen across it; the bare face shows the overlay crossed out in its
middle, so that it reads as a card without overlay and not as an empty
frame. Python's standard library only; run it again after changing the
drawing and commit the files."""
import os
import struct
import zlib

WIDTH, HEIGHT = 128, 80
RADIUS = 7
OUTLINE = (0x00, 0x55, 0x92)
VARNISH = (0xC8, 0xDF, 0xF0)
CARD = (0xFF, 0xFF, 0xFF)
AREA = (0x2A, 0x9F, 0xD6)
SHEEN = (0xFF, 0xFF, 0xFF)
TRANSPARENT = (0, 0, 0, 0)
SUPERSAMPLING = 4

# The sheen: slanted streaks (centre where they cross the middle row, half
# width), as light on the varnish.
CARD_SHEEN = ((50.0, 7.0, 0.55), (66.0, 2.5, 0.45))
# The crossed-out overlay of the bare face: a small varnished swatch with
# its sheen, struck through from corner to corner.
SWATCH = (42.0, 26.0, 86.0, 54.0)
SWATCH_RADIUS = 4.0
SWATCH_SHEEN = ((58.0, 3.0, 0.6), (66.0, 1.2, 0.5))
STRIKE = ((37.0, 60.0), (91.0, 20.0))
STRIKE_HALF_WIDTH = 1.6
STRIKE_HALO = 1.4


def inside_rounded(x, y, width, height, radius):
    cx = min(max(x, radius), width - 1 - radius)
    cy = min(max(y, radius), height - 1 - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def mix(colour, towards, amount):
    return tuple(colour[c] + (towards[c] - colour[c]) * amount for c in range(3))


def sheen(colour, x, y, streaks, middle):
    for centre, half, amount in streaks:
        if abs(x + 0.7 * (y - middle) - centre) <= half:
            colour = mix(colour, SHEEN, amount)
    return colour


def rounded_distance(x, y, left, top, right, bottom, radius):
    """Negative inside the rounded rectangle: how far from its edge."""
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    if cx == x or cy == y:
        return max(left - x, x - right, top - y, y - bottom)
    return ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5 - radius


def strike_distance(x, y):
    (x0, y0), (x1, y1) = STRIKE
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return ((x - x0 - t * dx) ** 2 + (y - y0 - t * dy) ** 2) ** 0.5


def bare_sample(x, y):
    """The crossed-out overlay over the bare card, at one point."""
    colour = CARD
    swatch = rounded_distance(x, y, *SWATCH, SWATCH_RADIUS)
    if swatch <= 0:
        colour = AREA if swatch > -1 else sheen(VARNISH, x, y, SWATCH_SHEEN, (SWATCH[1] + SWATCH[3]) / 2)
    strike = strike_distance(x, y)
    if strike <= STRIKE_HALF_WIDTH:
        colour = OUTLINE
    elif strike <= STRIKE_HALF_WIDTH + STRIKE_HALO and swatch <= 0:
        colour = CARD
    return colour


def smooth(sample, x, y):
    n = SUPERSAMPLING
    total = [0.0, 0.0, 0.0]
    for i in range(n):
        for j in range(n):
            colour = sample(x + (i + 0.5) / n, y + (j + 0.5) / n)
            for c in range(3):
                total[c] += colour[c]
    return tuple(int(round(v / (n * n))) for v in total)


def picture(varnished):
    def colour_at(x, y):
        if not inside_rounded(x, y, WIDTH, HEIGHT, RADIUS):
            return TRANSPARENT
        if not inside_rounded(x - 1, y - 1, WIDTH - 2, HEIGHT - 2, RADIUS - 1):
            return OUTLINE + (255,)
        if varnished:
            return smooth(lambda u, v: sheen(VARNISH, u, v, CARD_SHEEN, HEIGHT / 2), x, y) + (255,)
        return smooth(bare_sample, x, y) + (255,)

    return colour_at


def png(path, colour_at):
    rows = b"".join(b"\x00" + b"".join(bytes(colour_at(x, y)) for x in range(WIDTH)) for y in range(HEIGHT))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "overlay")
    os.makedirs(folder, exist_ok=True)
    png(os.path.join(folder, "no_overlay.png"), picture(False))
    png(os.path.join(folder, "overlay_all_card.png"), picture(True))
