"""Those who appear only in the story."""

from cast.body import *
from cast.face import *
from cast.wardrobe import *
from motifs import MOON, shine, sparkles


def master():
    wrinkles = place(
        mirrored(
            brush("30,70 36,82 32,94", "#C98A70", 3),
            brush("82,28 90,26 98,22", "#C98A70", 3),
            brush("82,38 90,40 98,44", "#C98A70", 3),
        ),
        TURN,
    )
    look = Look("#F8D4B4", "#C8862A", "#B8B4C4", "half", "smirk", 0.78, 9, marks=wrinkles)
    white, coat = "#F0EEF5", "#D89038"

    def patch(x, y, colour):
        return place(
            inked(box(-19, -17, 38, 34, 3), colour, stroke(box(-14, -12, 28, 24), PAPER, 2, dashes="4 5"), edge=1.6),
            x,
            y,
            turn=x / 4,
        )

    pipe = (
        toon(tube("-140,160 -186,140 -214,120", 8, 11), LEATHER, depth=3)
        + toon(box(-240, 78, 40, 50, 14), WOOD, fill(box(-240, 78, 40, 10), BRASS), depth=7)
        + fill(tube("-220,62 -240,14 -208,-36 -236,-96", 5, 22, 3), WHITE, 0.55)
    )
    return (
        inked(tube("-86,-200 90,-156", 9), BRASS)
        + stud(-90, -201, 13, "#E0483A")
        + toon(
            oval(0, -166, 62, 54),
            white,
            folds(white, "-36,-190 -14,-166 -20,-130", "10,-208 32,-176 24,-134"),
            depth=12,
        )
        + dressed(
            coat,
            buttons(200, 232),
            patch(-58, 330, "#6470B8"),
            patch(68, 296, "#A8452F"),
            line("-140,392 0,412 140,392", GLEAM, 24),
            hem=416,
            girth=1.12,
        )
        + arm(RAISED_ARM, coat, GLEAM, fist(look.skin), pipe)
        + arm("56,146 122,196 102,236", coat, GLEAM, fist(look.skin))
        + muffler("#6A5A98")
        + head(look, "Normal", PARTED, hair(PARTED, white, False))
    )


def sun():
    look = Look("#FFD36A", "#E0702A", "#B8602A", "half", "wobble")
    ray = toon(blob("-34,-150^ -30,-196 -4,-222 6,-254^ 30,-212 34,-150^"), "#FF9A4A", depth=9)
    features = [
        place(mirrored(glow(78, 70, 40, "#FF7A5A", 0.9, 26), brush("32,70 54,78 76,68", "#C8783A", 5)), 6),
        eye(look, "half", -1, 0),
        eye(look, "half", 1, 0),
        brows(look, EXPRESSIONS["Damaged"]),
        place(mouth("wobble"), 10, 88),
        SWEAT,
    ]
    return place(
        [
            glow(0, 0, 310, LAMP, 0.9),
            place(around(ray, 10, 18), scale=0.86),
            around(ray, 10),
            toon(oval(0, 0, 172), look.skin, shine("-60,-140 -112,-102 -140,-44", 16, 0.6), depth=20, shade="#FFAE4A"),
            place(features, -10, -34, 1.2),
            toon(puff(-110, 190, 110, 44, 9), "#F5C8D0", depth=14),
            toon(puff(100, 206, 124, 46, 9), "#FBE0DC", depth=14),
        ],
        0,
        50,
    )


def night_moth():
    def wing(points, *inside):
        return toon(
            blob(points),
            "#34388A",
            wash(box(0, -260, 320, 700), "#232660", "#5A4AA8", across=True),
            stroke(blob(points), "#B8A8F0", 20),
            *inside,
            depth=0,
        )

    look = Look(iris="#F5C85A", lids="half", lashes=True)
    upper = wing(
        "30,90^ 90,-80 200,-180 296,-186^ 304,-50 262,90 170,160",
        place(inked(MOON, GLEAM, edge=0), 226, -50, 0.56),
        sparkles(GLEAM, (170, -100, 10), (262, -136, 9), (214, 60, 13), (160, 20, 7)),
    )
    lower = wing(
        "30,140^ 160,150 250,220 244,320 206,372^ 212,440^ 160,384 70,320",
        sparkles(GLEAM, (176, 250, 20), (120, 280, 8), (190, 320, 8)),
    )
    antenna = inked(
        tube("30,-70 48,-160 100,-216 150,-220", 6, 32, 2), GLEAM, line("30,-70 48,-160 100,-216 150,-220", BRASS, 3)
    )
    return (
        mirrored(lower, upper, antenna)
        + toon(
            symmetric("0,120 70,190 60,320 0,410^"),
            "#5A54A8",
            *(line(f"-80,{y} 0,{y + 18} 80,{y}", "#C8C0F0", 9) for y in (250, 296, 340)),
            depth=16,
        )
        + toon(
            puff(0, 130, 126, 76, 13),
            "#FAF6FF",
            folds("#D8D4F0", "-60,150 -54,176 -40,196", "60,150 54,176 40,196", "0,160 0,184 0,204"),
            depth=16,
        )
        + toon(
            oval(0, 10, 112, 98),
            "#7A72C8",
            mirrored(glow(72, 62, 30, "#F0A0D0", 0.7, 18)),
            place(fill(MOON, GLEAM), 0, -42, 0.3, -45),
            depth=12,
        )
        + place(eye(look, "half", -1, 0) + eye(look, "half", 1, 0) + place(mouth("smile"), TURN, 78, 0.8), -TURN, -4)
    )


# The drawing, and the size at full length.
PEOPLE = {"Npc01": (master, 0.88), "Npc02": (sun, 1), "Npc03": (night_moth, 1)}
