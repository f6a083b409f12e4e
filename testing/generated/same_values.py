"""Compares a committed generated file with a fresh one by value where the
generator's output may honestly vary between processors, byte for byte
elsewhere.

Pictures (PNG, GIF, BMP) are drawn by Qt or computed in floating point: on
another x86-64 processor the same program draws a handful of anti-aliased edge
pixels one level apart (Qt's raster code and glibc's maths pick their code by
the processor's features), so they are compared decoded, pixel by pixel.
Colour profiles hold floating-point results rounded to 16-bit fixed point and
are compared number by number. Every other file must keep its bytes.

Each compare_* function returns None when the two agree, else what differs.
"""

import io
import struct
import sys

try:
    from PIL import Image, ImageChops, ImageSequence
except ImportError:  # told by missing_reader
    Image = None

PICTURE_SUFFIXES = ('.png', '.gif', '.bmp')
PROFILE_SUFFIXES = ('.icc', '.icm')

# The tolerance of pictures. Measured on the notifier's pictures drawn by the
# same build on this processor and under qemu-x86_64 (-cpu max, Haswell,
# Nehalem, core2duo), which reproduces the 25 files another processor drew
# differently: at most 8 of the 14,400 pixels of a picture differed, each by 1
# level of 255 in one channel, premultiplied by alpha (unpremultiplied, a pixel
# of alpha 2 went from 127 to 128 in two channels); the offsets card's
# gradient and letters did not move at all. A pixel counts as changed when a
# premultiplied channel moves by more than 4 levels (1.6 %), four times the
# largest measured change. Up to 16 pixels, twice the most that moved, may
# change more, whatever the picture's size: the GIF's colour cube and its
# transparency cut at alpha 128 turn a 1-level edge change into a whole step
# now and then. A real change exceeds both: moving or resizing a shape by one
# pixel changes a whole edge by far more than 4 levels (every one of the 370
# pictures shifted by one pixel changes more than 900 pixels, a 10-pixel
# square 20), another digit on the offsets card a few hundred, and
# recolouring a shape by 2 % changes all its pixels.
PIXEL_LEVELS = 4
CHANGED_PIXELS = 16

# The tolerance of profiles, in units of the last place of their fixed-point
# numbers (1/65536 for s15Fixed16 and u16Fixed16, 1/65535 for 16-bit table
# entries and curves, 1/255 for 8-bit entries): a result one rounding step
# apart is the same profile; the smallest change of a generator's parameters
# (a saturation or gamma of 1.05 instead of 1.00) moves table entries by
# hundreds of units.
PROFILE_UNITS = 2


def is_picture(name):
    return name.lower().endswith(PICTURE_SUFFIXES)


def missing_reader(names):
    """What this interpreter lacks to compare the files names, or None."""
    if Image is None and any(is_picture(name) for name in names):
        return "%s cannot compare pictures: it lacks Python's imaging library (python3-pil)" % sys.executable
    return None


def compare(name, old, new):
    """Compares the committed bytes old of the file name with the made bytes
    new by the rule of the file's kind."""
    if is_picture(name):
        return compare_pictures(old, new)
    if name.lower().endswith(PROFILE_SUFFIXES):
        return compare_profiles(old, new)
    return compare_bytes(old, new)


def compare_bytes(old, new):
    if old == new:
        return None
    first = next((i for i, (x, y) in enumerate(zip(old, new)) if x != y), min(len(old), len(new)))
    return "differs from byte %d (committed %d bytes, made %d)" % (first, len(old), len(new))


def _premultiplied(frame):
    rgba = frame.convert("RGBA")
    red, green, blue, alpha = rgba.split()
    return Image.merge("RGBA", [ImageChops.multiply(c, alpha) for c in (red, green, blue)] + [alpha])


def _frames(image):
    return [(_premultiplied(frame), frame.info.get("duration")) for frame in ImageSequence.Iterator(image)]


def _open(data):
    """The picture and what its readers rely on besides its pixels: format,
    mode, size, the header's facts (resolution, transparent index, looping)
    and the layout of uncompressed rows (24- or 32-bit BMP)."""
    image = Image.open(io.BytesIO(data))
    layout = [tile[3][0] for tile in image.tile if tile[0] == "raw"]
    info = {key: value for key, value in image.info.items() if key != "duration"}
    image.load()
    return image, [("format", image.format), ("mode", image.mode), ("size", "%d x %d" % image.size),
                   ("layout", layout), ("header", info)]


