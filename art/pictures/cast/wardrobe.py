"""The hair, clothes and arm poses that the townsfolk share."""

from cast.body import *
from cast.face import *

RAISED_ARM, ON_HIP, HOLDING = "-50,146 -104,196 -140,164", "50,146 110,196 92,236", "50,146 96,206 132,204"

BANGS = blob(
    "0,-140 94,-112 134,-36 128,40 112,70^ 104,20 100,-14^ 80,-10 58,-12^ 54,-34^ 48,-10^ 10,-8 -26,-10^ -32,-36^ -38,-10^ "
    "-70,-10 -98,-14^ -104,20 -112,70^ -130,40 -134,-36 -94,-112"
)
PARTED = blob(
    "0,-140 94,-112 134,-36 128,24 114,56^ 104,4 66,-30 22,-78^ -10,-40 -60,-14 -102,0^ -112,56^ -130,24 -134,-36 -94,-112"
)
TOUSLED = blob(
    "0,-140 94,-112 132,-36 138,14^ 120,6^ 114,48^ 100,-14^ 86,-2^ 62,-44^ 44,-18 22,-4^ 14,-46^ -8,-20 -36,-6^ -40,-44^ "
    "-62,-18 -86,-4^ -96,-20^ -114,48^ -120,6^ -140,14^ -132,-36 -94,-112"
)
SIDES = blob(
    "0,-110 110,-80 132,-20 124,28 108,36^ 102,-20 70,-56 0,-66 -70,-56 -102,-20 -108,36^ -124,28 -132,-20 -110,-80"
)


def hair(outline, colour, gleam=True):
    return locks(
        outline,
        colour,
        "22,-60 26,-96 16,-128",
        "-56,-34 -52,-72 -30,-112",
        "80,-40 78,-76 60,-110",
        gleam=lit(colour, 0.35) if gleam else None,
        gleam_y=-84,
    )


def dressed(colour, *details, hem=380, girth=1, trousers="#3A3558", shoes=LEATHER):
    flare = 76 + (hem - 250) * 0.34
    outline = symmetric(
        f"0,100 {44 * girth},110 {68 * girth},152 {76 * girth ** 1.6},250 {flare * girth},{hem - 16}^ {flare * .55},{hem - 2} 0,{hem}"
    )
    hips = toon(box(-58, 250, 116, 96, 20), trousers)
    return (
        legs(trousers, shoes, apart=34 * girth, width=42)
        + hips
        + toon(
            outline,
            colour,
            folds(
                colour, f"-50,272 -58,{(272 + hem) / 2} -68,{hem - 10}", f"58,272 66,{(272 + hem) / 2} 78,{hem - 10}"
            ),
            *details,
            chin_shadow(),
            depth=18,
        )
    )


def apron(colour, *details):
    return toon(symmetric("0,166^ 42,166^ 50,246^ 72,258^ 82,352 0,366"), colour, *details, depth=10, edge=2.6)


def collar(colour):
    return place(mirrored(toon(blob("0,130^ 10,104^ 58,108^ 56,138 34,156^"), colour, depth=5, edge=2.8)), 6)


def muffler(colour):
    return toon(
        blob("20,140^ 58,134^ 74,230^ 34,238^"), colour, line("28,214 76,206", lit(colour, 0.6), 6), depth=7
    ) + toon(
        blob("-66,100 70,100 74,130 40,154 -44,152 -72,128"),
        colour,
        folds(colour, "-52,126 -6,140 46,132"),
        chin_shadow(),
    )


def buttons(*heights):
    return line("8,130 8,400", INK, 2.6) + "".join(stud(22, y, 6) for y in heights)


def moustache(colour, size=1):
    return place(
        place(
            mirrored(
                toon(
                    blob("0,-8^ 34,-12 62,4 90,-12^ 80,22 40,28 0,10^"),
                    colour,
                    folds(colour, "22,2 44,14 70,12"),
                    depth=6,
                )
            )
            + toon(oval(0, -14, 16, 13), "#EFA084", depth=4, edge=2.6),
            scale=size,
        ),
        TURN + 3,
        64,
    )


def spectacle(x, colour=BRASS):
    return fill(oval(x, 34, 40), WHITE, 0.16) + stroke(oval(x, 34, 40), INK, 8) + stroke(oval(x, 34, 40), colour, 3.5)
