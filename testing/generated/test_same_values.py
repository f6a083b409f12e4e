#!/usr/bin/env python3
"""The tolerance of same_values.py: a picture or a colour profile made a
rounding step apart still agrees with the committed one, a moved, resized or
recoloured shape, another size or layout and a changed text do not. The
fixture pictures and profiles are made here."""

import io
import os
import struct
import subprocess
import sys
import tempfile
import unittest

from PIL import Image, ImageCms, ImageDraw

import same_values

SIZE = 120
TINT = (70, 150, 170, 255)


def drawn(left=20, top=30, width=70, height=40, tint=TINT, size=(SIZE, SIZE), mode="RGBA"):
    """A slanted lid and a disc on a transparent picture, anti-aliased by
    drawing at four times the size and averaging down, as the notifier's
    pictures are."""
    scale = 4
    big = Image.new("RGBA", (size[0] * scale, size[1] * scale), (0, 0, 0, 0))
    draw = ImageDraw.Draw(big)
    draw.polygon([(scale * x, scale * y) for x, y in
                  [(left, top + height), (left + 15, top), (left + width, top + 7), (left + width, top + height)]],
                 fill=tint)
    draw.ellipse([scale * 30, scale * 80, scale * 52, scale * 102], fill=(200, 60, 40, 255))
    picture = big.reduce(scale)
    return picture.convert(mode) if mode != "RGBA" else picture


def edited(picture, edit):
    picture = picture.copy()
    edit(picture, picture.load())
    return picture


def edges(picture, count):
    """The first count pixels of partial alpha, row by row."""
    pixels = picture.load()
    found = [(x, y) for y in range(picture.size[1]) for x in range(picture.size[0]) if 0 < pixels[x, y][3] < 255]
    return found[:count]


def nudged(picture, count, by):
    """count edge pixels an anti-aliasing step apart: their coverage (alpha)
    by levels, their colour kept."""
    def edit(image, pixels):
        for x, y in edges(image, count):
            red, green, blue, alpha = pixels[x, y]
            pixels[x, y] = (red, green, blue, max(1, min(255, alpha + by)))
    return edited(picture, edit)


def brightened(picture, points, by):
    """The pixels at points by levels brighter in every colour channel."""
    def edit(image, pixels):
        for x, y in points:
            pixels[x, y] = tuple(min(255, v + by) for v in pixels[x, y])
    return edited(picture, edit)


def flipped(picture, count):
    """count edge pixels turned into whole colour-cube steps, as a GIF's
    quantisation turns a 1-level change at a cut: opaque or transparent."""
    def edit(image, pixels):
        for x, y in edges(image, count):
            pixels[x, y] = (0, 0, 0, 0) if pixels[x, y][3] >= 128 else TINT
    return edited(picture, edit)


def faint_colour_jump(picture):
    """A pixel of alpha 2 whose colour goes from 127 to 255: one level,
    premultiplied."""
    def edit(image, pixels):
        pixels[3, 3] = (0, 127, 127, 2)
    before = edited(picture, edit)

    def after(image, pixels):
        pixels[3, 3] = (0, 255, 255, 2)
    return before, edited(picture, after)


def encoded(picture, format):
    out = io.BytesIO()
    picture.save(out, format)
    return out.getvalue()


