"""The pictures that shaders read as data: the sheet of particle shapes and the cloud bands of the skies."""

import math
import random

# In the sheet, red is how much of the particle's colour shows, green how much white, and blue how much is covered.
TINT, WHITE, PALE, SHADE, INK = "#F0F", "#0FF", "#8080FF", "#B000FF", "#4800FF"
COLUMNS, CELL = 8, 192


def path(d, fill=TINT, line=None, width=2.5):
    stroke = f' stroke="{line}" stroke-width="{width}"' if line else ""
    return f'<path d="{d}" fill="{fill}"{stroke}/>'


def stroke(d, line, width):
    return path(d, "none", line, width)


def disc(x, y, radius, fill=TINT):
    return f'<circle cx="{x}" cy="{y}" r="{radius}" fill="{fill}"/>'


def ring(radius, line, width, dashes="none"):
    return f'<circle r="{radius}" fill="none" stroke="{line}" stroke-width="{width}" stroke-dasharray="{dashes}"/>'


def around(count, shape):
    return "".join(f'<g transform="rotate({360 * i / count})">{shape}</g>' for i in range(count))


def star(points, radii):
    turns = [math.pi * i / points for i in range(2 * points)]
    corners = [(radii[i % len(radii)], turn) for i, turn in enumerate(turns)]
    return "M" + "L".join(f"{r * math.sin(turn):.1f} {-r * math.cos(turn):.1f}" for r, turn in corners) + "Z"


def lumps(circles):
    """A cloud of circles: outlined, shaded below and lit above."""
    layers = [(2.5, 0, INK), (0, 0, SHADE), (-3, -3, TINT)]
    return "".join(disc(x, y + lift, r + grow, fill) for grow, lift, fill in layers for x, y, r in circles)


def spiral(turns, reach):
    steps = [i / 60 for i in range(61)]
    side = lambda swell: [(reach * t + swell * math.sin(math.pi * t) ** 0.7, 2 * math.pi * turns * t) for t in steps]
    edge = side(4.5) + side(-4.5)[::-1]
    return "M" + "L".join(f"{r * math.cos(a):.1f} {r * math.sin(a):.1f}" for r, a in edge) + "Z"


def scaled(factor, shape, x=0, y=0):
    return f'<g transform="translate({x} {y}) scale({factor})">{shape}</g>'


SPARKLE = "M0-45Q5-5 45 0Q5 5 0 45Q-5 5-45 0Q-5-5 0-45Z"
FLAME = "M3-45C9-27 31-14 31 13A31 31 0 0 1-31 13C-31 0-25-9-20-18C-18-10-14-7-11-6C-14-22-7-36 3-45Z"
ARROW = path("M0-43L33-4H14V42H-14V-4H-33Z", TINT, WHITE, 4) + path("M0-31L15-12H-15Z", PALE)
WAVE = "M-45 45C-40 10-30-38 10-40C32-41 45-24 42-6C36-16 22-18 14-8C4 6 16 36 45 45Z"

