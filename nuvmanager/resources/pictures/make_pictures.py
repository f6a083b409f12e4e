#!/usr/bin/env python3
"""Draws the manager's step and option pictures that have no drawing of
their own in the tree: one flat SVG per model code and picture name the
manager loads from ":/images/printers/", in one style (a grey and blue
printer, the card in white, the step's action in orange).

Run by CMake at configure time:
    make_pictures.py <source root> <output folder>
It writes <output folder>/<code>_<name>.svg for each picture that no
resources/**/images/printers/<code>_<name>.png of the manager provides (the
code a model's or a print technology's), and LAM_<name>.svg for the
lamination module's. The resource test
(nuvmanager_resource_tests) names any picture still missing.
"""

import pathlib
import sys

# The model codes of the shared model table (common/src/HelpTables.cpp).
CODES = ["CRV2", "BRSC", "TLM2", "QTX300", "QTX200", "TVK1", "TVK2",
         "HL10", "HL20", "JRVOA", "JRVOF", "JRVOD"]

# The picture names the manager composes with a model code, each with what
# it shows: (action, part), the action one of "in", "out", "open", "close",
# "show" and the part the printer's part the step is about.
PICTURES = {
    "LCD-side-1": ("show", "lcd"), "LCD1": ("show", "lcd"),
    "LCDusage_160x120": ("show", "lcd"), "LED-side-1": ("show", "led"),
    "carteencodermag": ("in", "magcard"), "clean_axis": ("show", "roller"),
    "clean_printhead": ("show", "head"), "cleanfeeder": ("show", "feeder"),
    "closecover_2": ("close", "cover"), "connect": ("show", "cable"),
    "cover2": ("open", "cover"), "gauge": ("show", "gauge"),
    "gauge2": ("show", "gauge"), "holo_batch": ("show", "holo"),
    "insert_cassettes": ("in", "ribbon"), "insert_ribbons": ("in", "ribbon"),
    "insertcardT": ("in", "tcard"), "insertcarteT": ("in", "tcard"),
    "insertcartenettoyage": ("in", "cleancard"),
    "insertribbonclosecover": ("in", "ribbon"),
    "lam_PutCards+PutFilm+CloseDoor": ("in", "film"),
    "lam_parallel": ("show", "parallel"), "lamination": ("show", "laminator"),
    "lamonly": ("show", "laminator"), "loader10": ("in", "card"),
    "loader11": ("close", "feeder"), "loader2": ("out", "card"),
    "loader21": ("in", "card"), "loader3_640x480": ("in", "card"),
    "opencover": ("open", "cover"), "perso_LCD": ("show", "lcd"),
    "remove_cassettes": ("out", "ribbon"), "remove_ribbons": ("out", "ribbon"),
    "removecard": ("out", "card"), "removecardT": ("out", "tcard"),
    "removecarteT": ("out", "tcard"), "removecartenettoyage": ("out", "cleancard"),
    "removeribbon": ("out", "ribbon"), "retraitUSB": ("out", "cable"),
    "rw_standalone": ("show", "card"), "scan": ("show", "scan"),
    "tete_impression1": ("show", "head"),
    "teteimpression_nettoyage": ("show", "head"),
}
# The print technologies of the same table ("D2T2", "RT") and the pictures
# the manager composes with a technology instead of a model code.
TECHNOLOGIES = ["D2T2", "RT"]
TECHNOLOGY_PICTURES = {"teteimpression_nettoyage_2": ("show", "pen")}
# The lamination module's own pictures, without a model code.
MODULE_PICTURES = {"LAM_filmlam": ("show", "film")}

BODY = "#8A9BA8"
BODY_DARK = "#5C6F7E"
BLUE = "#005592"
ACCENT = "#F28C28"
CARD = "#FFFFFF"
LINE = "#3A4A57"

WIDTH, HEIGHT = 320, 240


def card(x, y, w=70, h=44, stripe=None, t_shape=False):
    out = []
    if t_shape:
        out.append(f'<path d="M{x} {y} h{w} v14 h-{w // 2 - 10} v{h} h-20 v-{h} h-{w // 2 - 10} z" '
                   f'fill="{CARD}" stroke="{LINE}" stroke-width="2"/>')
        return out
    out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="5" fill="{CARD}" '
               f'stroke="{LINE}" stroke-width="2"/>')
    if stripe:
        out.append(f'<rect x="{x}" y="{y + 8}" width="{w}" height="8" fill="{stripe}"/>')
    return out


