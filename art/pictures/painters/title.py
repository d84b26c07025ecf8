"""The logo, the title picture and the application's icon."""

from cast.heroes import AT_EASE, boldo, luka, neri
from draw import *
from framing import haloed
from landscape import *
from motifs import MOON, flame, lantern, shine, sparkles

# Pen strokes on a baseline of 0, each with its widths. The o is left to a lamp.
BOWL = ("58,-70 34,-84 8,-62 4,-22 26,-4 58,-26", 7, 23, 7)
STEM = ("62,-82 60,-30 64,-8 78,-8", 18, 20, 7)
LETTERS = (
    (0, (("92,-128 96,-152 62,-170 20,-150 22,-106 70,-72 90,-28 52,8 6,0 -8,-32 12,-46", 9, 15, 34, 17, 8),)),
    (226, (("6,-80 6,-4", 19, 21), ("8,-48 26,-78 44,-82 52,-70", 6, 10, 18))),
    (296, (("0,-80 14,-40 32,-4", 21, 15), ("32,-4 56,-46 62,-82", 11, 8, 16))),
    (378, (BOWL, STEM)),
    (474, (("4,-80 4,-4", 19, 21), ("6,-52 32,-82 56,-68 58,-22 62,-6 74,-8", 6, 21, 19, 7))),
    (570, (("6,-122 4,-40 12,-8 38,-12", 14, 22, 7), ("-16,-78 10,-80 36,-84", 8, 12, 7))),
    (622, (BOWL, STEM)),
)


def logo(subtitle):
    word = "".join(place(fill("".join(tube(*pen) for pen in pens), WHITE), x) for x, pens in LETTERS)

    def outline(colour, width):
        return "".join(place(stroke("".join(tube(*pen) for pen in pens), colour, width), x) for x, pens in LETTERS)

    flourish = tube("70,34 200,20 400,34 600,22 690,30", 1, 7, 1)
    lamp = (
        stroke(oval(160, -104, 9), INK, 13)
        + stroke(oval(160, -104, 9), LAMP, 5)
        + inked(oval(160, -44, 46), LAMP, edge=6)
        + inked(oval(160, -44, 31), "#7A3440", glow(160, -36, 44, "#FF9A4A", 1), edge=2)
        + place(flame(GLEAM, WHITE, WHITE, 0), 160, -46, 0.36)
        + shine("123,-44 132,-70 156,-82", 6)
        + inked(box(144, -98, 32, 12, 5), GLEAM)
    )
    return picture(
        680,
        340,
        place(outline("#7A3440", 15), 0, 7),
        outline(INK, 12),
        f'<mask id="word">{word}</mask><g mask="url(#word)">',
        wash(box(-30, -180, 760, 200), (0.2, "#FFFDF0"), (0.6, GLEAM), (0.95, "#FFA238")),
        "</g>",
        glow(160, -44, 120, LAMP, 0.6),
        lamp,
        inked(flourish, LAMP),
        place(inked(MOON, GLEAM, edge=8), 664, -142, 0.36),
        sparkles(GLEAM, (250, -134, 13), (440, -128, 9), (500, -150, 15), (700, -166, 8)),
        subtitle,
        view=(-44, -230, 790),
    )


def sky():
    wing = "0,0^ 70,-110^ 210,-150^ 230,-50^ 130,20^ 170,110^ 80,130^ 0,30^"
    moth = mirrored(
        line(wing, "#C8C8FF", 1.2, 0.22),
        *(fill(oval(*map(float, p.rstrip("^").split(",")), 2.6), GLEAM, 0.8) for p in wing.split()),
    )
    rays = "".join(
        place(wash(polygon("0,0 -50,-760 50,-760"), (0, GLEAM, 0), (1, GLEAM, 0.2)), 550, 900, turn=a)
        for a in range(-75, 76, 25)
    )
    clouds = (
        (150, 700, 420),
        (930, 650, 460),
        (330, 800, 260),
        (790, 790, 300),
        (640, 720, 150),
        (40, 840, 280),
        (1060, 830, 260),
    )
    return [
        wash(
            box(0, 0, 1100, 990),
            "#12143A",
            (0.3, "#262A6A"),
            (0.55, "#5A4496"),
            (0.72, "#C8648E"),
            (0.86, "#FF9E6A"),
            (1, "#FFDC9A"),
        ),
        stars(1, 220, 0, 0, 1100, 600),
        place(moth, 560, 330, 0.8, -8),
        rays,
        glow(550, 890, 420, GLEAM, 0.85),
        fill(oval(550, 896, 92), "#FFF6D8"),
        *(cloud(x, y, w, mix("#6A4898", "#E8808A", (y - 640) / 220), "#FFC498", 0.92) for x, y, w in clouds),
    ]


