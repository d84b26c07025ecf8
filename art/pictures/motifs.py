"""Things that many pictures share, each centred on the origin and about 140 tall."""

from draw import *

FLAME = blob("6,-74^ 14,-42 34,-20^ 42,-36^ 54,6 46,46 0,68 -44,48 -54,10 -36,-30^ -26,-10^ -20,-44")
DROP = symmetric("0,-72^ 22,-34 48,18 34,54 0,66")
LEAF = blob("0,-72^ 30,-40 42,6 26,44 0,58^ -28,42 -42,2 -26,-42")
BELL = symmetric("0,-56 28,-44 38,-8 44,22 60,42^ 58,52^ 0,54")
HEART = symmetric("0,-30^ 28,-54 60,-34 54,12 0,60^")
MOON = "M14,-62A63,63 0 1 0 62,22A52,52 0 0 1 14,-62Z"
BOLT = polygon("18,-72 -46,12 -6,12 -20,72 46,-18 6,-18")
ARROW = polygon("0,-64 54,0 24,0 24,60 -24,60 -24,0 -54,0")
PEAKS = polygon("-68,52 -18,-56 12,-4 30,-26 68,52")
SHIELD = symmetric("0,-66^ 26,-52 56,-48^ 48,22 0,68^")
NOTE = "M-22,-46L46,-62V30A22,18 0 1 1 34,14V-30L-10,-20V46A22,18 0 1 1 -22,30Z"


def shine(points, width=7, opacity=0.75):
    return brush(points, WHITE, width, opacity)


def flame(outer="#F2643D", middle=LAMP, core="#FFF3C8", edge=4):
    return (
        inked(FLAME, outer, edge=edge)
        + place(fill(FLAME, middle), 0, 20, 0.66, flip=True)
        + place(fill(DROP, core), 0, 38, 0.36)
    )


def drop(colour="#3FA9E0"):
    return toon(
        DROP, colour, fill(oval(4, 44, 28, 14), lit(colour), 0.7), shine("-14,-22 -28,6 -30,28", 10), depth=12, edge=4
    )


def leaf(colour="#5DBE6B"):
    vein = mix(colour, INK, 0.4)
    return inked(tube("0,40 -2,60 -8,74", 7, 5), vein, edge=4) + inked(
        LEAF,
        colour,
        fill(box(0, -80, 60, 160), shaded(colour)),
        brush("0,-54 1,0 0,64", vein, 6),
        mirrored(brush("0,30 14,20 28,2", vein, 4), brush("0,0 12,-10 20,-28", vein, 4)),
        edge=4,
    )


def bell(colour="#E8B94A"):
    dark = mix(colour, INK, 0.4)
    return (
        stroke(oval(0, -60, 11), INK, 15)
        + stroke(oval(0, -60, 11), colour, 7)
        + toon(oval(0, 56, 15), dark, depth=4)
        + toon(
            BELL,
            colour,
            line("-50,26 0,32 50,26", dark, 4),
            line("-40,-24 0,-20 40,-24", dark, 3),
            shine("-14,-42 -24,-16 -28,16", 9),
            depth=16,
            edge=4,
        )
    )


def rock(colour="#B9814A"):
    outline = polygon("-56,10 -36,-40 14,-54 52,-22 60,26 26,52 -34,48")
    return inked(
        outline,
        colour,
        fill(polygon("-36,-40 14,-54 52,-22 12,-6 -28,-10"), lit(colour, 0.35)),
        fill(polygon("12,-6 52,-22 60,26 26,52 4,50"), shaded(colour)),
        edge=4,
    )


def crystal(colour):
    outline = polygon("0,-76 26,-42 20,60 -20,60 -26,-42")
    return inked(
        outline,
        colour,
        fill(polygon("0,-76 26,-42 20,60 6,60 8,-38"), shaded(colour)),
        fill(polygon("0,-76 -26,-42 -20,60 -12,60 -12,-38"), lit(colour, 0.6)),
        edge=4,
    )


def feather(colour, tip):
    outline = blob("6,-80^ 30,-44 32,-12^ 20,-4^ 30,2^ 18,34 0,50^ -22,28 -28,4^ -16,0^ -28,-12^ -20,-50")
    return inked(
        outline, colour, wash(box(-40, -80, 80, 130), tip, colour), fill(box(2, -80, 40, 140), INK, 0.14), edge=4
    ) + inked(tube("4,-46 0,20 -2,78", 1, 6), PAPER, edge=2)


