"""The coloured marks of the battle and the lists: attributes, states, spell types, rarity frames and digits."""

from draw import *
from motifs import *

EMBLEMS = {
    "None": fill(spark(0, 0, 76, 0.2), WHITE),
    "Fire": fill(FLAME, WHITE) + place(fill(DROP, "#D8502F"), 0, 34, 0.4),
    "Water": fill(DROP, WHITE) + brush("-28,14 -22,36 -2,48", "#2F8CC8", 10),
    "Wood": place([fill(LEAF, WHITE), line("0,40 0,76", WHITE, 11), brush("0,-40 0,10 0,52", "#3F9F58", 10)], turn=35),
    "Metal": fill(BELL + oval(0, 58, 14) + oval(0, -60, 11), WHITE) + line("-40,30 0,34 40,30", "#8F8A78", 7),
    "Earth": place(inked(PEAKS, WHITE, line("-34,-8 -20,2^ -10,-10^ 4,4", "#9A6838", 8), ink=WHITE), 0, -8),
}


def attribute_tone(name):
    """Deep enough for a white emblem to stand out."""
    return {"None": "#8474C4", "Metal": "#9C9783"}.get(name, mix(ATTRIBUTES[name], INK, 0.08))


def attribute_badge(name):
    tone = attribute_tone(name)
    return (
        inked(oval(0, 0, 90), lit(ATTRIBUTES[name], 0.5), edge=8)
        + wash(oval(0, 0, 80), tone, shaded(tone))
        + place(EMBLEMS[name], scale=0.82)
    )


def attribute_backdrop(name):
    tone = attribute_tone(name)
    return clip(
        box(-100, -100, 200, 200, 28),
        wash(box(-100, -100, 200, 200), mix(tone, NIGHT, 0.55), tone),
        glow(0, 30, 120, lit(tone), 0.7),
        place(EMBLEMS[name], -62, -60, 0.42, opacity=0.3),
        place(EMBLEMS[name], 70, 56, 0.34, opacity=0.3),
    )


def state(colour, drawing):
    return (
        inked(box(-90, -90, 180, 180, 44), lit(colour, 0.45), edge=8)
        + wash(box(-80, -80, 160, 160, 36), mix(colour, NIGHT, 0.35), mix(colour, NIGHT, 0.7))
        + drawing
    )


def rarity_frame(rarity):
    """A frame for a picture that fills 168 of its 192. Each rarity adds to the silhouette of the one below."""
    colour = ("#8F95B8", "#C08A58", "#6FCB7A", "#5DB8F5", "#B98AF5", "#FFC247", "#FFD9E8")[rarity]
    band = box(-82, -82, 164, 164, (26, 14, 26, 26, 14, 22, 22)[rarity])
    width = 5 if rarity == 0 else 8
    stops = (
        ("#FF9AB8", "#FFE08A", "#9AF0C8", "#8FC8FF", "#D0A0FF")
        if rarity == 6
        else (lit(colour, 0.5), colour, shaded(colour))
    )
    definition, paint = gradient(*stops)

    def piece(outline, tone=colour):
        return inked(outline, tone, edge=2.2)

    def corners(drawing):
        return around(place(drawing, 76, -76, turn=45), 4)

    def gem(tone, y, r):
        return piece(star(0, y, r, r * 0.72, 2), tone) + fill(polygon(f"0,{y - r} 0,{y} {-r * .72},{y}"), WHITE, 0.7)

    scroll = mirrored(piece(blob("0,-6^ 14,-8 32,8^ 16,6 6,12^")))
    wings = mirrored(piece(blob("4,-78^ 16,-91 54,-93^ 44,-85^ 48,-82^ 34,-76^ 34,-73^"), lit(colour)))
    ornaments = (
        "",
        corners(piece(oval(0, 0, 8), lit(colour)) + fill(oval(0, 0, 2.5), INK)),
        corners(mirrored(place(leaf(lit(colour, 0.2)), 12, 4, 0.2, 118)) + piece(oval(0, -3, 5), PAPER)),
        corners(scroll + piece(oval(0, -2, 8), lit(colour, 0.6))) + gem("#D6F2FF", -82, 11),
        corners(scroll + piece(polygon("0,-23 10,-2 0,12 -10,-2"), lit(colour))) + around(gem("#F3DFFF", -82, 11), 4),
        corners(scroll + piece(star(0, -2, 17, 9), GLEAM)) + wings + gem("#FF6A5A", -80, 14),
        corners(scroll + piece(star(0, 0, 17, 10, 8), WHITE) + piece(oval(0, -1, 4), "#FF8FB8"))
        + around(wings + gem("#8FE8FF", -80, 14), 2)
        + around(piece(spark(0, -82, 13, 0.22), WHITE), 2, 90),
    )
    return definition + stroke(band, INK, width + 5) + stroke(band, paint, width) + ornaments[rarity]


