"""The drawing kit of the painters. Outlines are SVG path data, drawings are SVG text, and y runs down.

Points are written "x,y x,y ...". A curve runs smoothly through its points; "x,y^" makes one a corner.
"""

import math
import zlib

INK = "#2A1E33"
NIGHT, PANEL, RAISED = "#171A33", "#262B4F", "#38407A"
LAMP, GLEAM, PAPER, WHITE = "#FFB547", "#FFE3A3", "#F7F0E1", "#FFFFFF"
FONT = "'M PLUS 2', sans-serif"
BRASS, WOOD, LEATHER = "#E0AC45", "#8A5A36", "#6B4028"
ATTRIBUTES = {
    "None": "#C9B8F0",
    "Fire": "#F2643D",
    "Water": "#3FA9E0",
    "Wood": "#5DBE6B",
    "Metal": "#D9D3B8",
    "Earth": "#B9814A",
}


def channels(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def mix(first, second, amount):
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in zip(channels(first), channels(second)))


def shaded(colour, amount=1.0):
    """A colour in shadow: darker, and leaning to the violet of the dusk."""
    dusk = "#" + "".join(f"{round(c * k):02X}" for c, k in zip(channels(colour), (0.84, 0.71, 0.78)))
    return mix(colour, dusk, amount)


def lit(colour, amount=0.4):
    return mix(colour, "#FFF6DC", amount)


def unique(*parts):
    """An element id that depends only on what the element holds."""
    text = repr(parts).encode()
    return f"i{zlib.crc32(text):x}{zlib.adler32(text):x}"


# Outlines


def polar(x, y, radius, degrees):
    """The point at an angle that runs clockwise from straight up."""
    return x + radius * math.sin(math.radians(degrees)), y - radius * math.cos(math.radians(degrees))