# The order is that of assets/resources/ParticleShapes.xml. Each shape fits a square from -46 to 46.
SHAPES = {
    "Glow": disc(0, 0, 47, "url(#glow)"),
    "Shadow": disc(0, 0, 46, "url(#shadow)"),
    "Mote": disc(0, 0, 46, "url(#glow)") + disc(0, 0, 15) + disc(0, 0, 9, WHITE),
    "Dot": disc(0, 0, 40),
    "Ring": ring(41, TINT, 7) + ring(41.5, WHITE, 2),
    "Ripple": ring(44, TINT, 2.2) + ring(38, PALE, 1.2, "30 10"),
    "Sparkle": path(SPARKLE) + scaled(0.55, path(SPARKLE, WHITE)),
    "Star": path(star(5, [41, 21]), TINT, TINT, 7) + path(star(5, [24, 12]), WHITE, WHITE, 5),
    "Burst": path(star(10, [46, 17, 31, 17])) + path(star(10, [33, 11, 20, 11]), WHITE),
    "Streak": path("M0-46Q12-24 0 46Q-12-24 0-46Z") + path("M0-40Q5-24 0 16Q-5-24 0-40Z", WHITE),
    "Slash": path("M-45 22C-25-38 25-38 45 22C22-14-22-14-45 22Z") + path("M-36 8C-18-28 18-28 36 8C18-17-18-17-36 8Z", WHITE),
    "Rays": around(12, path("M0 0L-5-47H5Z", "url(#rays)")),
    "Beam": '<rect x="-44" y="-46" width="88" height="92" fill="url(#beam)" mask="url(#rise)"/>',
    "Rune": ring(44, TINT, 2) + ring(39.5, PALE, 3, "1 5.2") + ring(35, TINT, 1.4) + ring(15, PALE, 1.4)
    + around(6, stroke("M0-15Q13-25 0-35Q-13-25 0-15", TINT, 1.4) + disc(14, -25, 1.8, WHITE)),
    "Flame": path(FLAME) + scaled(0.62, path(FLAME, "#C870FF"), 0, 14) + scaled(0.33, path(FLAME, "#60FFFF"), 0, 26),
    "Puff": lumps([(-20, 8, 21), (19, 10, 22), (0, -16, 24), (-2, 20, 20)]),
    "Drop": path("M0 44C-8 18-26 4-26-16A26 26 0 0 1 26-16C26 4 8 18 0 44Z", TINT, PALE, 4) + disc(-9, -21, 7, WHITE),
    "Splash": path("M-23 37Q-26 16-43-6Q-24 0-17 16Q-19-10-22-26Q-8-14-5 8Q-3-22 3-42Q10-18 9 8Q15-12 27-22Q21-2 20 17Q29 4 43 0Q27 20 24 37Q0 51-23 37Z", TINT, WHITE, 3)
    + path("M-14 39Q-13 32-18 24Q-6 28-3 34Q0 18 3 12Q7 24 7 34Q13 28 19 27Q14 34 14 39Q0 44-14 39Z", PALE)
    + disc(-33, -24, 4, WHITE) + disc(18, -36, 3.5, WHITE) + disc(38, -16, 3, WHITE),
    "Wave": path(WAVE) + path("M-28 45C-26 14-16-18 8-22C-6-6-4 26 18 45Z", SHADE) + stroke("M-36 36C-32 8-22-24 2-29", PALE, 2.5)
    + "".join(disc(x, y, r, WHITE) for x, y, r in [(-12, -32, 5), (-2, -37, 7), (10, -37, 8), (22, -34, 8), (32, -26, 8), (38, -16, 6), (40, -7, 4), (24, -22, 5)])
    + "".join(disc(x, 41, 4 + x % 2, PALE) for x in range(-40, 41, 9)),
    "Bubble": disc(0, 0, 40, "#600060") + ring(40, TINT, 6) + stroke("M-27-8A28 28 0 0 1-8-27", WHITE, 7),
    "Swirl": around(3, path(spiral(0.8, 45))) + around(3, scaled(0.98, stroke(spiral(0.8, 45), WHITE, 0.9))),
    "Leaf": path("M0-44C30-22 30 18 0 38C-30 18-30-22 0-44Z", TINT, INK, 3) + path("M0-41C27-21 27 17 0 36Z", "#D030FF") + stroke("M0-24V45M0 2L-11-9M0 16L11 5", INK, 3),
    "Petal": path("M0 42C-34 14-30-26-10-40L0-28L10-40C30-26 34 14 0 42Z") + path("M0 38C-14 20-12 0 0-8C12 0 14 20 0 38Z", PALE),
    "Blossom": around(5, path("M0 0C-24-14-18-38-5-43L0-37L5-43C18-38 24-14 0 0Z", TINT, SHADE, 1.5)) + disc(0, 0, 13, PALE) + disc(0, 0, 7, WHITE),
    "Vine": path("M-12 46C-22 20 6 8-4-14C-12-34 4-48 18-42C28-37 26-24 16-24C21-30 17-37 10-35C0-31 6-20 8-12C13 10-6 22 6 46Z", TINT, INK, 2)
    + path("M-13 30L-25 24L-11 20ZM3 14L16 14L7 4ZM-3-6L-15-11L-5-16Z", PALE, INK, 1.5) + path("M2 30C10 18 22 20 28 24C20 34 10 35 2 30Z", TINT, INK, 2),
    "Bell": stroke("M-6-34A7 7 0 1 1 6-34", INK, 6) + stroke("M-6-34A7 7 0 1 1 6-34", TINT, 3) + disc(0, 35, 9, INK) + disc(0, 35, 7, SHADE)
    + path("M-38 31C-24 16-30-34 0-34C30-34 24 16 38 31Q0 38-38 31Z", TINT, INK, 2) + path("M12-29C27-18 23 16 35 30L18 32C14 14 20-12 12-29Z", SHADE)
    + stroke("M-29 17Q0 23 29 17M-24-10Q0-5 24-10", INK, 1.5) + stroke("M-11-25Q-17-21-18-15M-19-3Q-20 6-22 12", WHITE, 3),
    "Shard": path("M0-45L17 0L0 45L-17 0Z", TINT, INK, 2) + path("M0-41L0 41L-15 0Z", WHITE),
    "Rock": path("M-36-12L-14-38L20-34L40-4L28 32L-12 39L-38 18Z", SHADE, INK, 4) + path("M-33-11L-13-35L19-31L26-6L4 14L-24 10Z") + path("M-13-33L17-30L4-18L-22-16Z", "#D040FF"),
    "Spike": path("M-27 45L-19 4L-11-6L2-45L14-10L21 2L28 45Z", SHADE, INK, 2) + path("M-25 44L-18 5L-10-5L2-41L3-6L-3 12L4 44Z") + stroke("M-9-2L0-30M-20 30L-16 8", "#C060FF", 2) + stroke("M12 8L8 20L15 30", INK, 1.5),
    "Feather": path("M8-45C28-20 20 14-6 30C-22 8-16-26 8-45Z", PALE, TINT, 3) + stroke("M7-32Q0 6-9 45M3-6L16-14M0 8L-12-2", TINT, 2.5),
    "Cross": path("M-11-36H11V-11H36V11H11V36H-11V11H-36V-11H-11Z", WHITE, TINT, 11),
    "ArrowUp": ARROW,
    "ArrowDown": f'<g transform="rotate(180)">{ARROW}</g>',
    "Shield": path("M0-42Q16-32 35-32C37 6 26 30 0 43C-26 30-37 6-35-32Q-16-32 0-42Z", TINT, WHITE, 4) + path("M0-34Q-12-27-28-25C-28 4-20 24 0 35Z", PALE) + scaled(0.4, path(SPARKLE, WHITE), 0, -2),
    "Bolt": path("M14-44L-22 5H-3L-13 44L23-11H3Z", WHITE, TINT, 5),
    "Cloud": lumps([(-28, 8, 15), (28, 8, 15), (-11, -7, 19), (12, -4, 17), (-8, 11, 14), (10, 11, 14)]),
    "Moon": path("M8-41A41 41 0 1 0 39 14A33 33 0 0 1 8-41Z", TINT, WHITE, 3) + stroke("M-27 6Q-21 13-13 9", INK, 2.5),
    "Zed": stroke("M-24-28H24L-24 28H24", TINT, 20) + stroke("M-24-28H24L-24 28H24", WHITE, 9),
    "Snowflake": around(6, stroke("M0 0V-42M-11-34L0-23L11-34", TINT, 6)),
    "Lantern": path("M-20 36C-40 6-36-40 0-40C36-40 40 6 20 36Z", TINT, SHADE, 2) + path("M-12 36C-24 12-20-16 0-16C20-16 24 12 12 36Z", PALE) + disc(0, 20, 10, WHITE) + stroke("M-20 38H20", INK, 5),
}

