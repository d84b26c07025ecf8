"""The pictures of the spell cards. A stronger spell fills more of its card and has more rays behind it."""

from draw import *
from motifs import *

LIGHT, FIRE, WATER, LEAFY, METAL, EARTH = "#9A86E0", "#E8502F", "#2F90E0", "#3FA858", "#8F94A8", "#6A4436"
FOAM = "#E8F8FF"


def card(colour, strength, drawing):
    rays = around(fill(polygon("0,0 -14,-150 14,-150"), lit(colour, 0.6), 0.05 + 0.07 * strength), 4 + 4 * strength, 15)
    return icon(
        192,
        clip(
            box(-100, -100, 200, 200, 26),
            wash(box(-100, -100, 200, 200), mix(colour, NIGHT, 0.78), mix(colour, NIGHT, 0.42)),
            rays,
            glow(0, 6, 90 + 14 * strength, lit(colour, 0.3), 0.9),
            drawing,
        ),
    )


def scatter(drawing, *spots):
    """Copies at (x, y, scale, turn)."""
    return "".join(place(drawing, *spot) for spot in spots)


def swoosh(points, colour, width=16):
    return inked(tube(points, 1, width, 1), colour, edge=2.5)


def gold_star():
    return toon(star(0, 0, 66, 36), "#FFE070", shine("-4,-42 -14,-16 -40,-12", 8), depth=11, edge=5)


def falling_star():
    return wash(polygon("-36,0 0,-230 36,0"), (0, GLEAM, 0), (1, WHITE, 0.95)) + gold_star()


def wave():
    body = blob("-110,110^ -110,40^ -70,-10 -30,-58 24,-66 62,-34 56,0^ 34,-18 10,-4 18,36 62,56 110,44^ 110,110^")
    crest = "".join(
        oval(x, y, r)
        for x, y, r in (
            (-44, -42, 12),
            (-24, -58, 15),
            (2, -66, 16),
            (28, -62, 16),
            (50, -46, 15),
            (62, -24, 13),
            (58, -4, 9),
        )
    )
    return (
        toon(
            body,
            "#3FA9E0",
            brush("-80,60 -44,0 -6,-34", "#A8E0FF", 9),
            brush("-44,84 -26,40 -14,10", "#A8E0FF", 7),
            brush("0,64 40,80 90,72", "#A8E0FF", 7),
            depth=12,
        )
        + inked(crest, FOAM)
        + scatter(drop(FOAM), (80, 10, 0.14, -20), (82, -62, 0.12, 40))
    )


def whirlpool():
    spiral = join(polar(0, 0, 6 + i * 13, i * 42) for i in range(9))
    return (
        inked(oval(0, 0, 84), "#1C5AA8", glow(0, 0, 60, NIGHT, 1))
        + around(inked(tube(spiral, 2, 26, 3), "#4FB8F0", line(spiral, FOAM, 5), edge=2.4), 4)
        + around(place(drop(FOAM), 74, -74, 0.14, 130), 4)
    )


def splash():
    crown = symmetric("0,10^ 18,26 38,-2^ 44,32 76,14^ 58,58 0,72")
    return (
        toon(crown, "#7FD0FF", depth=9) + place(drop(), 0, -34, 0.62) + mirrored(place(drop(FOAM), 58, -22, 0.16, 210))
    )


def vine():
    stem = "-70,110 -56,40 10,30 52,-10 30,-60 -14,-56 -16,-24 8,-22"
    thorns = scatter(
        inked(polygon("-9,0 0,-26 9,0"), "#E8F0A0", edge=2.6),
        (-66, 56, 1, -70),
        (-24, 24, 1, -10),
        (26, 32, 1, 150),
        (58, -18, 1, 85),
        (28, -66, 1, 30),
        (-20, -56, 0.8, -50),
    )
    return (
        thorns
        + scatter(leaf("#8FDC6A"), (-62, 0, 0.44, -30), (62, 48, 0.48, 120))
        + toon(tube(stem, 28, 6), "#4FAE58", depth=6)
    )


def blossom():
    return around(
        inked(blob("0,0^ -26,-36 -14,-66^ 0,-56^ 14,-66^ 26,-36"), "#FFC4DA", glow(0, 0, 44, "#F0609A", 1), edge=4), 5
    ) + inked(oval(0, 0, 12), GLEAM)


def rings(*radii):
    return mirrored(*(swoosh(join(polar(0, 0, r, a) for a in (52, 70, 90, 110, 128)), "#FFF6DC", 9) for r in radii))