def compare_pictures(old, new):
    try:
        old_image, old_facts = _open(old)
    except (OSError, ValueError) as error:
        return "the committed picture cannot be read: %s" % error
    try:
        new_image, new_facts = _open(new)
    except (OSError, ValueError) as error:
        return "the made picture cannot be read: %s" % error
    for (what, was), (_, made) in zip(old_facts, new_facts):
        if was != made:
            return "%s %s, made %s" % (what, was, made)
    old_frames, new_frames = _frames(old_image), _frames(new_image)
    if len(old_frames) != len(new_frames):
        return "%d frames, made %d" % (len(old_frames), len(new_frames))
    width, height = old_image.size
    allowed = CHANGED_PIXELS
    for number, ((old_frame, old_duration), (new_frame, new_duration)) in enumerate(zip(old_frames, new_frames)):
        where = " in frame %d" % (number + 1) if len(old_frames) > 1 else ""
        if old_duration != new_duration:
            return "frame %d lasts %s ms, made %s ms" % (number + 1, old_duration, new_duration)
        red, green, blue, alpha = ImageChops.difference(old_frame, new_frame).split()
        level = ImageChops.lighter(ImageChops.lighter(red, green), ImageChops.lighter(blue, alpha))
        changed = sum(level.histogram()[PIXEL_LEVELS + 1:])
        if changed > allowed:
            largest = level.getextrema()[1]
            at = list(level.getdata()).index(largest)
            return ("%d of %d pixels%s differ by more than %d levels (at most %d may), by up to %d at (%d, %d)" %
                    (changed, width * height, where, PIXEL_LEVELS, allowed, largest, at % width, at // width))
    return None


class ProfileError(ValueError):
    pass


def _u8(data, at):
    if at + 1 > len(data):
        raise ProfileError("ends inside a field at byte %d" % at)
    return data[at]


def _u16(data, at):
    if at + 2 > len(data):
        raise ProfileError("ends inside a field at byte %d" % at)
    return struct.unpack_from(">H", data, at)[0]


def _u32(data, at):
    if at + 4 > len(data):
        raise ProfileError("ends inside a field at byte %d" % at)
    return struct.unpack_from(">I", data, at)[0]


# A number of a profile: its place, width in bytes, and whether it is signed.
def _numbers(at, count, width, signed=False):
    return [(at + i * width, width, signed) for i in range(count)]


def _curve(data, at):
    """The numbers of a 'curv' or 'para' element at byte at, and its padded end."""
    kind = data[at:at + 4]
    if kind == b"curv":
        count = _u32(data, at + 8)
        return _numbers(at + 12, count, 2), at + 12 + ((2 * count + 3) & ~3)
    if kind == b"para":
        function = _u16(data, at + 8)
        if function > 4:
            raise ProfileError("parametric curve of unknown function %d at byte %d" % (function, at))
        count = (1, 3, 4, 5, 7)[function]
        return _numbers(at + 12, count, 4, True), at + 12 + 4 * count
    raise ProfileError("curve of unknown type %r at byte %d" % (kind, at))


def _curves(data, at, count):
    numbers = []
    for _ in range(count):
        found, at = _curve(data, at)
        numbers += found
    return numbers


def _lut(data, at, kind):
    """The numbers of an 'mAB ' or 'mBA ' element: its curves, matrix and grid."""
    inputs, outputs = _u8(data, at + 8), _u8(data, at + 9)
    b, matrix, m, grid, a = (_u32(data, at + 12 + 4 * i) for i in range(5))
    # The B and M curves sit on the outputs of 'mAB ', on the inputs of 'mBA ';
    # the A curves on the other side.
    b_count, a_count = (outputs, inputs) if kind == b"mAB " else (inputs, outputs)
    numbers = []
    if b:
        numbers += _curves(data, at + b, b_count)
    if matrix:
        numbers += _numbers(at + matrix, 12, 4, True)
    if m:
        numbers += _curves(data, at + m, b_count)
    if grid:
        points = 1
        for i in range(inputs):
            points *= _u8(data, at + grid + i)
        precision = _u8(data, at + grid + 16)
        if precision not in (1, 2):
            raise ProfileError("grid of %d-byte entries at byte %d" % (precision, at + grid))
        numbers += _numbers(at + grid + 20, points * outputs, precision)
    if a:
        numbers += _curves(data, at + a, a_count)
    return numbers


def _tag_numbers(data, at, size):
    kind = data[at:at + 4]
    if kind in (b"XYZ ", b"sf32"):
        return _numbers(at + 8, (size - 8) // 4, 4, True)
    if kind in (b"curv", b"para"):
        return _curve(data, at)[0]
    if kind == b"chrm":
        return _numbers(at + 12, 2 * _u16(data, at + 8), 4)
    if kind in (b"mAB ", b"mBA "):
        return _lut(data, at, kind)
    return []  # texts and the rest keep their bytes


def profile_numbers(data):
    """The numbers of an ICC profile, as (place, width, signed), every other
    byte being structure or text. Raises ProfileError for what it cannot read."""
    if len(data) < 132 or data[36:40] != b"acsp":
        raise ProfileError("not an ICC profile")
    count = _u32(data, 128)
    numbers = {}
    for i in range(count):
        at, size = _u32(data, 132 + 12 * i + 4), _u32(data, 132 + 12 * i + 8)
        if at + size > len(data):
            raise ProfileError("tag %d ends past the profile" % i)
        for number in _tag_numbers(data, at, size):
            if number[0] + number[1] > at + size:
                raise ProfileError("tag %d holds numbers past its end" % i)
            numbers[number[0]] = number
    return sorted(numbers.values())


def compare_profiles(old, new):
    try:
        old_numbers = profile_numbers(old)
    except ProfileError as error:
        return "the committed profile cannot be read: %s" % error
    try:
        new_numbers = profile_numbers(new)
    except ProfileError as error:
        return "the made profile cannot be read: %s" % error
    if len(old) != len(new) or old_numbers != new_numbers:
        return "laid out differently (committed %d bytes, made %d)" % (len(old), len(new))
    old_rest, new_rest = bytearray(old), bytearray(new)
    far = []
    for at, width, signed in old_numbers:
        values = [int.from_bytes(bytes_[at:at + width], "big", signed=signed) for bytes_ in (old, new)]
        if abs(values[0] - values[1]) > (PROFILE_UNITS if width > 1 else PROFILE_UNITS // 2):
            far.append((at, values))
        old_rest[at:at + width] = new_rest[at:at + width] = bytes(width)
    if old_rest != new_rest:
        return "differs outside its numbers from byte %d" % next(
            i for i, (x, y) in enumerate(zip(old_rest, new_rest)) if x != y)
    if far:
        at, (was, made) = far[0]
        return ("%d of its %d numbers differ by more than %d units, the first at byte %d (committed %d, made %d)" %
                (len(far), len(old_numbers), PROFILE_UNITS, at, was, made))
    return None
