#!/usr/bin/env python3
"""Draws the cleaning and lamination wizards' pictures (our own) into
cleaning/images/printers/, 280 x 210, in the look of the magnetic encoder
wizard's pictures (whose canvas and shapes this reuses): <code>_<name>.png,
a card printer tinted by its model code with what the page asks the operator
to do, and the model-free pictures (cleaning cards, print-head pen, the
lamination module). A name the encoder wizard already draws for a code is
left to it, so that no picture is registered twice. Python's standard
library only; run it again after changing a shape and commit the PNG files."""

import os

import make_encoder_pictures as kit
from make_encoder_pictures import BLUE, DARK, WHITE, AMBER, TINTS, ALL_CODES

OUT = os.path.join(kit.HERE, "cleaning", "images", "printers")
GREY = (0x76, 0x91, 0xA6)
GREEN = (0x2E, 0xB8, 0x72)
FILM = (0xC9, 0xE4, 0xF2)
LAMINATOR = (0x8E, 0xA4, 0xB8)


def t_card(canvas, x, y):
    # The T-shaped cleaning card: a wide head and its long tongue.
    canvas.round_rect(x, y, x + 90, y + 22, 6, WHITE)
    canvas.round_rect(x + 30, y + 18, x + 60, y + 78, 6, WHITE)
    canvas.round_rect(x + 36, y + 30, x + 54, y + 72, 4, GREY)


def cleaning_card(canvas, x, y):
    # A card whose face carries the adhesive (grey) surface.
    canvas.round_rect(x, y, x + 100, y + 62, 8, WHITE)
    canvas.round_rect(x + 10, y + 10, x + 90, y + 52, 6, GREY)


def pen(canvas, x0, y0, x1, y1):
    # A cleaning pen: its body and its white felt tip at (x1, y1).
    canvas.line(x0, y0, x1, y1, 10, DARK)
    canvas.disc(x1, y1, 7, WHITE)


def head(canvas):
    canvas.round_rect(96, 86, 184, 98, 3, DARK)


def feeder(canvas, cards=0, open_door=False):
    canvas.round_rect(100, 24, 180, 64, 4, WHITE)
    for i in range(cards):
        canvas.round_rect(106, 54 - 6 * i, 174, 58 - 6 * i, 1, GREY)
    if open_door:
        canvas.line(180, 24, 214, 4, 8, GREY)


def cassette(canvas, x, y):
    canvas.round_rect(x - 6, y - 6, x + 76, y + 32, 8, GREY)
    kit.ribbon(canvas, x, y)


def laminator(canvas, led=GREEN, door_open=False):
    # The lamination module beside the printer, with its film and light.
    canvas.round_rect(226, 84, 276, 146, 10, LAMINATOR)
    canvas.disc(251, 118, 16, FILM, 6)
    canvas.disc(266, 94, 4, led)
    if door_open:
        canvas.line(276, 84, 270, 52, 8, LAMINATOR)


def printer(canvas, tint, cover_open=False):
    kit.printer(canvas, tint, cover_open)


def lever(canvas, up):
    canvas.round_rect(204, 116, 214, 150, 3, DARK)
    canvas.disc(209, 112 if up else 154, 8, AMBER)


