#!/usr/bin/env python3
"""Makes the Qt resource list of the desktop programs' external font file.

The font files come from Debian's packages only:
  fonts-noto-core, fonts-noto-extra  Noto Sans and Noto Sans Arabic, taken whole;
  fonts-noto-cjk, fonts-noto-cjk-extra  the CJK collections, from which each
      Japanese, Korean, Simplified and Traditional Chinese face is made a font
      of its own, named after its region ("Noto Sans JP", ...) and cut down to
      the characters of that region's standard character sets.
Poppins is not packaged, and the CJK collections have no semi-bold weight:
those resource paths have no file, and the programs log them as fonts that
could not be loaded.

A whole CJK face is about 16 MB, and Qt reads every application font whole
into each program's memory, so the faces are subset. Subsetting takes minutes,
so the faces are made once into a cache folder keyed by the packages' versions
and this script, and later builds take them from there.

  make_font_resources.py --sources
      prints the source font files, one a line (for the build's checks)
  make_font_resources.py --qrc OUT.qrc [--cache DIR] [--jobs N]
      makes the missing cached faces and writes the resource list OUT.qrc,
      which names each font under its resource path (for rcc --binary)
"""

import argparse
import hashlib
import os
import subprocess
import sys
import tempfile
from multiprocessing import Pool
from xml.sax.saxutils import escape, quoteattr

TRUETYPE = "/usr/share/fonts/truetype/noto"
OPENTYPE = "/usr/share/fonts/opentype/noto"

# Resource path (below ":/") and the package file it is, unchanged.
WHOLE_FONTS = [
    ("fonts/NotoSans/NotoSans-Bold.ttf", TRUETYPE + "/NotoSans-Bold.ttf"),
    ("fonts/NotoSans/NotoSans-Medium.ttf", TRUETYPE + "/NotoSans-Medium.ttf"),
    ("fonts/NotoSans/NotoSans-Regular.ttf", TRUETYPE + "/NotoSans-Regular.ttf"),
    ("fonts/NotoSans/NotoSans-SemiBold.ttf", TRUETYPE + "/NotoSans-SemiBold.ttf"),
    ("fonts/NotoSansArabic/NotoSansArabic-Bold.ttf", TRUETYPE + "/NotoSansArabic-Bold.ttf"),
    ("fonts/NotoSansArabic/NotoSansArabic-Medium.ttf", TRUETYPE + "/NotoSansArabic-Medium.ttf"),
    ("fonts/NotoSansArabic/NotoSansArabic-Regular.ttf", TRUETYPE + "/NotoSansArabic-Regular.ttf"),
    ("fonts/NotoSansArabic/NotoSansArabic-SemiBold.ttf", TRUETYPE + "/NotoSansArabic-SemiBold.ttf"),
]

# The faces of the CJK collections, in the collections' order.
FACE_OF_REGION = {"JP": 0, "KR": 1, "SC": 2, "TC": 3}
# The OpenType language of each region, whose localised forms are kept.
LANGUAGE_OF_REGION = {"JP": "JAN", "KR": "KOR", "SC": "ZHS", "TC": "ZHT"}
WEIGHTS = ["Bold", "Medium", "Regular"]
EXTENSION_OF_REGION = {"JP": "ttf", "KR": "otf", "SC": "otf", "TC": "otf"}

# Resource path, collection file, region, weight. The Japanese paths end in
# ".ttf" but hold CFF outlines, as the collections do; Qt reads a font by its
# content.
CJK_FONTS = [
    (
        "fonts/NotoSans{0}/NotoSans{0}-{1}.{2}".format(region, weight, EXTENSION_OF_REGION[region]),
        OPENTYPE + "/NotoSansCJK-{}.ttc".format(weight),
        region,
        weight,
    )
    for region in ["JP", "KR", "SC", "TC"]
    for weight in WEIGHTS
]