SHEET_DEFINITIONS = """
<radialGradient id="glow"><stop stop-color="#F0F"/><stop offset=".25" stop-color="#909"/><stop offset=".55" stop-color="#303"/><stop offset=".8" stop-color="#0C000C"/><stop offset="1"/></radialGradient>
<radialGradient id="shadow"><stop offset=".6" stop-color="#F0F"/><stop offset=".8" stop-color="#B0B"/><stop offset="1"/></radialGradient>
<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="46"><stop stop-color="#8FF"/><stop offset=".4" stop-color="#F0F"/><stop offset="1"/></radialGradient>
<linearGradient id="beam"><stop/><stop offset=".2" stop-color="#C0C"/><stop offset=".36" stop-color="#F0F"/><stop offset=".5" stop-color="#8AF"/><stop offset=".64" stop-color="#F0F"/><stop offset=".8" stop-color="#C0C"/><stop offset="1"/></linearGradient>
<linearGradient id="fade" x2="0" y2="1"><stop/><stop offset=".65" stop-color="#FFF"/><stop offset=".94" stop-color="#FFF"/><stop offset="1"/></linearGradient>
<mask id="rise"><rect x="-46" y="-46" width="92" height="92" fill="url(#fade)"/></mask>"""


def on_black(width, height, definitions, body):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round" stroke-linecap="round">'
        f'<defs>{definitions}</defs><rect width="{width}" height="{height}"/>{body}</svg>'
    )