def part(name):
    """The part the step is about, drawn on or beside the printer."""
    if name in ("card", "tcard", "magcard", "cleancard"):
        stripe = {"magcard": LINE, "cleancard": BLUE}.get(name)
        return card(190, 40, stripe=stripe, t_shape=name == "tcard")
    if name == "ribbon":
        return [f'<rect x="185" y="42" width="80" height="34" rx="6" fill="{BLUE}"/>',
                f'<circle cx="205" cy="59" r="12" fill="{CARD}" stroke="{LINE}" stroke-width="2"/>',
                f'<circle cx="245" cy="59" r="12" fill="{CARD}" stroke="{LINE}" stroke-width="2"/>']
    if name == "film":
        return [f'<circle cx="225" cy="58" r="20" fill="{CARD}" stroke="{LINE}" stroke-width="2"/>',
                f'<circle cx="225" cy="58" r="7" fill="{BLUE}"/>']
    if name == "head":
        return [f'<rect x="120" y="100" width="80" height="16" rx="4" fill="{BLUE}"/>',
                f'<rect x="130" y="116" width="60" height="5" fill="{LINE}"/>']
    if name == "pen":
        # The print-head cleaning pen over the open printer, its felt tip
        # on the head.
        return [f'<rect x="120" y="100" width="80" height="16" rx="4" fill="{BLUE}"/>',
                f'<path d="M262 34 L176 96" stroke="{LINE}" stroke-width="12" stroke-linecap="round"/>',
                f'<circle cx="172" cy="99" r="7" fill="{CARD}" stroke="{LINE}" stroke-width="2"/>']
    if name == "roller":
        return [f'<rect x="110" y="104" width="100" height="14" rx="7" fill="{BLUE}"/>']
    if name == "cover":
        return [f'<path d="M80 92 L240 92 L220 40 L100 40 Z" fill="{BODY_DARK}" stroke="{LINE}" stroke-width="2"/>']
    if name == "feeder":
        return [f'<rect x="96" y="70" width="70" height="24" rx="4" fill="{BODY_DARK}"/>'] + card(98, 56, 66, 14)
    if name == "lcd":
        return [f'<rect x="196" y="130" width="40" height="24" rx="3" fill="{BLUE}"/>',
                f'<rect x="200" y="134" width="32" height="16" fill="#9FD3F5"/>']
    if name == "led":
        return [f'<circle cx="216" cy="142" r="7" fill="{BLUE}"/>']
    if name == "cable":
        return [f'<path d="M240 150 C270 150 270 200 300 200" fill="none" stroke="{LINE}" stroke-width="5"/>',
                f'<rect x="232" y="142" width="16" height="16" rx="2" fill="{BLUE}"/>']
    if name == "gauge":
        return [f'<rect x="126" y="96" width="68" height="8" rx="4" fill="{CARD}" stroke="{LINE}"/>',
                f'<rect x="126" y="96" width="40" height="8" rx="4" fill="{BLUE}"/>']
    if name in ("laminator", "parallel"):
        out = [f'<rect x="246" y="96" width="60" height="88" rx="8" fill="{BODY}" stroke="{LINE}" stroke-width="2"/>',
               f'<rect x="246" y="96" width="60" height="14" rx="6" fill="{BLUE}"/>']
        if name == "parallel":
            out += card(190, 40, 50, 32) + card(250, 40, 50, 32)
        return out
    if name == "holo":
        return card(190, 40) + [f'<circle cx="225" cy="62" r="12" fill="#C9B8F0" stroke="{BLUE}" stroke-width="2"/>']
    if name == "scan":
        return card(190, 40) + [f'<rect x="186" y="58" width="78" height="4" fill="{BLUE}"/>']
    return []


def arrow(action):
    """The step's action in the accent colour."""
    if action == "in":
        return [f'<path d="M225 24 v34" stroke="{ACCENT}" stroke-width="8" stroke-linecap="round"/>',
                f'<path d="M211 50 L225 68 L239 50 Z" fill="{ACCENT}"/>']
    if action == "out":
        return [f'<path d="M225 68 v-38" stroke="{ACCENT}" stroke-width="8" stroke-linecap="round"/>',
                f'<path d="M211 34 L225 16 L239 34 Z" fill="{ACCENT}"/>']
    if action == "open":
        return [f'<path d="M250 96 A60 60 0 0 0 200 30" fill="none" stroke="{ACCENT}" stroke-width="6" '
                f'stroke-linecap="round"/>', f'<path d="M188 24 L206 18 L204 38 Z" fill="{ACCENT}"/>']
    if action == "close":
        return [f'<path d="M200 30 A60 60 0 0 1 250 96" fill="none" stroke="{ACCENT}" stroke-width="6" '
                f'stroke-linecap="round"/>', f'<path d="M240 94 L256 106 L262 88 Z" fill="{ACCENT}"/>']
    return []


def picture(action, part_name):
    shapes = [
        f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#F2F5F8"/>',
        # The printer: body, top and card slot.
        f'<rect x="60" y="92" width="200" height="92" rx="12" fill="{BODY}" stroke="{LINE}" stroke-width="2"/>',
        f'<rect x="60" y="92" width="200" height="22" rx="10" fill="{BODY_DARK}"/>',
        f'<rect x="90" y="150" width="90" height="8" rx="4" fill="{LINE}"/>',
        f'<rect x="60" y="176" width="200" height="8" fill="{BLUE}"/>',
    ]
    shapes += part(part_name)
    shapes += arrow(action)
    body = "\n  ".join(shapes)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" '
            f'viewBox="0 0 {WIDTH} {HEIGHT}">\n  {body}\n</svg>\n')


def main():
    root = pathlib.Path(sys.argv[1])
    out = pathlib.Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    drawn = {p.stem for p in (root / "nuvmanager").glob("**/resources/**/images/printers/*.png")}
    wanted = dict(MODULE_PICTURES)
    for code in CODES:
        for name, what in PICTURES.items():
            wanted[f"{code}_{name}"] = what
    for technology in TECHNOLOGIES:
        for name, what in TECHNOLOGY_PICTURES.items():
            wanted[f"{technology}_{name}"] = what
    for stale in out.glob("*.svg"):
        if stale.stem not in wanted or stale.stem in drawn:
            stale.unlink()
    for stem, (action, part_name) in sorted(wanted.items()):
        if stem in drawn:
            continue
        target = out / f"{stem}.svg"
        text = picture(action, part_name)
        if not target.exists() or target.read_text() != text:
            target.write_text(text)


if __name__ == "__main__":
    main()
