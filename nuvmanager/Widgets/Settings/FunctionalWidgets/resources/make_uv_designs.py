#!/usr/bin/env python3
"""Draws the six built-in designs of the UV printing options block (our own
line drawings: a globe, two guilloche patterns, a star, an open book and a
cross) as images/uv/<name>.bmp, 8-bit grey BMP files of 508 x 324 pixels
(a card at 150 dpi): dark lines on white, the ink the F panel prints.
Python's standard library only; run it again after changing the drawing
and commit the files."""

import math
import os
import struct

WIDTH, HEIGHT = 508, 324
CX, CY = WIDTH / 2, HEIGHT / 2


def line_weight(distance, width):
    """0 (ink) on a line of the given half width, 255 (paper) off it."""
    if distance <= width:
        return 0
    if distance <= width + 1:
        return int(255 * (distance - width))
    return 255


def globe(x, y):
    dx, dy = x - CX, y - CY
    r = 130.0
    d = math.hypot(dx, dy)
    best = abs(d - r)
    if d < r:
        # Parallels: horizontal lines; meridians: ellipses of the same height.
        for k in range(-3, 4):
            best = min(best, abs(dy - k * r / 4))
        for k in range(1, 4):
            a = r * k / 4
            if abs(dy) < r:
                half = a * math.sqrt(max(0.0, 1 - (dy / r) ** 2))
                best = min(best, abs(abs(dx) - half))
        best = min(best, abs(dx))
    return line_weight(best, 1.5)


def guilloche(x, y, waves, amplitude, count):
    best = 1e9
    for k in range(count):
        base = HEIGHT * (k + 1) / (count + 1)
        phase = k * math.pi / count
        wave = base + amplitude * math.sin(2 * math.pi * waves * x / WIDTH + phase)
        best = min(best, abs(y - wave))
    return line_weight(best, 1.0)


def security1(x, y):
    return min(guilloche(x, y, 3, 40, 9), guilloche(x, y, 5, 25, 5))


def security2(x, y):
    dx, dy = x - CX, y - CY
    d = math.hypot(dx, dy)
    angle = math.atan2(dy, dx)
    best = 1e9
    for k in range(1, 8):
        ring = 18 * k + 6 * math.sin(12 * angle + k)
        best = min(best, abs(d - ring))
    return line_weight(best, 1.0)


def government(x, y):
    # A five-pointed star outline in a circle.
    dx, dy = x - CX, y - CY
    d = math.hypot(dx, dy)
    best = abs(d - 135)
    points = []
    for k in range(10):
        radius = 120 if k % 2 == 0 else 48
        a = -math.pi / 2 + k * math.pi / 5
        points.append((CX + radius * math.cos(a), CY + radius * math.sin(a)))
    for i in range(10):
        (x1, y1), (x2, y2) = points[i], points[(i + 1) % 10]
        best = min(best, segment_distance(x, y, x1, y1, x2, y2))
    return line_weight(best, 2.0)


def education(x, y):
    # An open book: two pages and their lines.
    best = 1e9
    left, right, top, bottom = CX - 170, CX + 170, CY - 90, CY + 100
    segments = [
        (left, top, CX, top + 20), (CX, top + 20, right, top),
        (left, bottom, CX, bottom + 20), (CX, bottom + 20, right, bottom),
        (left, top, left, bottom), (right, top, right, bottom), (CX, top + 20, CX, bottom + 20),
    ]
    for k in range(1, 7):
        off = top + 20 + k * 24
        segments.append((left + 20, off - 10, CX - 20, off + 6))
        segments.append((CX + 20, off + 6, right - 20, off - 10))
    for s in segments:
        best = min(best, segment_distance(x, y, *s))
    return line_weight(best, 1.5)


def health(x, y):
    # A cross outline in a circle.
    dx, dy = abs(x - CX), abs(y - CY)
    d = math.hypot(x - CX, y - CY)
    best = abs(d - 135)
    arm, half = 100, 32
    inside = (dx <= half and dy <= arm) or (dy <= half and dx <= arm)
    if inside:
        edge = min(arm - dy if dx <= half else 1e9, half - dx if dy <= arm else 1e9,
                   arm - dx if dy <= half else 1e9, half - dy if dx <= arm else 1e9)
        outer = [v for v in (half - dx if dy > half else None, half - dy if dx > half else None,
                             arm - dy, arm - dx) if v is not None and v >= 0]
        best = min(best, min(outer) if outer else edge)
    return line_weight(best, 2.0)


def segment_distance(px, py, x1, y1, x2, y2):
    vx, vy = x2 - x1, y2 - y1
    length = vx * vx + vy * vy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - x1) * vx + (py - y1) * vy) / length))
    return math.hypot(px - (x1 + t * vx), py - (y1 + t * vy))


def write_bmp(path, pixel):
    palette = b"".join(bytes((g, g, g, 0)) for g in range(256))
    rows = bytearray()
    for y in range(HEIGHT - 1, -1, -1):  # bottom row first
        rows += bytes(pixel(x + 0.5, y + 0.5) for x in range(WIDTH))
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(rows), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 0, len(rows), 5906, 5906, 256, 0)
    with open(path, "wb") as out:
        out.write(header + info + palette + rows)


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "images", "uv")
    os.makedirs(folder, exist_ok=True)
    for name, pixel in (("globe", globe), ("security1", security1), ("security2", security2),
                        ("government", government), ("education", education), ("health", health)):
        write_bmp(os.path.join(folder, name + ".bmp"), pixel)


if __name__ == "__main__":
    main()