PACKAGES = ["fonts-noto-core", "fonts-noto-extra", "fonts-noto-cjk", "fonts-noto-cjk-extra", "python3-fonttools"]

# The layout scripts of the collections; each kept with its default forms
# and its region's own language only (the other regions' localised glyphs
# would double the face).
LAYOUT_SCRIPTS = ["DFLT", "cyrl", "grek", "hang", "hani", "kana", "latn"]


def two_byte(leads, trails, prefix=b""):
    return (prefix + bytes([lead, trail]) for lead in leads for trail in trails)


def decoded(encoding, groups):
    """Every character that a byte sequence of the groups decodes to."""
    characters = set()
    for group in groups:
        for sequence in group:
            try:
                text = sequence.decode(encoding)
            except UnicodeDecodeError:
                continue
            characters.update(ord(c) for c in text)
    return characters


def characters_of_region(region):
    """The code points kept in a region's face: its standard character sets
    plus Latin, punctuation, CJK symbols, kana and the full- and half-width
    forms that every face needs."""
    high = range(0xA1, 0xFF)
    if region == "JP":  # JIS X 0208 and both planes of JIS X 0213, half-width kana
        own = decoded(
            "euc_jis_2004",
            [two_byte(high, high), two_byte(high, high, b"\x8f"), (bytes([0x8E, b]) for b in range(0xA1, 0xE0))],
        )
    elif region == "KR":  # KS X 1001 and every modern Hangul syllable
        own = decoded("euc_kr", [two_byte(high, high)]) | set(range(0xAC00, 0xD7A4))
    elif region == "SC":  # GBK
        own = decoded("gbk", [two_byte(range(0x81, 0xFF), [b for b in range(0x40, 0xFF) if b != 0x7F])])
    else:  # Big5 with the Hong Kong supplement
        own = decoded("big5hkscs", [two_byte(range(0x81, 0xFF), list(range(0x40, 0x7F)) + list(high))])
    common = set()
    for first, last in [
        (0x0020, 0x007E),  # Basic Latin
        (0x00A0, 0x017F),  # Latin-1 and Latin Extended-A
        (0x2000, 0x206F),  # General Punctuation
        (0x3000, 0x30FF),  # CJK symbols and punctuation, Hiragana, Katakana
        (0x31F0, 0x31FF),  # Katakana phonetic extensions
        (0xFF00, 0xFFEF),  # Half- and full-width forms
    ]:
        common.update(range(first, last + 1))
    return own | common


def make_face(job):
    """Writes one region's face of a collection, subset and renamed, to
    `target` (through a temporary file beside it, renamed over it)."""
    collection, region, weight, target = job
    from fontTools import subset
    from fontTools.ttLib import TTFont

    font = TTFont(collection, fontNumber=FACE_OF_REGION[region], lazy=False)
    source_family = font["name"].getDebugName(16) or font["name"].getDebugName(1)
    if source_family != "Noto Sans CJK " + region:
        raise RuntimeError(
            "{} face {} is {!r}, not the {} face".format(collection, FACE_OF_REGION[region], source_family, region)
        )
    options = subset.Options()
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.layout_scripts = [
        "{}.{}".format(script, language)
        for script in LAYOUT_SCRIPTS
        for language in ["dflt", LANGUAGE_OF_REGION[region]]
    ]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=characters_of_region(region))
    subsetter.subset(font)

    family = "Noto Sans " + region
    postscript = "NotoSans{}-{}".format(region, weight)
    name = font["name"]
    unique = name.getDebugName(3) or postscript
    old_postscript = name.getDebugName(6) or ""
    # The collections' names ("Noto Sans CJK JP", also in local languages)
    # are replaced by the region's family alone.
    name.names = [record for record in name.names if record.nameID not in (1, 2, 3, 4, 6, 16, 17)]
    ribbi = weight in ("Regular", "Bold")
    names = {
        1: family if ribbi else "{} {}".format(family, weight),
        2: weight if ribbi else "Regular",
        3: unique.replace(old_postscript, postscript) if old_postscript else postscript,
        4: "{} {}".format(family, weight),
        6: postscript,
    }
    if not ribbi:
        names[16] = family
        names[17] = weight
    for number, text in names.items():
        name.setName(text, number, 3, 1, 0x409)
    cff = font["CFF "].cff
    cff.fontNames = [postscript]
    top = cff.topDictIndex[0]
    top.FullName = names[4]
    top.FamilyName = family

    folder = os.path.dirname(target)
    handle, temporary = tempfile.mkstemp(prefix=".face-", suffix=".tmp", dir=folder)
    os.close(handle)
    try:
        font.save(temporary)
        os.chmod(temporary, 0o644)
        os.replace(temporary, target)
    except BaseException:
        os.unlink(temporary)
        raise
    return target