DRAWINGS = {
    "clean_axis": lambda c, t: (printer(c, t, True), c.line(70, 120, 210, 120, 6, DARK),
                                pen(c, 200, 40, 150, 116)),
    "clean_printhead": lambda c, t: (printer(c, t, True), head(c), pen(c, 220, 30, 160, 84)),
    "teteimpression_nettoyage": lambda c, t: (printer(c, t, True), head(c), pen(c, 220, 30, 160, 84)),
    "teteimpression_nettoyage_2": lambda c, t: (printer(c, t, True), head(c), pen(c, 220, 30, 120, 84),
                                                c.arrow(170, 70, 110, 70, BLUE)),
    "cleanfeeder": lambda c, t: (printer(c, t), feeder(c, 0, True), pen(c, 230, 20, 150, 44)),
    "closecover_2": lambda c, t: (printer(c, t, True), c.arrow(200, 24, 200, 70, BLUE)),
    "cover2": lambda c, t: (printer(c, t, True), c.arrow(200, 70, 200, 24, BLUE)),
    "opencover": lambda c, t: (printer(c, t, True), c.arrow(200, 80, 200, 40, BLUE)),
    "gauge": lambda c, t: (printer(c, t), lever(c, True), c.arrow(232, 100, 232, 140, BLUE)),
    "gauge2": lambda c, t: (printer(c, t), lever(c, False), c.arrow(232, 140, 232, 100, BLUE)),
    "insert_cassettes": lambda c, t: (printer(c, t, True), cassette(c, 180, 14), c.arrow(210, 50, 160, 90, BLUE)),
    "remove_cassettes": lambda c, t: (printer(c, t, True), cassette(c, 180, 14), c.arrow(150, 90, 200, 50, BLUE)),
    "insert_ribbons": lambda c, t: (printer(c, t, True), kit.ribbon(c, 180, 10), kit.ribbon(c, 180, 44),
                                    c.arrow(176, 60, 130, 92, BLUE)),
    "remove_ribbons": lambda c, t: (printer(c, t, True), kit.ribbon(c, 180, 10), kit.ribbon(c, 180, 44),
                                    c.arrow(130, 92, 176, 60, BLUE)),
    "insertribbonclosecover": lambda c, t: (printer(c, t, True), kit.ribbon(c, 180, 10),
                                            c.arrow(210, 44, 160, 90, BLUE)),
    "insertcardT": lambda c, t: (printer(c, t), t_card(c, 40, 4), c.arrow(108, 60, 134, 52, BLUE)),
    "insertcarteT": lambda c, t: (printer(c, t), t_card(c, 40, 4), c.arrow(108, 60, 134, 52, BLUE)),
    "removecardT": lambda c, t: (printer(c, t), t_card(c, 182, 30), c.arrow(250, 140, 250, 100, BLUE)),
    "removecarteT": lambda c, t: (printer(c, t), t_card(c, 182, 30), c.arrow(250, 140, 250, 100, BLUE)),
    "insertcartenettoyage": lambda c, t: (printer(c, t), cleaning_card(c, 38, 2), c.arrow(152, 16, 152, 52, BLUE)),
    "removecartenettoyage": lambda c, t: (printer(c, t), cleaning_card(c, 174, 40),
                                          c.arrow(236, 140, 236, 108, BLUE)),
    "removecard": lambda c, t: (printer(c, t), kit.card(c, 174, 40, False), c.arrow(236, 140, 236, 108, BLUE)),
    "lam_PutCards+PutFilm+CloseDoor": lambda c, t: (printer(c, t), feeder(c, 3), laminator(c, GREEN, True),
                                                    c.arrow(250, 24, 250, 72, BLUE)),
    "loader10": lambda c, t: (printer(c, t), feeder(c, 0, True), c.arrow(226, 30, 200, 10, BLUE)),
    "loader11": lambda c, t: (printer(c, t), feeder(c, 3, True), c.arrow(140, 4, 140, 40, BLUE)),
    "loader21": lambda c, t: (printer(c, t), feeder(c, 3, True), c.arrow(200, 10, 226, 30, BLUE)),
    "loader3_640x480": lambda c, t: (printer(c, t), feeder(c, 4), c.disc(140, 16, 8, GREEN)),
}

# The encoder wizard's pictures of the same names stay its own.
TAKEN = set(kit.PICTURES)
PICTURES = [(code, name) for code in ALL_CODES for name in DRAWINGS if (code, name) not in TAKEN]


def alone(draw):
    def picture(canvas, _tint):
        draw(canvas)
    return picture


FIXED = {
    "carteT_1_640x480": alone(lambda c: t_card(c, 95, 60)),
    "carteT_3": alone(lambda c: (t_card(c, 60, 60), c.arrow(170, 110, 230, 110, BLUE))),
    "carte_nettoyage_1": alone(lambda c: cleaning_card(c, 90, 74)),
    "carte_nettoyage_3": alone(lambda c: (cleaning_card(c, 60, 74), c.arrow(170, 104, 236, 104, BLUE))),
    "teteimpression_nettoyage_3": alone(lambda c: (c.round_rect(60, 120, 220, 136, 3, DARK),
                                                   pen(c, 200, 30, 140, 112))),
    "LAM_carte_adhesive": alone(lambda c: (laminator(c), cleaning_card(c, 60, 100),
                                           c.arrow(166, 130, 222, 130, BLUE))),
    "LAM_carte_adhesive_2": alone(lambda c: (laminator(c), cleaning_card(c, 100, 30),
                                             c.arrow(230, 90, 200, 60, BLUE))),
    "LAM_led_conso_flashes+Insert_card_in_lam_module": alone(
        lambda c: (laminator(c, AMBER), cleaning_card(c, 60, 100), c.arrow(166, 130, 222, 130, BLUE))),
    "LAM_printer+Lam_Switched-on": alone(lambda c: (printer(c, TINTS["CRV2"]), laminator(c, GREEN))),
    "LAM_switchOn+RemFilm+CloseDoor": alone(lambda c: (laminator(c, GREEN, True), c.disc(180, 60, 20, FILM, 7),
                                                       c.arrow(236, 120, 200, 80, BLUE))),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for code, name in PICTURES:
        canvas = kit.Canvas()
        DRAWINGS[name](canvas, TINTS[code])
        path = os.path.join(OUT, "%s_%s.png" % (code, name))
        kit.check_corners(path, canvas.pixels)
        kit.write_png(path, canvas.pixels)
    for name, draw in FIXED.items():
        canvas = kit.Canvas()
        draw(canvas, None)
        path = os.path.join(OUT, "%s.png" % name)
        kit.check_corners(path, canvas.pixels)
        kit.write_png(path, canvas.pixels)


if __name__ == "__main__":
    main()