def cube_index(pixel):
    """The index of a pixel on a GIF palette of a transparent index 0 and a
    6 x 7 x 6 colour cube, as the notifier's animation is written."""
    red, green, blue, alpha = pixel
    return 0 if alpha < 128 else 1 + (red * 5 // 255 * 7 + green * 6 // 255) * 6 + blue * 5 // 255


CUBE = [0, 0, 0] + [v for r in range(6) for g in range(7) for b in range(6) for v in (r * 51, g * 255 // 6, b * 51)]


def animation(frames=4, duration=250, moved_frame=None, flipped_frame=None):
    pictures = []
    for number in range(frames):
        picture = drawn(left=20 + 3 * number + (1 if number == moved_frame else 0))
        if number == flipped_frame:
            picture = flipped(picture, 3)
        frame = Image.new("P", picture.size)
        frame.putpalette(CUBE + [0] * (768 - len(CUBE)))
        frame.putdata([cube_index(pixel) for pixel in picture.getdata()])
        pictures.append(frame)
    out = io.BytesIO()
    pictures[0].save(out, "GIF", save_all=True, append_images=pictures[1:], duration=duration, loop=0,
                     disposal=2, transparency=0, optimize=False)
    return out.getvalue()


def assert_outcome(test, found, problem):
    """found agrees (None) where problem is None, else tells problem."""
    if problem is None:
        test.assertIsNone(found)
    else:
        test.assertIn(problem, found or "")


class Pictures(unittest.TestCase):
    def test_cases(self):
        base = drawn()
        faint_before, faint_after = faint_colour_jump(base)
        cases = [
            # name, committed, made, agrees
            ("the same picture", base, drawn(), True),
            ("8 edge pixels a level apart", base, nudged(base, 8, 1), True),
            ("8 edge pixels' colour a level apart", base, brightened(base, edges(base, 8), 1), True),
            ("40 edge pixels four levels apart", base, nudged(base, 40, 4), True),
            ("a faint pixel's colour doubled", faint_before, faint_after, True),
            ("16 edge pixels a whole step apart", base, flipped(base, 16), True),
            ("17 edge pixels a whole step apart", base, flipped(base, 17), False),
            ("40 edge pixels five levels apart", base, nudged(base, 40, 5), False),
            ("the lid moved by a pixel", base, drawn(left=21), False),
            ("the lid moved down by a pixel", base, drawn(top=31), False),
            ("the lid a pixel wider", base, drawn(width=71), False),
            ("the lid a pixel lower", base, drawn(height=39), False),
            ("the lid recoloured by 2 %", base, drawn(tint=(70, 155, 170, 255)), False),
            ("the lid half transparent", base, drawn(tint=(70, 150, 170, 128)), False),
            ("a larger picture", base, drawn(size=(SIZE, SIZE + 1)), False),
            ("no alpha channel", base, drawn(mode="RGB"), False),
        ]
        for name, committed, made, agrees in cases:
            with self.subTest(name):
                problem = same_values.compare("lid.png", encoded(committed, "PNG"), encoded(made, "PNG"))
                self.assertEqual(problem is None, agrees, problem)

    def test_animations(self):
        base = animation()
        cases = [
            ("the same frames", animation(), None),
            ("a frame with a few quantisation steps", animation(flipped_frame=2), None),
            ("a frame's lid moved by a pixel", animation(moved_frame=2), "in frame 3 differ"),
            ("a frame less", animation(frames=3), "4 frames, made 3"),
            ("slower frames", animation(duration=300), "frame 1 lasts 250 ms, made 300 ms"),
        ]
        for name, made, problem in cases:
            with self.subTest(name):
                assert_outcome(self, same_values.compare("lid.gif", base, made), problem)

    def test_bitmaps(self):
        base = drawn(mode="RGB")
        cases = [
            ("8 edge pixels a level apart", brightened(base, edges(drawn(), 8), 1), True),
            ("40 edge pixels five levels apart", brightened(base, edges(drawn(), 40), 5), False),
            ("the lid moved by a pixel", drawn(left=21, mode="RGB"), False),
            ("32-bit instead of 24-bit", drawn(), False),
        ]
        for name, made, agrees in cases:
            with self.subTest(name):
                problem = same_values.compare("lid.bmp", encoded(base, "BMP"), encoded(made, "BMP"))
                self.assertEqual(problem is None, agrees, problem)

    def test_unreadable_picture(self):
        problem = same_values.compare("lid.png", encoded(drawn(), "PNG"), b"\x89PNG\r\n\x1a\nshort")
        self.assertIn("the made picture cannot be read", problem)


def profile_with_table(entries=None, description="Test printer"):
    """A small printer profile as the generators make them: a description, a
    white point and a B2A0 table (identity curves around a 2 x 2 x 2 grid of
    16-bit entries)."""
    entries = entries if entries is not None else [1000 + i * 2340 for i in range(24)]
    text = description.encode("utf-16-be")
    mluc = b"mluc" + bytes(4) + struct.pack(">II2s2sII", 1, 12, b"en", b"US", len(text), 28) + text
    mluc += bytes(-len(mluc) % 4)
    xyz = b"XYZ " + bytes(4) + struct.pack(">iii", 63190, 65536, 54061)
    curve = b"curv" + bytes(4) + struct.pack(">I", 0)
    grid = bytes([2, 2, 2]) + bytes(13) + bytes([2, 0, 0, 0]) + struct.pack(">%dH" % len(entries), *entries)
    grid += bytes(-len(grid) % 4)
    b_at = 32
    grid_at = b_at + 3 * len(curve)
    a_at = grid_at + len(grid)
    table = b"mBA " + bytes(4) + bytes([3, 3, 0, 0]) + struct.pack(">5I", b_at, 0, 0, grid_at, a_at)
    table += 3 * curve + grid + 3 * curve
    tags = [(b"desc", mluc), (b"wtpt", xyz), (b"B2A0", table)]
    at = 128 + 4 + 12 * len(tags)
    directory, data = b"", b""
    for signature, body in tags:
        directory += struct.pack(">4sII", signature, at + len(data), len(body))
        data += body
    size = at + len(data)
    header = struct.pack(">I4sI4s4s4s", size, b"lcms", 0x04300000, b"prtr", b"RGB ", b"Lab ")
    header += struct.pack(">6H", 2026, 12, 19, 13, 45, 11) + b"acsp"
    header += bytes(128 - len(header))
    return header + struct.pack(">I", len(tags)) + directory + data


def srgb_profile():
    return ImageCms.ImageCmsProfile(ImageCms.createProfile("sRGB")).tobytes()


def replaced(data, at, new):
    return data[:at] + new + data[at + len(new):]


class Profiles(unittest.TestCase):
    def test_cases(self):
        table = profile_with_table()
        entries = [1000 + i * 2340 for i in range(24)]
        srgb = srgb_profile()
        numbers = same_values.profile_numbers(srgb)
        # The first number of the white point's tag.
        white = next(at for at, _, _ in numbers if srgb[at - 8:at - 4] == b"XYZ ")

        def nudged_white(by):
            value = struct.unpack_from(">i", srgb, white)[0]
            return replaced(srgb, white, struct.pack(">i", value + by))
        cases = [
            ("the same table", table, profile_with_table(), None),
            ("table entries a rounding step apart", table,
             profile_with_table([v + (1 if i % 3 else -2) for i, v in enumerate(entries)]), None),
            ("a table entry three units apart", table,
             profile_with_table(entries[:5] + [entries[5] + 3] + entries[6:]), "1 of its 27 numbers differ"),
            ("a saturation change", table, profile_with_table([v * 21 // 20 for v in entries]), "numbers differ"),
            ("another description", table, profile_with_table(description="Test printes"),
             "differs outside its numbers"),
            ("another grid", table, profile_with_table(entries + [0, 0, 0]), "laid out differently"),
            ("cut short", table, table[:-10], "the made profile cannot be read"),
            ("not a profile", table, b"GIF89a" + bytes(200), "the made profile cannot be read"),
            ("the white point a unit apart", srgb, nudged_white(1), None),
            ("the white point a hundred units apart", srgb, nudged_white(100), "numbers differ"),
        ]
        for name, committed, made, problem in cases:
            with self.subTest(name):
                assert_outcome(self, same_values.compare("printer.icc", committed, made), problem)

    def test_every_number_of_an_lcms_profile_is_found(self):
        # sRGB from Little CMS: the white point, the adaptation matrix, the
        # three colourants, one parametric curve the three curve tags share
        # and the chromaticities. Were a number taken for structure, a unit's
        # change of it would differ outside the numbers.
        srgb = srgb_profile()
        numbers = same_values.profile_numbers(srgb)
        self.assertEqual(len(numbers), 3 + 9 + 3 * 3 + 5 + 3 * 2)
        apart = srgb
        for at, width, signed in numbers:
            value = int.from_bytes(srgb[at:at + width], "big", signed=signed)
            apart = replaced(apart, at, (value + 1).to_bytes(width, "big", signed=signed))
        self.assertIsNone(same_values.compare("srgb.icc", srgb, apart))


class OtherFiles(unittest.TestCase):
    def test_a_document_keeps_its_bytes(self):
        self.assertIsNone(same_values.compare("card.pdf", b"%PDF-1.4 0 0 1 rg", b"%PDF-1.4 0 0 1 rg"))
        self.assertEqual(same_values.compare("card.pdf", b"%PDF-1.4 0 0 1 rg", b"%PDF-1.4 0 0 1 rg\n"),
                         "differs from byte 17 (committed 17 bytes, made 18)")
        self.assertEqual(same_values.compare("card.pdf", b"%PDF-1.4 0 0 1 rg", b"%PDF-1.4 0 0 0 rg"),
                         "differs from byte 13 (committed 17 bytes, made 17)")


class Runner(unittest.TestCase):
    """compare_generated.py over a generator written here."""

    def test_outcomes(self):
        with tempfile.TemporaryDirectory() as committed:
            with open(os.path.join(committed, "lid.png"), "wb") as file:
                file.write(encoded(drawn(), "PNG"))
            with open(os.path.join(committed, "moved.png"), "wb") as file:
                file.write(encoded(drawn(), "PNG"))
            with open(os.path.join(committed, "gone.png"), "wb") as file:
                file.write(encoded(drawn(), "PNG"))
            with open(os.path.join(committed, "notes.txt"), "wb") as file:
                file.write(b"notes\n")
            # The generator: lid.png an anti-aliasing step apart, moved.png
            # moved by a pixel, notes.txt the same, new.png not committed.
            generator = os.path.join(committed, "generate.py")
            with open(generator, "w") as file:
                file.write("import sys\nsys.path[:0] = %r\nimport test_same_values as t\n" %
                           [os.path.dirname(os.path.abspath(__file__))] +
                           "open('lid.png', 'wb').write(t.encoded(t.nudged(t.drawn(), 8, 1), 'PNG'))\n"
                           "open('moved.png', 'wb').write(t.encoded(t.drawn(left=21), 'PNG'))\n"
                           "open('new.png', 'wb').write(t.encoded(t.drawn(), 'PNG'))\n"
                           "open('notes.txt', 'wb').write(b'notes\\n')\n")
            run = subprocess.run(
                [sys.executable, "-B", os.path.join(os.path.dirname(os.path.abspath(__file__)), "compare_generated.py"),
                 "--committed", committed, "--files", "*.png", "*.txt", "--", sys.executable, "-B", generator],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.assertEqual(run.returncode, 1, run.stdout)
        lines = run.stdout.splitlines()
        self.assertEqual(lines[0], "gone.png: committed but no longer made")
        self.assertEqual(lines[1], "new.png: made but not committed")
        self.assertRegex(lines[2], r"^moved\.png: \d+ of 14400 pixels differ by more than 4 levels")
        self.assertEqual(lines[3:], ["5 file(s) compared, 3 problem(s)"])


if __name__ == "__main__":
    unittest.main()