def package_versions():
    try:
        result = subprocess.run(
            ["dpkg-query", "-W", "-f", "${Package}=${Version}\\n"] + PACKAGES,
            check=True,
            capture_output=True,
            text=True,
        )
        return result.stdout
    except (OSError, subprocess.CalledProcessError):
        # Without dpkg the files themselves stand for their versions.
        return "".join(
            "{}:{}:{}\n".format(path, os.stat(path).st_size, int(os.stat(path).st_mtime))
            for path in sorted({source for _, source, _, _ in CJK_FONTS})
        )


def cache_key():
    import fontTools

    digest = hashlib.sha256()
    with open(__file__, "rb") as script:
        digest.update(script.read())
    digest.update(package_versions().encode())
    digest.update("fontTools {} python {}.{}".format(fontTools.version, *sys.version_info[:2]).encode())
    return digest.hexdigest()[:16]


def default_cache():
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return os.path.join(base, "nuvara", "fonts")


def write_qrc(path, entries):
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/">']
    for alias, source in entries:
        lines.append("  <file alias={}>{}</file>".format(quoteattr(alias), escape(source)))
    lines += ["</qresource>", "</RCC>", ""]
    handle, temporary = tempfile.mkstemp(prefix=".qrc-", suffix=".tmp", dir=os.path.dirname(os.path.abspath(path)))
    with os.fdopen(handle, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))
    os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--sources", action="store_true", help="print the source font files")
    parser.add_argument("--qrc", help="the resource list to write")
    parser.add_argument("--cache", default=default_cache(), help="folder of the made faces")
    parser.add_argument("--jobs", type=int, default=min(4, os.cpu_count() or 1))
    arguments = parser.parse_args()

    if arguments.sources:
        for source in sorted({source for _, source in WHOLE_FONTS} | {source for _, source, _, _ in CJK_FONTS}):
            print(source)
        return 0
    if not arguments.qrc:
        parser.error("--sources or --qrc is needed")

    key = cache_key()
    folder = os.path.join(arguments.cache, key)
    try:
        os.makedirs(folder, exist_ok=True)
    except OSError as error:
        # A home without a writable cache: the faces are made beside the list.
        folder = os.path.join(os.path.dirname(os.path.abspath(arguments.qrc)), "font-cache", key)
        print("make_font_resources: {}; using {}".format(error, folder), flush=True)
        os.makedirs(folder, exist_ok=True)
    entries = list(WHOLE_FONTS)
    jobs = []
    for alias, collection, region, weight in CJK_FONTS:
        target = os.path.join(folder, os.path.basename(alias))
        entries.append((alias, target))
        if not os.path.isfile(target):
            jobs.append((collection, region, weight, target))
    if jobs:
        print("make_font_resources: making {} faces into {}".format(len(jobs), folder), flush=True)
        with Pool(max(1, min(arguments.jobs, len(jobs)))) as pool:
            for made in pool.imap_unordered(make_face, jobs):
                print("make_font_resources: " + os.path.basename(made), flush=True)
    write_qrc(arguments.qrc, entries)
    return 0


if __name__ == "__main__":
    sys.exit(main())
