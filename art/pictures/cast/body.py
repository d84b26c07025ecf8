"""Limbs and clothes. Shoulders are at y = 140, the belt at 255 and the ground at 466."""

import cmath

from draw import *

GROUND = 466
COAT = symmetric("0,100 44,110 66,150 76,250 104,320 122,362^ 70,380 0,384")


def ending(points):
    """Where a curve ends, and the turn that carries a downward drawing on in its direction."""
    before, last = along(points)[-2:]
    return last.real, last.imag, math.degrees(cmath.phase(last - before)) - 90


def fist(skin):
    crease = mix(skin, INK, 0.55)
    return toon(
        blob("-19,-2 0,-8 20,-2 25,20 14,38 -12,38 -24,22"),
        skin,
        line("-6,26 -6,38", crease, 2.4),
        line("7,26 7,38", crease, 2.4),
        depth=5,
        edge=3.2,
    )


def palm(skin):
    return toon(
        blob("-16,-4 16,-4 24,8 38,16 36,26 23,24^ 20,44 2,53 -18,44 -22,18"),
        skin,
        stroke("M-7,38v14M7,38v14", mix(skin, INK, 0.55), 2.4),
        depth=5,
        edge=3.2,
    )


def sleeve(points, colour, cuff=None, width=42):
    x, y, turn = ending(points)
    band = toon(box(-width / 2 - 6, -10, width + 12, 24, 8), cuff, depth=5) if cuff else ""
    return toon(tube(points, width * 0.92, width * 1.08), colour, depth=9) + place(band, x, y, turn=turn)


def hand(points, drawing, size=1):
    """Puts a hand on the end of the arm that runs along the points."""
    x, y, turn = ending(points)
    return place(place(drawing, 0, 12, size), x, y, turn=turn)


def arm(points, colour, cuff, drawing, held="", width=42):
    return sleeve(points, colour, cuff, width) + held + hand(points, drawing)


def boot(colour, top):
    outline = blob("-25,-62^ 25,-62^ 26,-36 46,-24 50,0^ -26,0^ -28,-24")
    return toon(
        outline,
        colour,
        fill(box(-40, -9, 100, 12), mix(colour, INK, 0.55)),
        brush("20,-28 32,-25 39,-17", lit(colour), 5),
        depth=8,
    ) + toon(box(-30, -72, 60, 20, 8), top, depth=5)


def legs(colour, boots, tops=None, stride=0, apart=36, width=38, size=1):
    def leg(x, turn):
        return toon(
            tube(f"{apart - 4},330 {(apart + x) / 2 + stride * .14},372 {x - 4},416", width + 4, width - 4),
            colour,
            depth=8,
        ) + place(boot(boots, tops or lit(boots, 0.2)), x, GROUND, size, turn)

    return place(leg(apart + 4 + stride, stride * -0.12), flip=True) + leg(apart + 8 + stride, stride * -0.08)


def folds(colour, *creases):
    return "".join(brush(points, mix(shaded(colour), INK, 0.25), 4) for points in creases)


def chin_shadow():
    return fill(oval(8, 112, 90, 38), "#5A2A55", 0.24)


def stud(x, y, r=8, colour=BRASS):
    return inked(oval(x, y, r), colour, fill(oval(x - r * 0.3, y - r * 0.3, r * 0.35), WHITE, 0.8), edge=2.2)


def belt(colour, y=256, reach=76, width=20):
    return toon(tube(f"{-reach + 6},{y - 4} 4,{y + 6} {reach - 6},{y - 4}", width), colour, depth=5, edge=3)


def shaft(length, colour=WOOD, width=15, start=0):
    return toon(tube(f"0,{start} 0,{length}", width), colour, depth=5, edge=3.2)
