#!/usr/bin/env python3
"""Draws the ribbon pictures of the ribbon display (our own: a strip of the
ribbon's panels in print order, each panel a coloured tile, short panels
narrower; a one-colour ribbon is its band unrolled from a roll at its left,
with a sheen across the band, so that a black ribbon reads as a ribbon and
not as an empty black box) as images/ribbons/<name>.png, all 22 pixels high
and the one-colour ones as wide as a five-panel strip. Python's standard
library only; run it again after changing the drawing and commit the
files."""

import os
import struct
import zlib

HEIGHT = 22
PANEL = 16
GAP = 2
OUTLINE = (0x55, 0x5F, 0x69)
TRANSPARENT = (0, 0, 0, 0)

# Panel letters and their colours.
COLOURS = {
    "Y": (0xF7, 0xD7, 0x1C),
    "M": (0xD6, 0x2A, 0x8E),
    "C": (0x1C, 0xA8, 0xE0),
    "K": (0x1E, 0x1E, 0x1E),
    "O": (0xE8, 0xEE, 0xF2),  # overlay: clear varnish
    "S": (0xB9, 0xC3, 0xCC),  # scratch-off / silver panel
    "F": (0x7B, 0x3F, 0xC6),  # UV panel
    "I": (0xF2, 0xF2, 0xF2),  # inhibitor panel
    "H": None,                # holographic: drawn as a rainbow
}