def lantern(halo=130):
    glass = symmetric("0,-30^ 30,-30^ 38,4 26,46^ 0,46^")
    return (
        (glow(0, 8, halo, LAMP, 0.85) if halo else "")
        + stroke(oval(0, -64, 10), INK, 12)
        + stroke(oval(0, -64, 10), BRASS, 5)
        + inked(
            glass,
            "#FFD27A",
            glow(0, 12, 46, WHITE, 1),
            place(flame("#F2863D", "#FFC95C", WHITE, 0), 0, 14, 0.34),
            mirrored(line("18,-30 23,4 16,46", "#B9782E", 3.5)),
            edge=4,
        )
        + toon(
            symmetric("0,-58 12,-54 22,-42 42,-32^ 40,-24^ 0,-23"),
            BRASS,
            shine("-8,-50 -16,-40 -28,-33", 4),
            depth=7,
            edge=4,
        )
        + toon(symmetric("0,44^ 31,44^ 31,52^ 20,62^ 0,62^"), BRASS, depth=6, edge=4)
    )


def sparkles(colour, *spots):
    """Four-pointed glints, each given as (x, y, radius)."""
    return "".join(glow(x, y, r * 1.5, colour, 0.5) + fill(spark(x, y, r), lit(colour, 0.7)) for x, y, r in spots)


def oar():
    teal, pale = "#1FA3A3", "#D2A56B"
    return toon(tube("0,-10 0,86", 10), pale, depth=3) + toon(
        symmetric("0,-86 18,-81 24,-56 20,-8 6,22^ 0,22^"),
        pale,
        fill(box(-30, -90, 60, 36), teal),
        fill(box(-30, -54, 60, 9), PAPER),
        depth=7,
    )


def amulet(colour, emblem):
    """A little cloth bag on a cord, with an emblem sewn on."""
    bag = polygon("-26,-54 26,-54 48,-28 48,76 -48,76 -48,-28")
    loop = blob("0,-44^ -18,-74 0,-88 18,-74")
    return (
        stroke(loop, INK, 11)
        + stroke(loop, PAPER, 4.5)
        + toon(
            bag,
            colour,
            stroke(polygon("-22,-46 22,-46 40,-25 40,68 -40,68 -40,-25"), GLEAM, 2, dashes="4 6"),
            depth=11,
            edge=4,
        )
        + place(emblem, 0, 24, 0.48)
        + mirrored(inked(blob("0,-38^ 24,-50 26,-28"), PAPER, edge=2.6))
        + inked(oval(0, -38, 6), LAMP, edge=2.6)
    )


def snore(colour=WHITE, edge=4):
    letter = polygon("-20,-22 20,-22 20,-12 -4,11 21,11 21,22 -21,22 -21,12 3,-11 -20,-11")
    return "".join(
        place(inked(letter, colour, edge=edge / size), x, y, size, 8)
        for x, y, size in ((-42, 38, 0.55), (-8, 12, 0.8), (36, -28, 1.15))
    )


def rain_cloud():
    return "".join(place(drop("#8FC4FF"), x, y, 0.2, 12) for x, y in ((-34, 42), (0, 56), (32, 42))) + toon(
        puff(0, -18, 56, 30, 8, 10),
        "#8E9CCB",
        mirrored(line("12,-16 20,-12 28,-16", INK, 4)),
        line("-7,4 0,0 7,4", INK, 3.5),
        depth=10,
        edge=4,
    )


def poison_bubbles():
    def bubble(x, y, r, *inside):
        return toon(
            oval(x, y, r),
            "#B46CE8",
            fill(oval(x - r * 0.38, y - r * 0.45, r * 0.2, r * 0.16), WHITE, 0.85),
            *inside,
            depth=r * 0.25,
            edge=4
        )

    cross = stroke("M-7,-7L7,7M7,-7L-7,7", INK, 5)
    return (
        bubble(44, -42, 20)
        + bubble(-4, -60, 11)
        + bubble(
            -8, 18, 48, place(cross, -26, 16), place(cross, 10, 16), line("-20,42 -14,38 -8,42 -2,38 4,42", INK, 4)
        )
    )