def sheet():
    cells = [
        scaled(CELL / 100, shape, (i % COLUMNS + 0.5) * CELL, (i // COLUMNS + 0.5) * CELL)
        for i, shape in enumerate(SHAPES.values())
    ]
    return on_black(COLUMNS * CELL, math.ceil(len(cells) / COLUMNS) * CELL, SHEET_DEFINITIONS, "".join(cells))


BAND_WIDTH, BAND_HEIGHT = 1024, 384


def cloud(chance, x, y, length, swell):
    """A long flat-bottomed cloud in red, with green over all of it but its lit underside."""
    count = max(3, round(length / swell / 1.3))
    places = [(i + 0.5) / count for i in range(count)]
    puffs = [(x + (t - 0.5) * length * 0.8, swell * (0.35 + math.sin(math.pi * t) * chance.uniform(0.3, 0.8))) for t in places]

    def layer(fill, lift, inset):
        base = f'<rect x="{x - length / 2 + inset}" y="{y - swell * 0.55}" width="{length - 2 * inset}" height="{swell * 0.55 - lift}" rx="{swell * 0.3}" fill="{fill}"/>'
        return base + "".join(disc(px, y - r - lift * 0.6, r - lift * 0.4, fill) for px, r in puffs)

    return layer("#F00", 0, 0) + layer("#FF0", swell * 0.28, length * 0.06)


def cloud_band(seed, rows):
    """A strip of sky that repeats sideways. The blur lets the shader find a crisp edge between the pixels."""
    chance = random.Random(seed)
    clouds = "".join(
        cloud(chance, (i + chance.uniform(0.2, 0.8) + row * 0.37) % count * BAND_WIDTH / count,
              y + chance.uniform(-14, 14), length * chance.uniform(0.7, 1.25), swell)
        for row, (y, count, length, swell) in enumerate(rows)
        for i in range(count)
    )
    blur = '<filter id="blur" color-interpolation-filters="sRGB"><feGaussianBlur stdDeviation="1.6"/></filter>'
    copies = "".join(scaled(1, clouds, shift * BAND_WIDTH) for shift in (-1, 0, 1))
    return on_black(BAND_WIDTH, BAND_HEIGHT, blur, f'<g filter="url(#blur)">{copies}</g>')


def pictures():
    yield "effects/Shapes", sheet()
    yield "effects/FairClouds", cloud_band(4, [(130, 2, 190, 24), (215, 3, 160, 19), (275, 4, 130, 14), (325, 5, 120, 10)])
    yield "effects/HeavyClouds", cloud_band(9, [(340, 6, 190, 15), (295, 5, 230, 22), (235, 4, 280, 30), (165, 4, 300, 38), (105, 3, 320, 40)])