# Panel strips: (letters, how many leading letters are short, their width).
STRIPS = {
    "YMCKO": ("YMCKO", 0, PANEL),
    "KO": ("KO", 0, PANEL),
    "halfYMCKO": ("YMCKO", 3, PANEL // 2),
    "YMCKOK": ("YMCKOK", 0, PANEL),
    "thirdYMCKO": ("YMCKO", 3, PANEL // 3 + 1),
    "thirdYMCKOK": ("YMCKOK", 3, PANEL // 3 + 1),
    "halfYMCKOKO": ("YMCKOKO", 3, PANEL // 2),
    "SOKO": ("SOKO", 0, PANEL),
    "YMCKOO": ("YMCKOO", 0, PANEL),
    "SO": ("SO", 0, PANEL),
    "YMCK": ("YMCK", 0, PANEL),
    "YMCKK": ("YMCKK", 0, PANEL),
    "YMCFK": ("YMCFK", 0, PANEL),
    "YMCKI": ("YMCKI", 0, PANEL),
    "YMCKKI": ("YMCKKI", 0, PANEL),
}

# One-colour ribbons: a band of the colour; "gloss" adds a light streak
# (metallic), "lines" the strokes of a signature panel, "dots" a pattern.
BANDS = {
    "black": ((0x1E, 0x1E, 0x1E), None),
    "blue": ((0x1F, 0x4E, 0xB4), None),
    "green": ((0x2E, 0x9E, 0x4F), None),
    "red": ((0xD2, 0x2B, 0x2B), None),
    "white": ((0xFF, 0xFF, 0xFF), None),
    "metalGold": ((0xC9, 0xA2, 0x3B), "gloss"),
    "metalSilver": ((0xA9, 0xB2, 0xBA), "gloss"),
    "scratchOff": ((0xB9, 0xC3, 0xCC), "dots"),
    "blackFlex": ((0x2B, 0x2B, 0x2B), "dots"),
    "signature": ((0xF4, 0xF1, 0xE6), "lines"),
    "blackPrime": ((0x0A, 0x0A, 0x0A), "gloss"),
    "blackRMS": ((0x33, 0x33, 0x33), "lines"),
    "holo": (None, "rainbow"),
}
BAND_WIDTH = 5 * PANEL + 4 * GAP

# The rolled band, in pixels (edges between pixels): the roll is a small
# upright cylinder at the left, its top face showing the wound ribbon round
# a core; the band leaves it to the right, as wide as the roll is high.
ROLL_LEFT, ROLL_RIGHT = 0.5, 14.5
ROLL_TOP, ROLL_BOTTOM = 3.0, 19.0
ROLL_RY = 2.5
CORE_RX, CORE_RY = 2.8, 1.1
CORE = (0xC9, 0xB4, 0x8A)
BAND_TOP, BAND_BOTTOM = ROLL_TOP, ROLL_BOTTOM
BAND_LEFT, BAND_RIGHT = 8.0, BAND_WIDTH - 0.5
SUPERSAMPLING = 4


def rainbow(x, width):
    stops = [(0xFF, 0x5E, 0x5E), (0xFF, 0xD4, 0x5E), (0x6E, 0xE0, 0x7A), (0x5E, 0xB8, 0xFF), (0xB7, 0x7E, 0xFF)]
    t = x / max(1, width - 1) * (len(stops) - 1)
    i = min(int(t), len(stops) - 2)
    f = t - i
    return tuple(int(stops[i][c] + (stops[i + 1][c] - stops[i][c]) * f) for c in range(3))


def tile(x, y, width, height, colour, pattern, left):
    """One tile with a 1-pixel outline; `left` is its place in the strip."""
    if x == 0 or y == 0 or x == width - 1 or y == height - 1:
        return OUTLINE + (255,)
    if colour is None or pattern == "rainbow":
        return rainbow(left + x, BAND_WIDTH) + (255,)
    return colour + (255,)


def strip_picture(letters, short, short_width):
    widths = [short_width if i < short else PANEL for i in range(len(letters))]
    width = sum(widths) + GAP * (len(widths) - 1)
    spans = []
    left = 0
    for letter, w in zip(letters, widths):
        spans.append((left, w, letter))
        left += w + GAP

    def colour_at(x, y):
        for start, w, letter in spans:
            if start <= x < start + w:
                return tile(x - start, y, w, HEIGHT, COLOURS[letter], "rainbow" if letter == "H" else None, start)
        return TRANSPARENT

    return width, colour_at


def mix(colour, towards, amount):
    return tuple(colour[c] + (towards[c] - colour[c]) * amount for c in range(3))


def light(colour):
    return 0.299 * colour[0] + 0.587 * colour[1] + 0.114 * colour[2] > 200


def box_distance(x, y, left, top, right, bottom):
    """Negative inside the box: how far from its nearest edge."""
    return max(left - x, x - right, top - y, y - bottom)


def ellipse_distance(x, y, cx, cy, rx, ry):
    """Negative inside the ellipse; about the distance to its edge nearby."""
    dx, dy = x - cx, y - cy
    f = (dx / rx) ** 2 + (dy / ry) ** 2 - 1
    gradient = 2 * ((dx / rx ** 2) ** 2 + (dy / ry ** 2) ** 2) ** 0.5
    return f / gradient if gradient > 1e-6 else -min(rx, ry)


def band_surface(x, y, colour, pattern):
    """The band's colour at a point of its face."""
    base = rainbow(x, BAND_WIDTH) if colour is None or pattern == "rainbow" else colour
    # A little lighter at the top edge, darker at the bottom: the band bends.
    t = (y - BAND_TOP) / (BAND_BOTTOM - BAND_TOP)
    base = mix(base, (0, 0, 0), 0.12 * t) if not light(base) else mix(base, (0x9A, 0xA6, 0xB2), 0.18 * t)
    # The sheen: two slanted streaks of light across the band.
    u = x + 0.6 * (y - BAND_TOP)
    for centre, half, amount in ((33.0, 2.2, 0.30), (40.0, 0.9, 0.22)):
        if abs(u - centre) <= half:
            base = mix(base, (0xFF, 0xFF, 0xFF), amount) if not light(base) else mix(base, (0x9A, 0xA6, 0xB2), 0.45)
    local = x - BAND_LEFT
    if pattern == "gloss" and BAND_TOP + 1.5 <= y <= BAND_TOP + 4.0:
        base = mix(base, (0xFF, 0xFF, 0xFF), 0.3)
    if pattern == "dots" and (int(x) + int(y)) % 4 == 0:
        base = mix(base, (0xFF, 0xFF, 0xFF), 0.18)
    if pattern == "lines" and int(y) in (8, 13) and 10 <= local % 24 <= 22 and local < BAND_RIGHT - BAND_LEFT - 3:
        base = OUTLINE
    return base


def roll_surface(x, colour, pattern):
    """The roll's side at a column: lit a little left of its middle."""
    base = rainbow(x, BAND_WIDTH) if colour is None or pattern == "rainbow" else colour
    t = (x - ROLL_LEFT) / (ROLL_RIGHT - ROLL_LEFT)
    highlight = 0.5 * 2.718281828 ** (-(((t - 0.32) / 0.17) ** 2))
    shade = 0.45 * ((t - 0.35) / 0.65) ** 2 if t > 0.35 else 0.3 * ((0.35 - t) / 0.35) ** 2
    return mix(mix(base, (0, 0, 0), shade), (0xFF, 0xFF, 0xFF), highlight)


def rolled_band_sample(x, y, colour, pattern):
    """The colour (with alpha 0 or 1) at one point of the picture."""
    centre_x = (ROLL_LEFT + ROLL_RIGHT) / 2
    rx = (ROLL_RIGHT - ROLL_LEFT) / 2
    result = None
    # The band, behind the roll.
    band = box_distance(x, y, BAND_LEFT, BAND_TOP, BAND_RIGHT, BAND_BOTTOM)
    if band <= 0:
        result = OUTLINE if band > -1 else band_surface(x, y, colour, pattern)
    # The roll's outline round its side and both ends.
    roll = min(box_distance(x, y, ROLL_LEFT, ROLL_TOP, ROLL_RIGHT, ROLL_BOTTOM),
               ellipse_distance(x, y, centre_x, ROLL_TOP, rx, ROLL_RY),
               ellipse_distance(x, y, centre_x, ROLL_BOTTOM, rx, ROLL_RY))
    if roll <= 0:
        result = OUTLINE if roll > -1 else roll_surface(x, colour, pattern)
    # Its top face: the wound ribbon, then the core.
    top = ellipse_distance(x, y, centre_x, ROLL_TOP, rx, ROLL_RY)
    if top <= -0.5:
        face = rainbow(x, BAND_WIDTH) if colour is None or pattern == "rainbow" else colour
        face = mix(face, (0xFF, 0xFF, 0xFF), 0.35) if not light(face) else mix(face, (0x9A, 0xA6, 0xB2), 0.25)
        result = OUTLINE if top > -1.2 else face
        core = ellipse_distance(x, y, centre_x, ROLL_TOP, CORE_RX, CORE_RY)
        if core <= 0:
            result = OUTLINE if core > -0.6 else CORE
    return result


def band_picture(colour, pattern):
    """A one-colour ribbon: its band unrolled from a roll, antialiased."""
    n = SUPERSAMPLING

    def colour_at(x, y):
        total = [0.0, 0.0, 0.0]
        covered = 0
        for i in range(n):
            for j in range(n):
                sample = rolled_band_sample(x + (i + 0.5) / n, y + (j + 0.5) / n, colour, pattern)
                if sample is not None:
                    covered += 1
                    for c in range(3):
                        total[c] += sample[c]
        if covered == 0:
            return TRANSPARENT
        return tuple(int(round(total[c] / covered)) for c in range(3)) + (int(round(255 * covered / (n * n))),)

    return BAND_WIDTH, colour_at


def png(path, width, height, colour_at):
    rows = b"".join(
        b"\x00" + b"".join(bytes(colour_at(x, y)) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "ribbons")
    os.makedirs(folder, exist_ok=True)
    for name, (letters, short, short_width) in STRIPS.items():
        width, draw = strip_picture(letters, short, short_width)
        png(os.path.join(folder, name + ".png"), width, HEIGHT, draw)
    for name, (colour, pattern) in BANDS.items():
        width, draw = band_picture(colour, pattern)
        png(os.path.join(folder, name + ".png"), width, HEIGHT, draw)


if __name__ == "__main__":
    main()