def valley():
    peaks = "-10,800^ 90,742^ 190,812^ 270,778^ 420,884 550,912 680,880 770,800^ 830,742^ 930,812^ 1010,760^ 1110,820^"
    hills = "-10,880 160,872 380,930 550,950 760,918 940,868 1110,880"
    woods = (
        "-10,950 150,944 330,990 440,1040 400,1110 290,1180 200,1400",
        "860,1400 820,1190 700,1110 640,1040 800,976 960,950 1110,960",
    )
    river = blob(
        "540,948^ 566,948^ 596,976 540,1010 640,1070 820,1180 860,1400^ 200,1400^ 330,1190 500,1080 470,1012 560,974"
    )
    homes = (
        (250, 1030, 0.5),
        (320, 1046, 0.6),
        (392, 1050, 0.44),
        (730, 1044, 0.5),
        (806, 1030, 0.62),
        (880, 1040, 0.46),
        (140, 1040, 0.6),
        (980, 1030, 0.56),
    )
    return [
        land(peaks, "#9A5E9E", "#E8948E", 980),
        fill(
            polygon("830,742 862,765 842,766 832,782 818,764 804,767")
            + polygon("90,742 122,764 98,762 86,778 76,762 58,761"),
            "#FFD8D0",
        ),
        place(great_lamp("#7A4A8E", 130), 830, 752, 0.36),
        grove(2, hills, 1, 0.2, fir("#7A5096")),
        land(hills, "#7A5096", "#54428A", 1400),
        place(great_lamp("#54407E"), 336, 950, 0.54),
        wash(river, "#FFF0C0", (0.4, "#FFB088"), "#8A62A8"),
        glow(550, 980, 460, "#FFB898", 0.35, 60),
        *(
            grove(3, edge, 2, 0.42, fir("#443A7E"), round_tree("#443A7E", "#5E488C", "#443A7E"))
            + land(edge, "#443A7E", "#2C2C62", 1400)
            for edge in woods
        ),
        *(place(cottage("#6A5488", "#282458"), *home) for home in homes),
        motes(4, 26, 100, 980, 900, 120),
    ]


def foreground():
    knoll = "-10,1160 200,1210 550,1190 900,1210 1110,1150"
    bough = [
        fill(
            tube("20,1300 60,900 30,500 70,100 40,-20", 170, 96, 110) + tube("50,720 150,640 240,628", 40, 7), "#191836"
        ),
        *(
            fill(puff(x, y, rx, ry, 13, x), c)
            for x, y, rx, ry, c in (
                (120, 130, 210, 90, "#222650"),
                (10, 380, 110, 90, "#222650"),
                (130, 40, 280, 100, "#15162F"),
                (-10, 260, 140, 120, "#15162F"),
            )
        ),
    ]
    party = [(boldo, 770, 1270, 0.48), (neri, 330, 1276, 0.47), (luka, 570, 1316, 0.5)]
    return [
        place(bough),
        place(bough, 1100, -30, flip=True),
        land(knoll, "#35506A", "#12142B", 1700),
        line(knoll, "#E8A878", 3, 0.7),
        *(place(tuft("#35506A"), p.real, p.imag + 8, 0.7) for p in along(knoll)[::2]),
        hanging_lantern(226, 630, 716, 0.44),
        hanging_lantern(884, 600, 672, 0.36),
        glow(540, 1280, 380, LAMP, 0.42, 110),
        *(
            fill(oval(x, y - 2, 90, 15), NIGHT, 0.5)
            + place(haloed(hero("Normal", AT_EASE), 2.4, "#FFD08A"), x, y - 466 * s, s)
            for hero, x, y, s in party
        ),
        glow(436, 998, 120, LAMP, 0.55),
        *(
            place(toadstool(c), x, y, s)
            for x, y, s, c in ((420, 1318, 0.9, "#F2643D"), (452, 1328, 0.55, LAMP), (724, 1312, 0.8, "#F2643D"))
        ),
        *(place(tuft("#1C2644"), x, y, 1 + w) for x, y, w in dots(5, 30, 0, 1390, 1100, 300)),
        *(
            place(reed("#0D0F22", "#0D0F22"), x, 1720, 1.6 + w * 1.4, w * 20 - 10)
            for x, _, w in dots(6, 8, 0, 0, 220, 0) + dots(7, 8, 880, 0, 220, 0)
        ),
        motes(8, 30, 60, 1310, 980, 330),
    ]


def emblem():
    return (
        stroke(oval(0, 0, 88), LAMP, 2.5)
        + stroke(oval(0, 0, 80), LAMP, 2.5, 0.7, "0 9.3")
        + around(fill(spark(0, -88, 10, 0.2), GLEAM), 4)
        + place(lantern(110), 0, 4, 0.86)
    )


def app_icon():
    return picture(
        512,
        512,
        clip(
            box(-330, -330, 560, 560, 120),
            wash(box(-330, -330, 560, 560), "#262A6A", "#A8588E", "#FFB070"),
            stars(9, 30, -330, -330, 560, 220),
            haloed(luka("Normal", AT_EASE), 3),
        ),
        view=(-330, -330, 560),
    )


def pictures():
    yield "title/Logo", logo(text("ソルヴァンタ", 356, 92, 40, PAPER, 5, weight=800, spacing=22))
    yield "title/LogoEnglish", logo(text("THE VALLEY OF LAMPS", 356, 86, 29, PAPER, 5, weight=800, spacing=8))
    yield "title/Backdrop", picture(1100, 1700, place(sky() + valley(), 0, -90), *foreground())
    yield "title/Emblem", icon(320, emblem())
    yield "title/AppIcon", app_icon()
