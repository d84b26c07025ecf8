"""The picture that the narrator speaks over: the valley, standing up out of an open book."""

from draw import *
from landscape import *
from motifs import bell, crystal

WIDTH, HEIGHT = 750, 760
SKY = "M75,560V350a300,300 0 0 1 600,0V560Z"
PAGE = "M0,560C70,520 200,524 300,540L352,668C240,648 90,648 0,692Z"


def cut_out(outline, top, bottom, *inside):
    """A piece of card with its white edge, and its shadow on the piece behind."""
    shadow = blurred(place(fill(outline, NIGHT, 0.55), 5, -3), 5)
    return shadow + stroke(outline, "#F3E4C8", 4) + wash(outline, top, bottom) + clip(outline, *inside)


def book():
    leaves = [place(inked(PAGE, mix(PAPER, "#B08A70", i / 5), edge=0.8, ink="#7A5A50"), i * 2, i * 5) for i in (3, 2, 1)]
    rules = [line(f"{70 + i * 2},{634 + i * 11} 180,{614 + i * 11} {296 + i * 6},{620 + i * 11}", "#B09A88", 2.5) for i in (0, 1)]
    half = [
        inked("M0,600L316,560L368,696C240,684 110,684 34,716L0,720Z", "#7A3440", edge=3),
        *leaves,
        wash(PAGE, "#C8A888", (0.2, "#F0DEC0"), PAPER, across=True),
        *rules,
    ]
    marker = inked("M-12,690L-8,752L4,740L16,752L12,690Z", "#F2643D", edge=2)
    return place(mirrored(*half) + marker, 375, 0)


def sky():
    return [
        stroke(SKY, "#FFC66B", 8),
        wash(SKY, "#1E2258", (0.32, "#5A4890"), (0.56, "#D8789A"), (0.72, "#FFC080")),
        clip(
            SKY,
            stars(21, 70, 75, 50, 600, 220),
            glow(375, 390, 240, GLEAM),
            fill(oval(375, 392, 50), "#FFF3C8"),
            cloud(200, 236, 220, "#8A5A9A", "#FFB098"),
            cloud(470, 310, 170, "#B8709A", "#FFC8A0"),
        ),
    ]


def peak():
    outline = blob("380,540^ 420,420^ 470,372^ 500,384^ 566,262^ 590,262^ 640,350^ 664,336^ 684,380^ 684,540^")
    snow = fill(polygon("520,352 566,250 590,250 636,346 606,330 588,360 562,328 544,358"), "#F5F0FF")
    flank = fill(polygon("584,262 700,400 700,540 610,540 592,380"), "#3A4490", 0.35)
    return [place(great_lamp("#4A4478", 90), 578, 272, 0.5), cut_out(outline, "#A8B4EC", "#4A58A0", snow, flank)]


def mountain():
    outline = blob("66,540^ 66,380^ 120,318^ 160,330^ 214,296^ 280,380^ 320,404^ 372,540^")
    mouth = "M166,440V392a38,38 0 0 1 76,0V440Z"
    gallery = [
        fill(polygon("214,296 380,440 380,540 262,540 250,390"), NIGHT, 0.22),
        inked(mouth, "#24183A", glow(204, 420, 70, LAMP, 0.9), edge=6, ink="#8A5240"),
        place(bell(), 204, 390, 0.3),
        *(place(crystal(c), x, y, s, t) for c, x, y, s, t in (("#6FD8F0", 128, 392, 0.26, -16), ("#B88AF5", 276, 414, 0.22, 18))),
    ]
    return [place(great_lamp("#4A3868", 90), 126, 328, 0.42), cut_out(outline, "#8A6AA0", "#483868", *gallery)]


def village():
    ridge = "200,500 290,452 375,440 460,452 560,500"
    homes = [place(cottage("#C8987A", "#7A3A48"), x, y, s) for x, y, s in ((318, 474, 0.52), (436, 474, 0.48), (376, 462, 0.4))]
    return [cut_out(f"{curve(ridge)}V556L375,566L200,556Z", "#5A8A68", "#2F5A58"), *homes]


def wood():
    bank = "60,520 140,490 250,506 350,566"
    tree = round_tree("#2F6A58", "#58A068", "#3A2C40")
    trees = [place(tree, x, y, s) for x, y, s in ((236, 530, 0.72), (92, 528, 0.92), (168, 524, 0.8))]
    lamps = [glow(x, y, 20) + fill(oval(x, y, 4, 6), GLEAM) for x, y in ((62, 484), (124, 478), (196, 486), (258, 494))]
    return [
        *trees,
        *lamps,
        cut_out(f"{curve(bank)}L356,600C280,572 150,572 52,590Z", "#4A9A5C", "#245448"),
        place(great_lamp("#3A3458", 100), 150, 556, 0.46),
        *(place(toadstool(c), x, y, s) for c, x, y, s in (("#F2643D", 92, 572, 0.7), (LAMP, 240, 564, 0.5))),
    ]


def marsh():
    shore = "400,566 490,512 600,496 690,516"
    ripples = [brush(f"{x - 24},{y} {x},{y} {x + 24},{y}", "#FFE0B0", 3, 0.7) for x, y in ((500, 540), (580, 556), (470, 566), (640, 540))]
    reeds = [place(reed("#2A5A58", "#8A5A48"), x, 520, 0.5 + w * 0.3, w * 14 - 5) for x, _, w in dots(22, 8, 610, 0, 70, 0)]
    return [
        *reeds,
        cut_out(f"{curve(shore)}L698,590C600,572 470,572 394,600Z", "#58B0D0", "#24507A", *ripples),
        place(great_lamp("#3A3458", 100), 560, 540, 0.46),
    ]


def pictures():
    road = wash(blob("370,476^ 382,476^ 396,510 372,548 404,622^ 346,622^ 346,548 376,508"), "#FFE0A0", "#D8A870")
    yield "story/Book", picture(
        WIDTH, HEIGHT, book(), *sky(), *peak(), *mountain(), *village(), road, *wood(), *marsh(), motes(23, 16, 60, 380, 630, 220)
    )
