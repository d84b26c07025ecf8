"""Parts of landscapes. Props stand on the origin; whatever is scattered takes a seed, so that a bake repeats."""

from random import Random

from draw import *
from motifs import lantern


def land(points, top, bottom, floor):
    """Everything from a skyline down to the floor."""
    words = points.split()
    left, right = words[0].split(",")[0], words[-1].split(",")[0]
    return wash(f"{curve(points)}L{right},{floor}L{left},{floor}Z", top, bottom)


def dots(seed, count, left, top, width, height):
    """Spots as (x, y, a weight from 0 to 1)."""
    random = Random(seed)
    return [(left + random.random() * width, top + random.random() * height, random.random()) for _ in range(count)]


def stars(seed, count, *area):
    return "".join(
        fill(spark(x, y, 4 + 50 * (w - 0.88)) if w > 0.88 else oval(x, y, 0.7 + w * 1.3), "#FFF6DC", 0.35 + w * 0.6)
        for x, y, w in dots(seed, count, *area)
    )


def motes(seed, count, *area, colour=LAMP):
    return "".join(
        glow(x, y, 6 + 12 * w, colour, 0.8) + fill(oval(x, y, 1 + 1.6 * w), lit(colour, 0.8))
        for x, y, w in dots(seed, count, *area)
    )


def cloud(x, y, width, top, underside, opacity=1):
    outline = blob("-100,8^ -76,-2 -58,-4^ -42,-18 -20,-18^ 0,-30 26,-18^ 48,-16 60,-4^ 84,0 110,8^ 30,13 -40,12")
    return place(wash(outline, (0.25, top), (1, underside)), x, y, width / 200, opacity=opacity)


def fir(colour, snow=None):
    tiers = [
        blob(
            f"0,{y}^ {w * .45},{y + 26} {w},{y + 44}^ {w * .4},{y + 43}^ 0,{y + 49}^ {-w * .4},{y + 43}^ {-w},{y + 44}^ {-w * .45},{y + 26}"
        )
        for y, w in ((-54, 34), (-78, 26), (-102, 18))
    ]
    return fill(box(-3, -10, 6, 14), colour) + "".join(
        fill(tier, colour) + (clip(tier, place(fill(tier, snow), -5, -8)) if snow else "") for tier in tiers
    )


def round_tree(colour, light, trunk):
    crown = puff(0, -84, 52, 42, 10)
    return (
        fill(tube("0,2 -2,-30 2,-70", 16, 9, 8) + tube("0,-36 14,-50 24,-66", 6, 4), trunk)
        + fill(crown, colour)
        + clip(crown, fill(puff(-14, -104, 44, 28, 9, 15), light), fill(puff(26, -76, 16, 9, 6), light, 0.5))
    )


def grove(seed, skyline, every, size, *trees):
    """Trees along a skyline."""
    random = Random(seed)
    return "".join(
        place(
            random.choice(trees),
            p.real + random.uniform(-6, 6),
            p.imag + size * random.uniform(6, 22),
            size * random.uniform(0.7, 1.2),
        )
        for p in along(skyline, 24)[::every]
    )


def cottage(wall, roof):
    return (
        fill(box(18, -84, 12, 30), roof)
        + fill(polygon("-36,0 -34,-44 0,-70 34,-44 36,0"), wall)
        + fill(blob("-50,-34^ -24,-58 0,-88^ 24,-58 50,-34^ 38,-32^ 0,-66^ -38,-32^"), roof)
        + glow(0, -22, 56, LAMP, 0.5)
        + fill(box(-25, -30, 17, 17, 3) + oval(0, -48, 6), GLEAM)
        + stroke("M-16.5,-30v17M-25,-21.5h17", wall, 1.6)
        + fill("M6,0V-22a9,9 0 0 1 18,0V0Z", LAMP)
    )


def great_lamp(stone, halo=150):
    return (
        fill(symmetric("0,-150^ 17,-150^ 20,-70 34,0^ 0,0^"), stone)
        + fill(polygon("4,-150 17,-150 20,-70 34,0 10,0"), NIGHT, 0.25)
        + fill(box(-4, -110, 8, 15, 4) + box(-4, -64, 8, 15, 4), LAMP)
        + glow(0, -178, halo, LAMP, 0.9)
        + fill(polygon("-22,-200 22,-200 17,-156 -17,-156"), "#FFF0C0")
        + stroke("M-22,-200L-17,-156M22,-200L17,-156M-8,-200L-6,-156M8,-200L6,-156", stone, 2.4)
        + fill(box(-28, -158, 56, 9, 3) + symmetric("0,-234^ 10,-214 34,-198^ 0,-198^"), stone)
    )


def hanging_lantern(x, top, y, size, cord=INK):
    return line(f"{x},{top} {x},{y - 70 * size}", cord, 2) + place(lantern(220), x, y, size)


def tuft(colour):
    return fill(
        "".join(
            tube(f"{x * .3},0 {x * .55},{-h * .6} {x},{-h}", 5, 0.5)
            for x, h in ((-20, 24), (-8, 38), (6, 44), (18, 30))
        ),
        colour,
    )


def reed(colour, head):
    return fill(
        tube("0,0 2,-70 10,-150", 4, 1.5)
        + tube("0,0 -10,-60 -36,-104", 3, 7, 0.5)
        + tube("2,0 16,-44 40,-72", 3, 6, 0.5),
        colour,
    ) + fill(tube("5,-102 8,-132", 10), head)


def toadstool(colour):
    return (
        glow(0, -20, 50, colour, 0.6)
        + fill(tube("0,0 1,-20", 11, 8), GLEAM)
        + clip(
            symmetric("0,-42 18,-34 26,-18^ 0,-15"),
            fill(box(-30, -44, 60, 32), colour),
            fill(oval(-9, -31, 5) + oval(10, -26, 4) + oval(6, -39, 3), PAPER),
        )
    )
