"""The pictures of the quest areas, and the headings of the gacha and the shop. Names go on the left, which stays calm."""

from draw import *
from landscape import *
from motifs import bell, crystal, lantern, sparkles
from painters.items import ITEMS

WIDTH, HEIGHT = 686, 280
FRAME = box(0, 0, WIDTH, HEIGHT)


def wood():
    far, near = "-10,176 150,160 340,180 520,158 700,172", "-10,222 160,206 380,216 700,200"
    canopy = "".join(
        fill(puff(x, y, 86, 40, 11, x), colour)
        for colour, y in (("#24584E", 14), ("#173A40", -10))
        for x in range(20, 720, 128)
    )
    return [
        wash(FRAME, "#2F4A78", (0.4, "#C8806A"), (0.62, "#FFD08A")),
        glow(430, 150, 220, GLEAM),
        grove(1, far, 4, 0.8, round_tree("#7A8A78", "#98A07C", "#7A8078")),
        land(far, "#6A8868", "#3A6858", 280),
        grove(2, "-10,214 120,204 290,204", 12, 1.3, round_tree("#2F6A58", "#4A8A5C", "#34484A")),
        land(near, "#3F8050", "#1C4440", 280),
        wash(blob("428,212^ 452,212^ 440,236 490,284^ 330,284^ 400,236"), "#F0C888", "#9A7A58"),
        fill(tube("628,290 612,170 626,60 610,-10", 84, 50, 56) + tube("616,110 550,56 430,38", 30, 7), "#33283E"),
        brush("594,250 590,170 600,110", "#B8784A", 6, 0.8),
        fill(tube("30,290 44,150 26,0", 60, 36, 42), "#22263A"),
        canopy,
        hanging_lantern(524, 50, 112, 0.42),
        hanging_lantern(446, 40, 82, 0.28),
        hanging_lantern(340, 40, 72, 0.2),
        *(
            place(toadstool(c), x, y, s)
            for x, y, s, c in ((560, 270, 1.2, "#F2643D"), (524, 274, 0.7, LAMP), (286, 256, 0.6, "#F2643D"))
        ),
        *(place(tuft("#173A38"), x, 286, 0.6 + w * 0.6) for x, _, w in dots(3, 16, 0, 0, 686, 0)),
        motes(4, 20, 200, 70, 460, 170),
    ]


def marsh():
    ripples = "".join(
        brush(f"{x - 12 - 34 * w},{y} {x},{y} {x + 12 + 34 * w},{y}", "#FFE0B0", 3, 0.6)
        for x, y, w in dots(5, 22, 300, 166, 120, 100)
    )
    planks = "".join(
        fill(
            polygon(
                f"{560 - t * 120 - 16 - t * 44},{196 + t * 90} {560 - t * 120 + 16 + t * 44},{196 + t * 90} "
                f"{550 - t * 120 + 20 + t * 44},{202 + t * 94} {550 - t * 120 - 20 - t * 44},{202 + t * 94}"
            ),
            mix("#C08A5A", "#5A4048", t),
        )
        for t in (0, 0.1, 0.21, 0.33, 0.46, 0.6, 0.75, 0.9)
    )
    return [
        wash(box(0, 0, WIDTH, 160), "#2A3C7A", "#9A6AA0", "#FFBC88"),
        glow(360, 152, 170, GLEAM),
        fill(oval(360, 156, 32), "#FFF3C8"),
        cloud(190, 70, 220, "#6A5A9A", "#E89A98", 0.8),
        cloud(500, 46, 170, "#5A5498", "#D88A98", 0.8),
        land("-10,132 100,122 220,146 330,157 450,148 580,128 700,138", "#5A5A94", "#6A6AA0", 162),
        wash(box(0, 158, WIDTH, 124), "#D89A98", (0.35, "#3F7A9A"), "#1A3A60"),
        ripples,
        grove(6, "-10,166 120,164 260,162", 2, 0.26, reed("#34507A", "#34507A")),
        glow(566, 226, 60, LAMP, 0.6),
        planks,
        stroke("M540,200L550,130M592,200L582,130M544,176L586,150M588,176L546,150", "#33283E", 5),
        fill(box(534, 124, 64, 8, 3), "#33283E"),
        place(lantern(260), 566, 88, 0.58),
        *(
            place(fill("M0,0L22,-4A24,8 0 1 0 23,3Z", "#4A9A78"), x, y, 0.6 + w * 0.6)
            for x, y, w in dots(7, 7, 130, 210, 240, 60)
        ),
        *(
            place(reed("#16304A", "#5A3A3A"), x, 292, 0.8 + w * 0.6, w * 16 - 8)
            for x, _, w in dots(8, 9, -10, 0, 130, 0) + dots(9, 8, 610, 0, 80, 0)
        ),
        motes(10, 14, 200, 120, 460, 130, colour="#C8FF9A"),
    ]