def digit(value):
    definition, paint = gradient((0.35, WHITE), (0.9, "#D8D8D8"))
    return picture(56, 76, definition, text(value, 28, 65, 70, INK, 6), text(value, 28, 63, 70, paint, 5))


def medal(colour, emblem):
    tails = mirrored(inked(polygon("10,30 48,20 66,84 42,76 28,94"), "#D8475C", edge=5))
    return (
        tails
        + toon(puff(0, -14, 68, bumps=14), colour, stroke(oval(0, -14, 52), mix(colour, INK, 0.35), 4), edge=5)
        + emblem
    )


def pictures():
    for name in ATTRIBUTES:
        yield f"icons/Attribute{name}", icon(96, attribute_badge(name))
        yield f"frames/Backdrop{name}", icon(160, attribute_backdrop(name))
    states = {
        "Buff": state("#F2863D", inked(ARROW, "#FFD27A", edge=6)),
        "Debuff": state("#5F74E8", place(inked(ARROW, "#B4C4FF", edge=6), turn=180)),
        "Paralysis": state("#C8A820", inked(BOLT, "#FFE94F", edge=6)),
        "Poison": state("#8A48C8", poison_bubbles()),
        "Depression": state("#4A6A9A", rain_cloud()),
    }
    for name, drawing in states.items():
        yield f"icons/Status{name}", icon(64, drawing)
    yield "icons/TagAttack", icon(
        40, toon(star(0, 0, 84, 58, 2), "#FF6A5A", shine("-8,-52 -36,-8", 16), depth=24, edge=14)
    )
    yield "icons/TagBuff", icon(
        40, toon(oval(0, 0, 66), "#6FD58A", shine("-8,-44 -32,-32 -44,-6", 16), depth=20, edge=14)
    )
    yield "icons/StarOn", icon(
        96, toon(star(0, 6, 88, 48), "#FFC94F", shine("-4,-52 -18,-18 -52,-12", 10), depth=14, edge=8)
    )
    yield "icons/StarOff", icon(96, inked(star(0, 6, 88, 48), NIGHT, edge=7, ink="#646CAC"))
    yield "icons/Cleared", icon(128, medal("#C6D2EC", line("-28,-12 -8,8^ 30,-36", "#38407A", 16)))
    yield "icons/Completed", icon(
        128, medal("#FFC94F", inked(polygon("-34,-32 -16,-16 0,-46 16,-16 34,-32 28,14 -28,14"), PAPER, edge=5))
    )
    yield "icons/TargetMark", icon(
        96, toon(symmetric("0,-34^ 64,-66^ 0,76^"), LAMP, shine("-42,-42 -10,30", 10), depth=18, edge=9)
    )
    yield "icons/Advantage", icon(64, toon(ARROW, "#FF8A4F", depth=14, edge=10), span=160)
    yield "icons/Disadvantage", icon(64, place(toon(ARROW, "#7FA8F5", depth=14, edge=10), turn=180), span=160)
    for rarity in range(7):
        yield f"frames/Rarity{rarity}", icon(192, rarity_frame(rarity), span=192)
    yield "frames/Back", icon(
        192, wash(box(-82, -82, 164, 164, 22), "#1D2141", RAISED), glow(0, 0, 80, "#8F9AE8", 0.45), span=192
    )
    for value in range(10):
        yield f"icons/Digit{value}", digit(value)