def join(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def segments(points, closed):
    words = points.split()
    knots = [complex(*map(float, word.rstrip("^").split(","))) for word in words]
    count = len(knots)

    def handle(i, towards):
        if words[i].endswith("^") or (not closed and i in (0, count - 1)):
            return knots[i]
        direction = knots[(i + 1) % count] - knots[i - 1]
        length = abs(knots[(i + towards) % count] - knots[i]) * 0.37
        return knots[i] + direction / abs(direction) * length * towards

    return [
        (knots[i], handle(i, 1), handle((i + 1) % count, -1), knots[(i + 1) % count])
        for i in range(count if closed else count - 1)
    ]


def curve(points, closed=False):
    parts = segments(points, closed)
    text = f"M{parts[0][0].real:.1f},{parts[0][0].imag:.1f}"
    return text + "".join("C" + join((p.real, p.imag) for p in part[1:]) for part in parts) + "Z" * closed


def blob(points):
    return curve(points, closed=True)


def symmetric(points):
    """A blob from its right half, given from the top of the axis x = 0 to its bottom."""
    words = points.split()
    return blob(" ".join(words + ["-" + word for word in reversed(words[1:-1])]))


def polygon(points):
    return f"M{points if isinstance(points, str) else join(points)}Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    return f"M{x - rx:.1f},{y:.1f}a{rx:.1f},{ry:.1f} 0 1 1 {2 * rx:.1f},0a{rx:.1f},{ry:.1f} 0 1 1 {-2 * rx:.1f},0Z"


def box(x, y, width, height, r=0):
    return (
        f"M{x + r},{y}h{width - 2 * r}q{r},0 {r},{r}v{height - 2 * r}q0,{r} {-r},{r}"
        f"h{2 * r - width}q{-r},0 {-r},{-r}v{2 * r - height}q0,{-r} {r},{-r}Z"
    )


def star(x, y, outer, inner=None, tips=5, turn=0):
    radii = (outer, inner or outer * 0.5)
    return polygon([polar(x, y, radii[i % 2], turn + i * 180 / tips) for i in range(tips * 2)])


def spark(x, y, r, waist=0.14):
    w = r * waist
    return (
        f"M{x:.1f},{y - r:.1f}Q{x + w:.1f},{y - w:.1f} {x + r:.1f},{y:.1f}Q{x + w:.1f},{y + w:.1f} {x:.1f},{y + r:.1f}"
        f"Q{x - w:.1f},{y + w:.1f} {x - r:.1f},{y:.1f}Q{x - w:.1f},{y - w:.1f} {x:.1f},{y - r:.1f}Z"
    )


def puff(x, y, rx, ry=None, bumps=9, turn=0):
    """An oval with a scalloped edge: wool, foliage, cloud."""
    ry = ry or rx
    rim = [polar(0, 0, 1, turn + (i + 0.18 * math.sin(i * 2.4)) * 360 / bumps) for i in range(bumps)]
    rim = [(x + u * rx, y + v * ry) for u, v in rim]
    arcs = (
        f"A{math.dist(a, b) * .6:.1f},{math.dist(a, b) * .6:.1f} 0 0 1 {join([b])}"
        for a, b in zip(rim, rim[1:] + rim[:1])
    )
    return f"M{join(rim[:1])}{''.join(arcs)}Z"


def along(points, steps=14):
    """Samples of an open curve, as complex numbers."""
    parts = segments(points, closed=False)
    samples = [
        a * (1 - t) ** 3 + 3 * b * t * (1 - t) ** 2 + 3 * c * t * t * (1 - t) + d * t**3
        for a, b, c, d in parts
        for t in (i / steps for i in range(steps))
    ]
    return samples + [parts[-1][3]]


def tube(points, *widths):
    """The outline of a round-ended stroke whose width passes through the given widths."""
    spine = along(points)
    widths = widths if len(widths) > 1 else widths * 2
    distances = [0]
    for a, b in zip(spine, spine[1:]):
        distances.append(distances[-1] + abs(b - a))
    left, right = [], []
    for i, point in enumerate(spine):
        position = distances[i] / distances[-1] * (len(widths) - 1)
        index = min(int(position), len(widths) - 2)
        a, b, t = widths[index], widths[index + 1], position - index
        # Easing into the wider end keeps a swelling stroke free of kinks.
        t = t if len(widths) == 2 else math.sin(t * math.pi / 2) if b > a else 1 - math.cos(t * math.pi / 2)
        direction = spine[min(i + 1, len(spine) - 1)] - spine[max(i - 1, 0)]
        normal = direction / abs(direction) * -1j * (a + (b - a) * t) / 2
        left.append(((point + normal).real, (point + normal).imag))
        right.insert(0, ((point - normal).real, (point - normal).imag))
    start, end = widths[0] / 2, widths[-1] / 2
    return f"M{join(left)}A{end},{end} 0 0 1 {join(right[:1])}L{join(right)}A{start},{start} 0 0 1 {join(left[:1])}Z"


# Paint


def fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" opacity="{opacity}"/>'


def stroke(outline, colour=INK, width=3, opacity=1, dashes="none"):
    return (
        f'<path d="{outline}" fill="none" stroke="{colour}" stroke-width="{width}" opacity="{opacity}" '
        f'stroke-dasharray="{dashes}"/>'
    )


def line(points, colour=INK, width=3, opacity=1):
    return stroke(curve(points), colour, width, opacity)


def brush(points, colour=INK, width=4, opacity=1):
    """A stroke that swells in the middle."""
    return fill(tube(points, width * 0.2, width, width * 0.2), colour, opacity)


def clip(outline, *drawings):
    name = unique(outline)
    return f'<clipPath id="{name}"><path d="{outline}"/></clipPath><g clip-path="url(#{name})">{"".join(drawings)}</g>'


def inked(outline, colour, *inside, edge=3, ink=INK):
    """A flat shape with an outline round it, and drawings kept within it."""
    return stroke(outline, ink, edge * 2) + fill(outline, colour) + (clip(outline, *inside) if inside else "")


def toon(outline, colour, *inside, depth=9, edge=3.4, rim=2.6, shade=None):
    """An outlined shape lit from the upper left, with one step of shadow and a rim of lamplight."""
    shade = shade or shaded(colour)
    rim = min(rim, depth / 3)
    return (
        place(stroke(outline, INK, edge * 2), edge * 0.15, edge * 0.2)
        + fill(outline, shade)
        + clip(
            outline,
            fill(outline, mix(lit(colour, 0.25), "#FFC978", 0.5)),
            place(fill(outline, shade), -rim),
            place(stroke(outline, shade, 0.1), -rim),
            place(fill(outline, colour), -depth, -depth * 0.7),
            *inside,
        )
    )


def gradient(*stops, across=False):
    """Definition and paint of a linear gradient; a stop is a colour or (offset, colour[, opacity])."""
    stops = [(i / (len(stops) - 1), stop) if isinstance(stop, str) else stop for i, stop in enumerate(stops)]
    name = unique(stops, across)
    body = "".join(
        f'<stop offset="{s[0]:.3f}" stop-color="{s[1]}" stop-opacity="{s[2] if len(s) > 2 else 1}"/>' for s in stops
    )
    return (
        f'<linearGradient id="{name}" x2="{int(across)}" y2="{int(not across)}">{body}</linearGradient>',
        f"url(#{name})",
    )


def wash(outline, *stops, across=False):
    definition, paint = gradient(*stops, across=across)
    return definition + fill(outline, paint)


def glow(x, y, r, colour=LAMP, opacity=0.8, ry=None):
    name = unique("glow", colour)
    stops = "".join(
        f'<stop offset="{at}" stop-color="{colour}" stop-opacity="{alpha}"/>'
        for at, alpha in ((0, 1), (0.25, 0.62), (0.5, 0.27), (0.75, 0.07), (1, 0))
    )
    return f'<radialGradient id="{name}">{stops}</radialGradient>' + fill(oval(x, y, r, ry), f"url(#{name})", opacity)


def text(words, x, y, size, colour, edge=0, ink=INK, weight=900, spacing=0):
    return (
        f'<text x="{x}" y="{y}" font-family="{FONT}" font-weight="{weight}" font-size="{size}" fill="{colour}" '
        f'stroke="{ink}" stroke-width="{edge * 2}" paint-order="stroke" text-anchor="middle" '
        f'letter-spacing="{spacing}">{words}</text>'
    )


# Composition


def place(drawing, x=0, y=0, scale=1, turn=0, opacity=1, flip=False):
    drawing = drawing if isinstance(drawing, str) else "".join(drawing)
    return (
        f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale:.4f} {scale:.4f})" '
        f'opacity="{opacity}">{drawing}</g>'
    )


def mirrored(*drawings):
    """Drawings together with their mirror image about x = 0."""
    return place(drawings) + place(drawings, flip=True)


def around(drawing, count, turn=0):
    return "".join(place(drawing, turn=turn + i * 360 / count) for i in range(count))


def blurred(drawing, amount):
    name = unique("blur", amount)
    return (
        f'<filter id="{name}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{amount}"/>'
        f'</filter><g filter="url(#{name})">{drawing}</g>'
    )


def picture(width, height, *drawings, view=None, border=None):
    """A whole SVG. The view is (x, y, width) of the part of the drawing that fills it."""
    x, y, across = view or (0, 0, width)
    slices = f' data-border="{border}"' if border else ""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"{slices} '
        f'viewBox="{x} {y} {across} {across * height / width}" stroke-linejoin="round" stroke-linecap="round">'
        f'{"".join(drawings)}</svg>'
    )


def icon(size, *drawings, span=200):
    """A square picture of a drawing that is centred on the origin."""
    return picture(size, size, *drawings, view=(-span / 2, -span / 2, span))
