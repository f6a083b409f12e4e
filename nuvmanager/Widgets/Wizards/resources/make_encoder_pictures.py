#!/usr/bin/env python3
"""Draws the magnetic encoder wizard's pictures (our own) into
encoder/images/printers/: <code>_<name>.png, 280 x 210, a card printer
tinted by its model code with what the page asks the operator to do.
The printers' <code>_connect.png are the other wizards' (make_pictures.py).
The scenes are drawn in a 280 x 210 plan that the canvas shrinks to 80 %
and sets off the picture's top-left and bottom-right corners: a wizard's
picture pane lays its step-state marker over the first and its zoom button
over the second, and the drawing keeps clear of both (checked on every
picture written). Python's standard library only; run it again after
changing a shape and commit the PNG files."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "encoder", "images", "printers")
WIDTH, HEIGHT = 280, 210
BACK = (0xE9, 0xF7, 0xFF)
BLUE = (0x00, 0x55, 0x92)
DARK = (0x2B, 0x33, 0x3B)
WHITE = (0xFF, 0xFF, 0xFF)
RED = (0xD6, 0x3B, 0x3B)
AMBER = (0xF2, 0xA9, 0x00)
TINTS = {
    "BRSC": (0x76, 0x91, 0xA6),
    "CRV2": (0xA0, 0xB3, 0xC2),
    "QTX200": (0x9C, 0xA8, 0x8E),
    "QTX300": (0x8E, 0x9C, 0xB0),
    "TLM2": (0xB5, 0xA4, 0x94),
}
COVER_CODES = ["QTX200", "QTX300", "CRV2", "TLM2"]
ALL_CODES = ["BRSC"] + COVER_CODES


def write_png(path, pixels):
    rows = bytearray()
    for y in range(HEIGHT):
        rows.append(0)
        rows.extend(pixels[y * WIDTH * 3:(y + 1) * WIDTH * 3])

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9))
                  + chunk(b"IEND", b""))


# Where a picture pane puts its marker (24 px at 9 px from the top-left) and
# its zoom button (40 px at 9 px from the bottom-right, with its shadow), in
# the picture's pixels at the smallest pane that shows these pictures
# (212 x 159, three quarters of the picture): nothing is drawn there.
MARKER_CORNER = (48, 48)
ZOOM_CORNER = (WIDTH - 70, HEIGHT - 70)
# The plan's scale and its offset in the picture.
SCALE = 0.8
OFFSET = (20, 21)


def in_pane_corner(x, y):
    return (x < MARKER_CORNER[0] and y < MARKER_CORNER[1]) or (x >= ZOOM_CORNER[0] and y >= ZOOM_CORNER[1])


def corner_pixels(pixels, background):
    """How many pixels other than the background lie under the pane's marker
    or zoom button."""
    count = 0
    for y in range(HEIGHT):
        for x in range(WIDTH):
            at = (y * WIDTH + x) * 3
            if in_pane_corner(x, y) and pixels[at:at + 3] != bytes(background):
                count += 1
    return count


def check_corners(path, pixels, background=BACK):
    count = corner_pixels(pixels, background)
    if count:
        raise SystemExit("%s: %d pixels under the pane's marker or zoom button" % (path, count))


class Canvas:
    def __init__(self):
        self.pixels = bytearray(bytes(BACK) * (WIDTH * HEIGHT))

    def put(self, x, y, colour):
        if 0 <= x < WIDTH and 0 <= y < HEIGHT:
            at = (y * WIDTH + x) * 3
            self.pixels[at:at + 3] = bytes(colour)

    @staticmethod
    def at(x, y):
        # A point of the plan in the picture.
        return round(OFFSET[0] + x * SCALE), round(OFFSET[1] + y * SCALE)

    @staticmethod
    def length(value):
        return max(1, round(value * SCALE)) if value > 0 else 0

    def round_rect(self, left, top, right, bottom, radius, colour):
        left, top = self.at(left, top)
        right, bottom = self.at(right, bottom)
        self.fill_round_rect(left, top, right, bottom, self.length(radius), colour)

    def fill_round_rect(self, left, top, right, bottom, radius, colour):
        for y in range(max(top, 0), min(bottom, HEIGHT)):
            for x in range(max(left, 0), min(right, WIDTH)):
                cx = min(max(x, left + radius), right - 1 - radius)
                cy = min(max(y, top + radius), bottom - 1 - radius)
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius ** 2:
                    self.put(x, y, colour)

    def disc(self, cx, cy, radius, colour, hole=0):
        cx, cy = self.at(cx, cy)
        radius, hole = self.length(radius), self.length(hole)
        for y in range(cy - radius, cy + radius + 1):
            for x in range(cx - radius, cx + radius + 1):
                d = (x - cx) ** 2 + (y - cy) ** 2
                if hole ** 2 <= d <= radius ** 2:
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, width, colour):
        x0, y0 = self.at(x0, y0)
        x1, y1 = self.at(x1, y1)
        width = self.length(width)
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = x0 + (x1 - x0) * i // steps
            y = y0 + (y1 - y0) * i // steps
            self.fill_round_rect(x - width // 2, y - width // 2, x + width - width // 2, y + width - width // 2, 0,
                                 colour)

    def arrow(self, x0, y0, x1, y1, colour):
        self.line(x0, y0, x1, y1, 6, colour)
        # A head of two strokes back from the point.
        dx, dy = x1 - x0, y1 - y0
        length = max((dx * dx + dy * dy) ** 0.5, 1)
        ux, uy = dx / length, dy / length
        for side in (1, -1):
            hx = int(x1 - 16 * ux + side * 10 * uy)
            hy = int(y1 - 16 * uy - side * 10 * ux)
            self.line(x1, y1, hx, hy, 6, colour)


def printer(canvas, tint, cover_open=False):
    canvas.round_rect(50, 80, 230, 180, 16, tint)
    canvas.round_rect(80, 100, 200, 108, 3, BLUE)
    if cover_open:
        canvas.line(60, 78, 110, 30, 10, tint)
        canvas.line(110, 30, 220, 30, 10, tint)
    else:
        canvas.round_rect(60, 64, 220, 84, 8, tint)
    # The card output slot and the feeder.
    canvas.round_rect(190, 150, 222, 156, 2, DARK)
    canvas.round_rect(110, 50 if not cover_open else 60, 170, 66, 4, WHITE)


def ribbon(canvas, x, y):
    canvas.round_rect(x, y, x + 70, y + 26, 6, DARK)
    canvas.disc(x + 14, y + 13, 9, WHITE, 4)
    canvas.disc(x + 56, y + 13, 9, WHITE, 4)


def gear(canvas, cx, cy, radius, colour):
    canvas.disc(cx, cy, radius, colour, radius // 3)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        canvas.round_rect(cx + dx * radius - 4, cy + dy * radius - 4, cx + dx * radius + 4,
                          cy + dy * radius + 4, 2, colour)


def encoder(canvas, x, y):
    canvas.round_rect(x, y, x + 46, y + 30, 4, DARK)
    canvas.round_rect(x + 6, y + 12, x + 40, y + 18, 2, AMBER)
    canvas.disc(x + 40, y + 6, 3, WHITE)


def card(canvas, x, y, stripe):
    canvas.round_rect(x, y, x + 100, y + 62, 8, WHITE)
    if stripe:
        canvas.round_rect(x, y + 10, x + 100, y + 24, 0, DARK)


def cable(canvas, plugged):
    canvas.line(20, 190, 50, 160, 6, DARK)
    end = (52, 158) if plugged else (28, 182)
    canvas.round_rect(end[0] - 8, end[1] - 8, end[0] + 8, end[1] + 8, 3, DARK)


DRAWINGS = {
    "disconnect": lambda c, t: (printer(c, t), cable(c, False), c.line(10, 150, 40, 180, 6, RED),
                                c.line(40, 150, 10, 180, 6, RED)),
    "installencodermag1": lambda c, t: (printer(c, t), c.round_rect(30, 90, 50, 176, 4, WHITE),
                                        encoder(c, 8, 110), c.arrow(12, 60, 40, 100, BLUE)),
    "installencodermag2": lambda c, t: (printer(c, t), gear(c, 34, 130, 22, DARK), c.disc(34, 130, 8, AMBER)),
    "loader2": lambda c, t: (printer(c, t), c.round_rect(100, 20, 180, 60, 4, WHITE),
                             c.arrow(140, 56, 140, 14, BLUE)),
    "openDoorMag": lambda c, t: (printer(c, t), c.line(110, 48, 80, 18, 8, t), c.arrow(236, 120, 210, 120, BLUE)),
    "remove_gears": lambda c, t: (printer(c, t), gear(c, 60, 40, 16, DARK), gear(c, 100, 40, 12, DARK),
                                  c.arrow(150, 140, 210, 60, BLUE)),
    "insert_gears1": lambda c, t: (printer(c, t), gear(c, 200, 40, 16, DARK), gear(c, 240, 40, 12, DARK),
                                   c.arrow(200, 70, 150, 130, BLUE)),
    "insert_gears2": lambda c, t: (printer(c, t), gear(c, 70, 130, 16, DARK), gear(c, 104, 130, 12, DARK),
                                   c.disc(104, 130, 6, AMBER)),
    "opencoverremoveribbon": lambda c, t: (printer(c, t, True), ribbon(c, 180, 10), c.arrow(150, 90, 200, 44, BLUE)),
    "opencover": lambda c, t: (printer(c, t, True), c.arrow(200, 80, 200, 40, BLUE)),
    "insertribbonclosecover": lambda c, t: (printer(c, t, True), ribbon(c, 180, 10),
                                            c.arrow(210, 44, 160, 90, BLUE)),
    "carteencodermag": lambda c, t: (printer(c, t), card(c, 150, 14, True), c.arrow(150, 60, 130, 96, BLUE)),
    "removeribbon": lambda c, t: (printer(c, t, True), ribbon(c, 105, 80), c.arrow(140, 76, 140, 20, BLUE)),
}
PICTURES = [(code, name) for code in ALL_CODES
            for name in ("disconnect", "installencodermag1", "loader2", "carteencodermag",
                         "removeribbon")]
PICTURES += [("BRSC", name) for name in ("openDoorMag", "remove_gears", "insert_gears1", "insert_gears2")]
PICTURES += [(code, name) for code in COVER_CODES
             for name in ("opencoverremoveribbon", "opencover", "installencodermag2", "insertribbonclosecover")]


def main():
    os.makedirs(OUT, exist_ok=True)
    for code, name in PICTURES:
        canvas = Canvas()
        DRAWINGS[name](canvas, TINTS[code])
        path = os.path.join(OUT, "%s_%s.png" % (code, name))
        check_corners(path, canvas.pixels)
        write_png(path, canvas.pixels)


if __name__ == "__main__":
    main()