def mine():
    def gallery(size, rock, timber):
        hole = "M-900,-600H900V600H-900ZM-190,110L-204,20L-176,-60L-110,-112L-60,-104L-40,-76L-22,-120L70,-122L92,-88L110,-108L180,-56L206,30L190,110Z"
        props = stroke("M-150,112L-138,-76M150,112L138,-76M-166,-76H166M-140,-30L-96,-76M140,-30L96,-76", timber, 15)
        return place(f'<path d="{hole}" fill-rule="evenodd" fill="{rock}"/>' + props, 430, 146, size)

    def cluster(x, y, size, colour):
        return glow(x, y - 20, 110 * size, colour) + place(
            [
                place(crystal(colour), -34, 0, 0.6, -28),
                place(crystal(colour), 34, 2, 0.7, 24),
                place(crystal(colour), 0, -20),
            ],
            x,
            y,
            size * 0.7,
        )

    grotto = clip(
        blob("-20,40 40,14 130,22 176,90 168,200 186,290^ -20,290^"),
        wash(FRAME, "#2C3270", (0.66, "#3F6AA8"), (0.67, "#2A4A88"), "#1C2A58"),
        glow(96, 180, 130, "#6FD8F0", 0.55),
        *(place(crystal("#5A9AE0"), x, y, s, t, 0.8) for x, y, s, t in ((74, 172, 0.3, -14), (122, 174, 0.24, 16), (98, 160, 0.46, 0))),
        *(brush(f"{x - 20},{y} {x},{y} {x + 20},{y}", "#9AE0FF", 2.5, 0.5) for x, y, _ in dots(21, 7, 40, 198, 110, 50)),
        *(fill(polygon(f"{x - 14},0 {x + 14},0 {x},{60 + 70 * w}"), "#24224A") for x, _, w in dots(20, 11, -10, 0, 190, 0)),
    )
    sleepers = "".join(
        line(f"{430 - 14 - t * 84},{172 + t * 108} {430 + 14 + t * 84},{172 + t * 108}", "#6A4A48", 2 + t * 8)
        for t in (0.05, 0.14, 0.26, 0.42, 0.64, 0.92)
    )
    return [
        fill(FRAME, "#FFC880"),
        glow(430, 150, 60, WHITE),
        gallery(0.26, "#C07A68", "#A05A48"),
        gallery(0.48, "#7A4E70", "#8A5240"),
        gallery(0.78, "#483868", "#6A4038"),
        gallery(1.2, "#24224A", "#4A3034"),
        grotto,
        sleepers,
        stroke("M422,172L366,284M438,172L494,284", "#D8C8C0", 3.5),
        glow(430, 160, 170, LAMP, 0.4),
        *(
            line(f"{x},{top} {x},{y}", INK, 2) + place(bell(), x, y, s, t)
            for x, top, y, s, t in ((500, 60, 104, 0.4, 6), (352, 60, 92, 0.28, -6), (548, 60, 82, 0.2, 0))
        ),
        cluster(626, 256, 1.1, "#6FD8F0"),
        cluster(236, 266, 0.7, "#B88AF5"),
        motes(11, 12, 220, 60, 440, 190, colour="#9AE0FF"),
    ]


def beacon():
    slope = "-10,250 180,232 360,214 470,186 560,184 700,226"
    peaks = "-10,170^ 70,104^ 130,150^ 220,76^ 310,160^ 370,120^ 470,190^ 620,96^ 700,150^"
    aurora = blurred(brush("60,80 200,34 360,60 520,14 680,40", "#6FF0C8", 40, 0.5), 12)
    return [
        wash(FRAME, "#1A2058", "#4A58A8", (0.75, "#F0B0B0")),
        aurora,
        stars(12, 50, 0, 0, 686, 110),
        land(peaks, "#C8D0F5", "#5A68B0", 260),
        fill(
            polygon("220,76 310,160 250,230 232,140")
            + polygon("70,104 130,150 90,220 80,150")
            + polygon("620,96 700,150 700,230 634,160"),
            "#3A4490",
            0.4,
        ),
        grove(13, "-10,232 180,216 380,206", 2, 0.42, fir("#465498")),
        wash(polygon("520,104 130,44 130,138"), (0, GLEAM, 0), (1, GLEAM, 0.6), across=True),
        land(slope, "#F5F0FF", "#7A88CC", 280),
        # Whole, roof and all, within the middle 150 that even a quest's row shows of this picture.
        place(great_lamp("#4A4478"), 520, 204, 0.56),
        *(fill(box(502 - i * 15, 202 + i * 12, 32 + i * 5, 7, 3), "#6A6AA8") for i in range(6)),
        *(
            place(fir("#1E3458", "#E0E8FF"), x, y, s)
            for x, y, s in ((610, 246, 0.9), (660, 290, 1.5), (24, 296, 1.4), (84, 290, 0.9), (330, 250, 0.55))
        ),
        *(fill(oval(x, y, 1 + w * 2), WHITE, 0.8) for x, y, w in dots(14, 70, 0, 0, 686, 280)),
    ]