def spike():
    return inked(
        polygon("-30,60 -18,-10 2,-70 22,-4 32,60"),
        "#D09A5A",
        fill(polygon("2,-70 22,-4 32,60 4,60 8,0"), "#96603A"),
        edge=3.5,
    )


def ground():
    return toon(blob("-110,72^ -50,60 10,68 70,58 110,66^ 110,110^ -110,110^"), "#7A5238", depth=0)


def cross():
    return inked(box(-14, -44, 28, 88, 8) + box(-44, -14, 88, 28, 8), WHITE, edge=6)


def arrows(colour):
    return scatter(
        toon(ARROW, colour, shine("-4,-46 -30,-12", 8), depth=12, edge=5), (-56, 38, 0.46), (58, 26, 0.52), (0, -6, 1)
    )


def bubble_shield():
    return (
        fill(oval(0, 0, 86), FOAM, 0.2)
        + stroke(oval(0, 0, 86), FOAM, 4)
        + shine("-72,-20 -56,-52 -24,-72", 9)
        + place(
            toon(
                SHIELD,
                BRASS,
                place(inked(SHIELD, "#5A8AD8", fill(spark(0, -2, 44, 0.2), WHITE)), scale=0.76),
                depth=7,
                edge=4,
            ),
            scale=0.92,
        )
    )


def emblem(drawing):
    return stroke(oval(0, 0, 78), GLEAM, 3) + stroke(oval(0, 0, 69), GLEAM, 3.5, 0.7, "0 12") + drawing


