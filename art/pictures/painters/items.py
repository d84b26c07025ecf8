"""The item icons."""

from draw import *
from motifs import *


def lamp_stone():
    outline = polygon("0,-82 56,-44 62,30 0,82 -62,30 -56,-44")
    table = polygon("0,-52 36,-28 40,20 0,54 -40,20 -36,-28")
    return (
        glow(0, 0, 100, LAMP, 0.8)
        + inked(
            outline,
            "#FFB030",
            fill(polygon("0,-82 0,0 -62,30 -56,-44"), "#FFDC8A"),
            fill(polygon("0,0 62,30 0,82"), "#D0702A"),
            fill(polygon("0,0 -62,30 0,82"), "#F0922A"),
            wash(table, "#FFC95C", "#FFEFB8"),
            stroke(table, WHITE, 2, 0.7),
            place(flame("#F2643D", "#FF9A3A", WHITE, 0), 0, 0, 0.56),
            edge=4.5,
        )
        + sparkles(WHITE, (-44, -50, 20), (58, 52, 12))
    )


def card_back(outline):
    return toon(
        outline,
        "#4750A0",
        stroke(box(-46, -66, 92, 132, 6), LAMP, 3),
        place(lantern(110), scale=0.66),
        *(fill(spark(x, y, 7), GLEAM) for x in (-33, 33) for y in (-53, 53)),
        depth=7,
        edge=4.5,
    )


def card_shard():
    torn = "M-56,-66Q-56,-76 -46,-76H50L34,-52L44,-32L18,-22L22,4L-6,8L-10,34L-34,30L-56,56Z"
    return place(place(inked(torn, PAPER, edge=4), 4, 5) + card_back(torn), 8, 16, 1.15, -12) + sparkles(
        GLEAM, (52, 40, 16), (24, 68, 9)
    )


def skip_ticket():
    outline = "M-80,-46H80V-13A13,13 0 0 0 80,13V46H-80V13A13,13 0 0 0 -80,-13Z"
    arrows = inked(polygon("-24,-22 8,0 -24,22") + polygon("12,-22 44,0 12,22"), "#1FA3A3", edge=2.6)
    return place(
        toon(
            outline,
            PAPER,
            fill(box(-84, -50, 42, 100), "#FF7F6B"),
            stroke("M-42,-46V46", INK, 2.6, dashes="4 7"),
            stroke("M-30,-35H68M-30,35H68", "#1FA3A3", 3),
            place(arrows, 6),
            depth=7,
            edge=4.5,
        ),
        turn=-20,
    )


def lamp_oil():
    handle = curve("40,-8 76,-10 78,30 52,48")
    return (
        stroke(handle, INK, 17)
        + stroke(handle, "#B0703A", 9)
        + toon(tube("-20,40 -50,0 -72,-44", 26, 9), "#C8804A", depth=5, edge=4)
        + toon(oval(14, -44, 11), BRASS, depth=3, edge=4)
        + place(
            toon(
                symmetric("0,-40 24,-32 34,-8 52,56^ 48,70^ 0,74"),
                "#D88A4A",
                line("-40,-14 0,-8 40,-14", BRASS, 8),
                line("-56,56 0,63 56,56", BRASS, 7),
                place(inked(DROP, GLEAM, edge=6), 0, 26, 0.3),
                shine("-24,2 -31,24 -36,44"),
                depth=13,
                edge=4.5,
            ),
            14,
        )
        + glow(-76, -4, 26)
        + place(drop("#FFD35C"), -76, 0, 0.24)
    )


def ember():
    cracks = "M-40,-20L-14,0L-20,30M-14,0L18,-8L34,-26M18,-8L28,22L6,44M28,22L52,16"
    return (
        glow(0, 6, 100, "#FF6A3A", 0.9)
        + place(flame(), 2, -28, 0.84)
        + place(rock("#5A3440") + stroke(cracks, "#F2643D", 9) + stroke(cracks, GLEAM, 3.5), 0, 32, 0.98)
        + sparkles(LAMP, (-62, -40, 11), (64, -28, 9))
    )