def village():
    far, near = "-10,160 130,136 300,170 480,150 700,120", "-10,236 200,226 420,232 700,218"
    string = "250,130 360,160 470,150 560,112"
    return [
        wash(FRAME, "#30307A", (0.32, "#B8689A"), (0.6, "#FFC080")),
        stars(15, 26, 0, 0, 686, 70),
        glow(300, 164, 170, GLEAM),
        fill(oval(300, 168, 34), "#FFF3C8"),
        cloud(150, 84, 200, "#8A5A9A", "#FFB098"),
        cloud(470, 60, 160, "#7A5498", "#F09A98"),
        land(far, "#8A5E9A", "#5A4888", 280),
        place(great_lamp("#5A4480"), 650, 136, 0.42),
        grove(
            16, "-10,208 200,204 420,206 700,190", 4, 0.5, round_tree("#443E7C", "#5A4C88", "#443E7C"), fir("#443E7C")
        ),
        *(place(cottage("#8A6A88", "#3A3068"), x, 228, s) for x, s in ((250, 0.7), (340, 0.6), (420, 0.8))),
        land(near, "#3F5A68", "#1E2A48", 280),
        line("250,230 250,126", "#2A2448", 4),
        line(string, "#2A2448", 1.5),
        *(glow(p.real, p.imag + 6, 16) + fill(oval(p.real, p.imag + 6, 4, 5), GLEAM) for p in along(string)[3::5]),
        place(round_tree("#24384E", "#34585A", "#22263A"), 668, 262, 1.4),
        glow(556, 262, 110, LAMP, 0.5, 26),
        place(cottage("#C8987A", "#7A3A48"), 556, 256, 1.75),
        stroke("".join(f"M{x},278v-30" for x in range(10, 220, 26)) + "M0,258H216", "#1A1E3A", 6),
        motes(17, 12, 200, 170, 460, 100),
    ]


def heading(*drawings):
    """A picture that melts into the menu's backdrop at its bottom."""
    return picture(
        750,
        560,
        f'<mask id="melt">{wash(box(0, 0, 750, 560), (.72, WHITE), (1, "#000000"))}</mask><g mask="url(#melt)">',
        *drawings,
        "</g>",
    )


def gacha():
    """A heading with more sky above it and more floor below, which only a tall screen shows: filling a tall frame
    then costs it no more than a sliver of its sides, where the fan of cards lies."""
    above, below = 160, 160
    height = above + 560 + below
    rays = around(fill(polygon("0,0 -36,-520 36,-520"), GLEAM, 0.07), 14)
    fan = [place(ITEMS["SpellCard"](), *polar(375, 330, 236, a), 0.56, a - 10) for a in (-76, -48, 48, 76)]
    sky = (0, "#17144A"), (above / height, "#1E1A50"), ((above + 560) / height, "#5A3888"), (1, "#6A4094")
    melt = (above + 403) / height, WHITE
    return picture(
        750,
        height,
        f'<mask id="melt">{wash(box(0, 0, 750, height), melt, ((above + 560) / height, "#000000"))}</mask>',
        '<g mask="url(#melt)">',
        wash(box(0, 0, 750, height), *sky),
        stars(23, 30, 0, 0, 750, above),
        place(
            [
                stars(18, 90, 0, 0, 750, 480),
                place(rays, 375, 260),
                stroke(oval(375, 260, 170), GLEAM, 2, 0.5),
                stroke(oval(375, 260, 186), GLEAM, 4, 0.5, "0 16"),
                *fan,
                place(lantern(220), 375, 260, 1.7),
                motes(19, 26, 40, 40, 670, 420),
                sparkles(GLEAM, (250, 130, 20), (510, 390, 16)),
            ],
            0,
            above,
        ),
        "</g>",
    )


def shop():
    def shelf(y, names):
        return "".join(place(ITEMS[name](), 135 + i * 120, y - 46, 0.54) for i, name in enumerate(names)) + toon(
            box(50, y, 650, 18, 5), "#A8744A", depth=5
        )

    awning = "".join(
        toon(f"M{x},-10h75v96a37.5,30 0 0 1 -75,0Z", PAPER if x % 150 else "#D8504A", depth=9)
        for x in range(0, 750, 75)
    )
    return heading(
        wash(box(0, 0, 750, 560), "#3A2848", "#5A3A48"),
        stroke("".join(f"M{x},0V560" for x in range(30, 750, 86)), INK, 3, 0.4),
        glow(375, 270, 380, LAMP, 0.45),
        shelf(256, ("StarSand", "LampOil", "MusicBox", "DawnFeather", "Dewdrop")),
        shelf(404, ("CharmHp", "BellOre", "LampStone", "SpellCard", "CharmMp")),
        hanging_lantern(44, 90, 176, 0.52),
        hanging_lantern(706, 90, 176, 0.52),
        awning,
    )


def pictures():
    for area in (wood, marsh, mine, beacon, village):
        yield f"areas/{area.__name__.title()}", picture(WIDTH, HEIGHT, *area())
    yield "backdrops/Gacha", gacha()
    yield "backdrops/Shop", shop()
