"""Heads and their expressions. The head's centre is the origin; it is 240 wide and turned a little to the right."""

from dataclasses import dataclass

from draw import *

SKULL = blob("0,-118 88,-88 118,-10 116,50 84,92 14,110 -70,96 -113,52 -118,-10 -88,-88")
TURN = 10
MOUTH, TONGUE, BLUSH = "#8A2F45", "#F58A8A", "#F58A80"

# Upper lids, from the nose outwards.
LIDS = {
    "round": "-25,-6 -15,-27 10,-31 29,-9",
    "upturned": "-26,0 -15,-20 10,-26 31,-16",
    "drooping": "-24,-12 -12,-29 12,-26 30,0",
    "half": "-26,-3 -12,-11 12,-12 30,-5",
    "fierce": "-27,0 -11,-14 11,-24 30,-21",
    "keen": "-26,-4 -12,-20 11,-27 30,-18",
    "worried": "-25,-16 -11,-26 12,-21 29,-3",
}


@dataclass(frozen=True)
class Look:
    skin: str = "#FFDDBE"
    iris: str = "#B9814A"
    brow: str = "#5A3428"
    lids: str = "round"
    mouth: str = "smile"
    eye_size: float = 1
    brow_width: float = 7
    lashes: bool = False
    marks: str = ""
    battle_mouth: str = "grin"


@dataclass(frozen=True)
class Expression:
    """Lids and mouth default to the look's, and "own" is its battle mouth. A brow is the height of its inner and its outer end."""

    lids: tuple = (None, None)
    brows: tuple = ((-25, -22), (-25, -22))
    mouth: str = None
    gaze: int = 2
    extra: str = ""


SWEAT = place(inked(symmetric("0,-22^ 12,4 0,16"), "#BFE8FF", edge=2.5), 100, 4, turn=-12)
VEIN = place(around(stroke("M4,-17Q5,-5 17,-4", "#E8384F", 5.5), 4), 96, -42, turn=15)
TEAR = place(inked(oval(0, 0, 8, 10), "#CFF0FF", edge=2, ink="#6FA8D8"), -74, 52)
EXPRESSIONS = {
    "Normal": Expression(),
    "Smile": Expression(("happy", "happy"), ((-28, -20), (-28, -20)), "laugh"),
    "Angly": Expression(("fierce", "fierce"), ((-2, -30), (-2, -30)), "shout", 0, VEIN),
    "Puzzled": Expression(("worried", "half"), ((-36, -20), (-16, -14)), "wobble", -5, SWEAT),
    "Damaged": Expression(("squeezed", "squeezed"), ((-26, -8), (-26, -8)), "wince", 0, TEAR + SWEAT),
    "Battle": Expression(("keen", "keen"), ((-15, -29), (-15, -29)), "own", 4),
    "Cry": Expression(("keen", "keen"), ((-13, -30), (-13, -30)), "laugh", 3),
    "Wink": Expression((None, "happy"), ((-28, -24), (-20, -20))),
}


def open_eye(look, lid, side, gaze):
    words = LIDS[lid].split()
    outline = blob(f"{words[0]}^ {words[1]} {words[2]} {words[3]}^ 26,17 14,30 -12,30 -23,17")
    dark = mix(shaded(look.iris), INK, 0.62)
    iris = (
        inked(
            oval(0, 2, 19.5, 28),
            dark,
            wash(box(-22, -26, 44, 58), (0.2, dark), (0.8, look.iris)),
            fill(oval(0, 25, 14, 11), lit(look.iris, 0.55)),
            fill(oval(0, 0, 9, 14), mix(dark, INK, 0.6)),
            edge=1.6,
            ink=dark,
        )
        + fill(oval(-8, -9, 7.5, 8.5), WHITE)
        + fill(oval(9, 13, 3.6), WHITE)
    )
    x, y = map(float, words[3].split(","))
    flick = fill(tube(f"{x - 4},{y - 3} {x + 4},{y - 4} {x + 11},{y - 11}", 8, 1), INK) if look.lashes else ""
    return (
        fill(outline, WHITE)
        + clip(outline, place(iris, gaze * side, flip=side < 0), place(line(LIDS[lid], "#40306A", 14, 0.2), 0, 4))
        + fill(tube(LIDS[lid], 3, 9.5, 6), INK)
        + flick
        + brush("-9,31 4,32 17,28", mix(look.skin, INK, 0.6), 2.6)
    )


def eye(look, lid, side, gaze):
    shut = {
        "happy": fill(tube("-24,14 -13,-4 10,-6 27,13", 4, 9.5, 4), INK),
        "shut": fill(tube("-24,6 -10,17 12,17 28,4", 3, 8, 4), INK),
        "squeezed": fill(tube("24,-12 2,-2 -20,12", 4, 9) + tube("26,22 4,15 -20,12", 4, 8), INK),
    }
    drawing = shut.get(lid) or open_eye(look, lid, side, gaze)
    return place(drawing, TURN + 53 * side, 32, look.eye_size, flip=side < 0)


