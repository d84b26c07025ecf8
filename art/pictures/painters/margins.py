"""The night beside the game on a screen wider than it: the letter box's two sides."""

from draw import *
from landscape import *

WIDTH, HEIGHT = 360, 1334
# The side seen on a 3:4 screen; further out, the night fades to one flat colour.
SEEN = 130
OUTER = "#12142B"


def side(seed, lamp):
    """The left side, with the game at its right edge."""
    hills = f"{WIDTH + 20},1182 300,1168 220,1140 140,1096 60,1060 -20,1040"
    far = f"{WIDTH + 20},1110 290,1088 230,1060 170,1046 80,1020 -20,1012"
    return (
        wash(box(0, 0, WIDTH, HEIGHT), (0, OUTER), (0.5, "#1B1E40"), (0.8, "#2A2853"), (1, "#1A1C3A"))
        + stars(seed, 70, WIDTH - SEEN - 40, 30, SEEN + 40, 880)
        + glow(WIDTH - 64, 900, 120, "#A2608A", 0.22)
        + land(far, "#262650", "#1D1F42", HEIGHT)
        + grove(seed, far, 2, 0.5, fir("#262650"))
        + land(hills, "#1A1B3A", "#131530", HEIGHT)
        + grove(seed + 1, hills, 1, 0.7, fir("#1A1B3A"))
        + place(cottage("#1A1B3A", "#14152E"), WIDTH - 78, 1162, 0.55)
        + motes(seed, 9, WIDTH - SEEN, 960, SEEN, 260)
        + place(hanging_lantern(WIDTH - 58, 0, lamp, 0.36), opacity=0.85)
        + wash(box(0, 0, WIDTH, HEIGHT), (0, OUTER, 1), (0.42, OUTER, 1), (0.62, OUTER, 0), across=True)
        # The game's edge: a shade and a thin rule of lamplight, as the panels have.
        + wash(box(WIDTH - 26, 0, 26, HEIGHT), (0, NIGHT, 0), (1, NIGHT, 0.75), across=True)
        + fill(box(WIDTH - 3, 0, 2, HEIGHT), GLEAM, 0.4)
    )


def pictures():
    yield "scenery/MarginLeft", picture(WIDTH, HEIGHT, side(11, 300))
    yield "scenery/MarginRight", picture(WIDTH, HEIGHT, place(side(23, 560), WIDTH, flip=True))