def cards():
    hot, stone, green = flame(), rock("#C8925A"), leaf("#7FD46A")
    yield "Light1", LIGHT, 1, inked(spark(0, 0, 68, 0.16), "#FFE9A0", fill(spark(0, 0, 44), WHITE)) + sparkles(
        GLEAM, (50, -48, 16), (-52, 46, 12)
    )
    yield "Light2", LIGHT, 2, inked(star(0, 0, 88, 34, 8), "#FFF6DC") + place(gold_star(), scale=0.72) + around(
        sparkles(GLEAM, (30, -74, 9)), 4
    )
    yield "Light3", LIGHT, 3, scatter(
        falling_star(), (-52, -28, 0.42, 35), (58, 30, 0.46, 35), (30, -58, 0.26, 35), (-20, 38, 0.78, 35)
    )
    yield "Fire1", FIRE, 1, scatter(hot, (0, 2, 0.82), (-56, 36, 0.22, -20), (56, -30, 0.2, 20)) + sparkles(
        LAMP, (-48, -44, 10)
    )
    yield "Fire2", FIRE, 2, around(
        swoosh("-66,-10 -52,-52 -6,-70 30,-58", LAMP, 20) + place(hot, 34, -44, 0.52, -60), 3
    ) + sparkles(WHITE, (0, 0, 24))
    yield "Fire3", FIRE, 3, (
        wash(box(-48, -100, 96, 200), (0, LAMP, 0), (0.5, "#FFF3C8", 1), (1, LAMP, 0), across=True)
        + scatter(hot, (0, -36, 0.9), (-56, 40, 0.78, -14), (56, 40, 0.78, 14), (0, 34, 1.14))
    )
    yield "Water1", WATER, 1, splash()
    yield "Water2", WATER, 2, wave()
    yield "Water3", WATER, 3, whirlpool()
    yield "Wood1", LEAFY, 1, swoosh("-80,50 -20,68 50,40 78,-20", "#E0FFC8", 8) + scatter(
        green, (-44, -6, 0.5, -30), (14, -12, 0.84, 35)
    )
    yield "Wood2", LEAFY, 2, vine()
    yield "Wood3", LEAFY, 3, (
        around(swoosh("-84,0 -62,-58 0,-82", "#E0FFC8", 10) + place(green, 44, -58, 0.38, 100), 3)
        + scatter(blossom(), (-56, -52, 0.4, 10), (60, 50, 0.46, 30), (-54, 60, 0.3, 0), (0, 0, 0.86, 12))
    )
    yield "Metal1", METAL, 1, (
        inked(star(-26, 28, 58, 22, 7), "#FFF0B0")
        + place(
            toon(tube("0,0 0,100", 13), WOOD, depth=4)
            + toon(box(-44, -26, 88, 52, 10), "#D9D3B8", mirrored(line("26,-26 26,26", BRASS, 8)), depth=10),
            -6,
            -18,
            turn=-52,
        )
    )
    yield "Metal2", METAL, 2, rings(62, 82) + place(bell("#E4E0D0"), scale=0.74, turn=12)
    yield "Metal3", METAL, 3, rings(88) + place(bell(), 0, -2, 1.2, -12) + sparkles(
        GLEAM, (-66, -60, 20), (68, -62, 14), (-70, 74, 10)
    )
    yield "Earth1", EARTH, 1, stroke("M-78,-38L-44,-10M-40,-78L0,-46M-76,10L-56,26", GLEAM, 5, 0.7) + scatter(
        stone, (-36, 44, 0.38, 30), (24, -38, 0.42, -20), (26, 26, 0.72, 8)
    )
    yield "Earth2", EARTH, 2, scatter(
        spike(), (-52, 30, 0.8, -18), (54, 26, 0.86, 16), (0, 0, 1.24)
    ) + ground() + scatter(stone, (-56, -50, 0.18), (60, -56, 0.15, 40))
    yield "Earth3", EARTH, 3, (
        toon(polygon("-110,-50 110,76 110,110 -110,110"), "#7A5238", depth=0)
        + toon(puff(-50, 60, 54, 30), "#F0D8B0")
        + toon(puff(44, 84, 60, 24), "#F0D8B0")
        + scatter(
            stone, (-54, -54, 0.5, 20), (58, -56, 0.3, 70), (16, 2, 1.04, 24), (-50, 22, 0.34, -30), (72, 60, 0.36, 0)
        )
    )
    yield "Heal", "#3FB880", 1, toon(HEART, "#6FE09A", shine("-44,-14 -38,-34 -22,-40", 9), depth=13, edge=4) + scatter(
        cross(), (52, 46, 0.44), (-62, 48, 0.22), (2, -68, 0.22)
    )
    yield "MpHeal", "#3F78E0", 1, toon(MOON, "#8FD0FF", shine("-44,10 -40,-20 -20,-42", 9), depth=11, edge=4) + scatter(
        cross(), (40, -26, 0.46), (-64, 60, 0.22), (68, 62, 0.2)
    )
    yield "Revive", "#E0A040", 3, (
        mirrored(scatter(feather(WHITE, "#FFE070"), (46, 34, 0.56, 96), (50, 6, 0.66, 66), (40, -24, 0.72, 36)))
        + place(toon(HEART, "#FF8FA0", depth=12, edge=6), 0, 30, 0.58)
        + stroke("M-24,-70a24,8 0 1 0 48,0a24,8 0 1 0 -48,0", WHITE, 5)
    )
    yield "Buff", "#E87A30", 2, arrows("#FFC95C")
    yield "Debuff", "#6A48C8", 1, place(arrows("#B89AF5"), turn=180)
    yield "Guard", "#4878B8", 1, bubble_shield()
    yield "Awaken", "#F09028", 3, around(inked(polygon("-10,-58 0,-90 10,-58"), GLEAM, edge=2.6), 12) + inked(
        oval(0, 0, 56), LAMP, glow(0, 0, 64, WHITE, 1)
    ) + inked(spark(0, 0, 46, 0.2), WHITE, ink="#E8782A")
    yield "Paralysis", "#A89020", 1, scatter(
        toon(BOLT, "#FFE94F", depth=8, edge=5), (-60, -34, 0.38, -30), (60, 38, 0.38, -20), (0, 0, 1.1, 6)
    )
    yield "Poison", "#7A38B0", 1, place(poison_bubbles(), scale=1.08)
    yield "Depression", "#46608F", 0, place(rain_cloud(), 0, -2, 1.16)
    yield "Slumber", "#4A48B0", 0, place(
        toon(MOON, GLEAM, line("-44,8 -34,16 -22,12", INK, 4), depth=9, edge=4), -10, 14
    ) + place(snore(), 40, -38, 0.66)
    yield "PassiveSpell", "#2F9A98", 1, emblem(
        place(amulet("#D85A8A", inked(spark(0, 0, 70, 0.22), GLEAM, edge=6)), scale=0.94, turn=8)
    )
    yield "SpellCard01", FIRE, 2, emblem(place(lantern(), 0, 4, 1.04))
    yield "SpellCard02", METAL, 2, emblem(place(bell(), scale=0.9))
    yield "SpellCard03", WATER, 2, emblem(place(oar(), turn=38))
    yield "SpellCard99", LIGHT, 2, emblem(
        around(fill(spark(0, -54, 9), GLEAM), 8) + place(flame(LAMP, GLEAM, WHITE), scale=0.6)
    )


def pictures():
    for name, colour, strength, drawing in cards():
        yield f"cards/{name}", card(colour, strength, drawing)