def mouth(kind):
    def opened(points, teeth=True):
        return inked(
            blob(points), MOUTH, fill(oval(3, 21, 16, 12), TONGUE), fill(box(-30, -20, 60, 17), WHITE) * teeth, edge=2.4
        )

    return {
        "smile": brush("-15,-2 -5,6 7,6 17,-3", INK, 4.6),
        "smirk": brush("-12,4 2,6 13,2 19,-5", INK, 4.6),
        "open": opened("-17,-6^ 0,-4 18,-7^ 12,9 0,15 -11,9", False),
        "small": opened("-8,0 0,-4 8,0 6,10 -6,10", False),
        "laugh": opened("-23,-9^ 0,-8 24,-10^ 17,12 0,21 -16,12"),
        "shout": opened("-15,-7 0,-10 15,-7 22,16^ 0,17 -22,16^"),
        "grin": inked(blob("-20,-6^ 1,-4 21,-7^ 15,9 0,14 -14,9"), WHITE, line("12,-6 11,2", INK, 1.8, 0.5), edge=2.4),
        "firm": brush("-11,6 0,1 11,6", INK, 4.6),
        "wobble": line("-15,6 -7,1 2,6 10,2 16,5", INK, 3.6),
        "wince": inked(
            blob("-20,0 -10,-5 0,-3 10,-5 21,0 19,13 0,10 -18,13"),
            WHITE,
            line("-22,4 0,3 22,4", INK, 1.8, 0.6),
            edge=2.4,
        ),
    }[kind]


def brows(look, expression):
    def brow(inner, outer):
        outline = tube(
            f"30,{inner} 52,{(inner + outer) / 2 - 6} 76,{outer}",
            look.brow_width * 0.8,
            look.brow_width,
            look.brow_width * 0.35,
        )
        return toon(outline, look.brow, depth=5, edge=2.6) if look.brow_width > 12 else fill(outline, look.brow)

    left, right = expression.brows
    return place(brow(*left), TURN, flip=True) + place(brow(*right), TURN)


def head(look, face, fringe="", hair="", hat="", beard="", whiskers="", ears=True):
    """The fringe is the outline that shades the forehead; a beard lies under the mouth and whiskers over it."""
    expression = EXPRESSIONS[face]
    shade = mix(look.skin, "#D9706A", 0.36)
    cheek = glow(0, 0, 36, BLUSH, 0.95, 22) + stroke("M-9,-3l-3,7M1,-3l-3,7M11,-3l-3,7", "#E06A66", 2, 0.6)
    ear = inked(oval(118, 36, 17, 22), look.skin, brush("122,24 128,36 120,48", shade, 6), edge=3.4)
    return "".join(
        [
            mirrored(ear) * ears,
            toon(
                SKULL,
                look.skin,
                place(fill(fringe, shade), 3, 13),
                place(cheek, TURN - 76, 68),
                place(cheek, TURN + 73, 68),
                look.marks,
                depth=7,
                shade=shade,
            ),
            *(eye(look, lid or look.lids, side, expression.gaze) for lid, side in zip(expression.lids, (-1, 1))),
            brush("14,52 17,56 14,60", mix(shade, INK, 0.25), 3.4),
            beard,
            place(
                mouth(look.battle_mouth if expression.mouth == "own" else expression.mouth or look.mouth),
                TURN + 2,
                92 if beard else 79,
            ),
            whiskers,
            hair,
            brows(look, expression),
            hat,
            expression.extra,
        ]
    )


def locks(outline, colour, *strands, gleam=None, gleam_y=-66):
    """Hair: a mass with a few drawn strands and, unless a hat hides it, a broken band of light."""
    band = (
        "".join(
            fill(
                tube(
                    f"{x},{gleam_y + x * x / 420 - h} {x * 1.04},{gleam_y + x * x / 420} {x * 1.1},{gleam_y + x * x / 420 + h}",
                    2,
                    w,
                    2,
                ),
                gleam,
            )
            for x, w, h in (
                (-88, 9, 10),
                (-70, 14, 15),
                (-50, 9, 10),
                (-24, 16, 13),
                (34, 12, 11),
                (58, 15, 14),
                (80, 8, 9),
            )
        )
        if gleam
        else ""
    )
    return toon(outline, colour, band, *(brush(strand, mix(colour, INK, 0.5), 3.6) for strand in strands), depth=8)


def freckles():
    return place(mirrored(fill(oval(62, 68, 2.2) + oval(74, 73, 2.2) + oval(82, 65, 2.2), "#C9805A")), TURN - 2)