def bell_ore():
    return (
        place(rock("#8A8AA0"), 44, 42, 0.6, 40)
        + place(rock("#D8A04A") + shine("-30,-30 -8,-40 14,-44"), -8, -4, 1.14)
        + place(rock("#F0C860"), -48, 52, 0.44, -20)
        + sparkles(GLEAM, (42, -50, 22), (-64, -42, 10))
    )


def dewdrop():
    return (
        place(leaf(), 4, 46, 1.14, -82)
        + glow(0, -10, 80, "#8FF0E8", 0.7)
        + place(drop("#3FD0D0"), 0, -16, 0.9)
        + sparkles(WHITE, (52, -44, 15))
    )


def star_sand():
    bottle = symmetric("0,-56^ 22,-56^ 22,-36 52,-8 54,54 36,76 0,78")
    grains = "".join(
        fill(star(x, y, r, turn=x), GLEAM)
        for x, y, r in ((-24, 46, 15), (18, 30, 12), (26, 60, 10), (-2, -6, 10), (28, -2, 6), (-4, 66, 6))
    )
    return (
        glow(0, 20, 90, "#B8A0FF", 0.7)
        + toon(box(-18, -84, 36, 34, 7), "#C8955A", depth=6, edge=4)
        + inked(
            bottle,
            "#A8B8F0",
            wash(blob("-60,20^ -20,12 20,18 60,8^ 60,90^ -60,90^"), "#8A6AE0", "#40388F"),
            grains,
            shine("-24,-22 -42,6 -43,40", 9),
            edge=4.5,
        )
        + inked(box(-29, -60, 58, 14, 7), "#D8E0FF", edge=3.5)
    )


def music_box():
    return (
        toon(
            polygon("-56,6 -66,-58 50,-58 44,6"),
            "#A8623A",
            inked(polygon("-46,0 -53,-47 38,-47 34,0"), "#4750A0", edge=2),
            depth=6,
            edge=4,
        )
        + line("56,38 78,38^ 78,18^ 88,18", INK, 13)
        + line("56,38 78,38^ 78,18^ 88,18", BRASS, 6)
        + inked(box(-40, -10, 72, 24, 9), BRASS)
        + toon(
            box(-68, 6, 124, 66, 8),
            "#C07848",
            stroke(box(-58, 17, 104, 44, 5), GLEAM, 2.5),
            place(fill(MOON, GLEAM), -6, 39, 0.24),
            depth=9,
            edge=4.5,
        )
        + place(inked(NOTE, GLEAM, edge=7), 10, -52, 0.52, 10)
    )


ITEMS = {
    "LampStone": lamp_stone,
    "CardShard": card_shard,
    "SkipTicket": skip_ticket,
    "LampOil": lamp_oil,
    "Ember": ember,
    "BellOre": bell_ore,
    "Dewdrop": dewdrop,
    "StarSand": star_sand,
    "MusicBox": music_box,
    "DawnFeather": lambda: glow(0, 0, 96, "#FFB0B8", 0.7)
    + place(feather("#FFD36A", "#FF8FB0"), scale=1.16, turn=35)
    + sparkles(GLEAM, (-48, -40, 17), (54, 44, 12)),
    "CharmHp": lambda: place(amulet("#48B068", inked(HEART, "#E8FFE0", edge=6)), turn=10),
    "CharmMp": lambda: place(amulet("#4890E0", inked(MOON, "#E8F6FF", edge=6)), turn=10),
    "CharmPower": lambda: place(amulet("#E0483A", flame(LAMP, GLEAM, WHITE, 6)), turn=10),
    "CharmSpeed": lambda: place(amulet("#F0C030", place(feather(WHITE, WHITE), turn=35)), turn=10),
    "SpellCard": lambda: place(card_back(box(-56, -76, 112, 152, 10)), turn=10),
}


def pictures():
    for name, item in ITEMS.items():
        yield f"items/{name}", icon(160, item())
