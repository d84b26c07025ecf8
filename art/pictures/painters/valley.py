"""The valley at dusk (behind the menus and in the built-in ads) and the pictures of the curtain."""

import math
import random

WIDTH, HEIGHT = 750, 1334
SPARK = "M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10Z"
DEFS = """<defs>
<radialGradient id="glow"><stop stop-color="#FFE3A3" stop-opacity=".9"/>
<stop offset=".25" stop-color="#FFB547" stop-opacity=".38"/><stop offset="1" stop-color="#FFB547" stop-opacity="0"/>
</radialGradient></defs>"""
# Where the rewarded clip lights the four great lamps: x, y of the foot, and scale.
GREAT_LAMPS = [(120, 1075, 1.25), (620, 968, 0.95), (232, 850, 0.68), (664, 704, 0.5)]


def svg(width, height, body, scale=1):
    size = f'width="{width * scale:.0f}" height="{height * scale:.0f}" viewBox="0 0 {width} {height}"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {size}>{DEFS}{body}</svg>'


def gradient(name, stops):
    body = "".join(f'<stop offset="{offset}" stop-color="{colour}"/>' for offset, colour in stops)
    return f'<linearGradient id="{name}" x2="0" y2="1">{body}</linearGradient>'


def spark(x, y, size, colour, opacity=1):
    return f'<path d="{SPARK}" transform="translate({x:.0f} {y:.0f}) scale({size:.2f})" fill="{colour}" opacity="{opacity:.2f}"/>'


def glow(x, y, radius, opacity=1):
    return f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{radius:.0f}" fill="url(#glow)" opacity="{opacity}"/>'


def motes(dice, count, bottom):
    for index in range(count):
        x, y = dice.uniform(0, WIDTH), dice.uniform(0, bottom)
        opacity = dice.uniform(0.3, 0.9) * (1 - y / bottom)
        yield spark(x, y, dice.uniform(0.5, 0.9) if index % 9 == 0 else dice.uniform(0.15, 0.3), "#FFE3A3", opacity)


def cloud(x, y, width, colour):
    return (f'<g fill="{colour}" opacity=".4"><rect x="{x}" y="{y}" width="{width}" height="18" rx="9"/>'
            f'<rect x="{x + width * .22}" y="{y - 13}" width="{width * .45}" height="22" rx="11"/></g>')


def fir(x, y, height, colour):
    tiers = "".join(f"M{x:.0f} {y - height * top:.0f}l{height * half:.0f} {height * .45:.0f}h{-2 * height * half:.0f}z"
                    for top, half in ((1, 0.16), (0.72, 0.22), (0.42, 0.28)))
    return f'<path d="{tiers}" fill="{colour}" stroke="{colour}" stroke-width="3" stroke-linejoin="round"/>'


def cottage(x, y, size, colour):
    return (f'<g transform="translate({x:.0f} {y:.0f}) scale({size})">{glow(0, -8, 34, .55)}'
            f'<path d="M-15 10V-14H-20L0-33L8-25V-33H13V-21L20-14H15V10Z" fill="{colour}"/>'
            '<path d="M-5-3V-11A5 5 0 0 1 5-11V-3Z" fill="#FFCF7A"/></g>')


def great_lamp(x, y, size, colour):
    return (f'<g transform="translate({x} {y}) scale({size})" fill="{colour}">'
            '<path d="M-30 40Q-14-20-13-84H-27V-93H-20L-24-134H-33L-5-160V-172H5V-160L33-134H24L20-93H27V-84H13Q14-20 30 40Z"/>'
            '<path d="M-17-130H-2V-97H-14ZM17-130H2V-97H14Z" fill="#8D6A6A"/></g>')


def ridge(dice, index, base, swell, colours, tree_height, cottages):
    """A line of hills that dips toward the middle of the valley."""
    phase = dice.uniform(0, 6)

    def ground(x):
        across = (x - WIDTH / 2) / (WIDTH / 2)
        return base - swell * across * across + swell * 0.2 * math.sin(x / 70 + phase) + 5 * math.sin(x / 27 + phase)

    outline = "".join(f"L{x} {ground(x):.1f}" for x in range(0, WIDTH + 1, 5))
    yield gradient(f"ridge{index}", [(0, colours[0]), (0.4, colours[1])])
    yield f'<path d="M0 {HEIGHT}{outline}V{HEIGHT}Z" fill="url(#ridge{index})"/>'
    for _ in range(26 if tree_height else 0):
        x = WIDTH / 2 + dice.choice((-1, 1)) * dice.uniform(130, 390)
        yield fir(x, ground(x) + tree_height * 0.15, tree_height * dice.uniform(0.6, 1.1), colours[0])
    for x in cottages:
        yield cottage(x, ground(x), tree_height / 55, colours[0])


def valley(sky, ridges, sun, lamps):
    dice = random.Random(7)
    body = [gradient("sky", sky), f'<rect width="{WIDTH}" height="860" fill="url(#sky)"/>', *motes(dice, 150, 640)]
    body += [glow(375, 800, 430, sun), f'<circle cx="375" cy="812" r="62" fill="#FFE3A3" opacity="{sun}"/>']
    body += [cloud(-30, 560, 260, sky[-2][1]), cloud(500, 490, 290, sky[-2][1]), cloud(300, 690, 190, sky[-1][1])]
    # Behind the menus a cottage would show only as a stray lit window between two rows: only the lamps' valley has them.
    shapes = [(812, 150, 0, []), (880, 95, 34, [330, 452]), (1000, 70, 56, [300, 372, 470]), (1140, 80, 92, [430])]
    for index, ((base, swell, tree_height, cottages), colours) in enumerate(zip(shapes, ridges)):
        if lamps:
            body.append(great_lamp(*GREAT_LAMPS[3 - index], colours[0]))
        body += ridge(dice, index, base, swell, colours, tree_height, cottages if lamps else [])
    for _ in range(22):
        body.append(glow(dice.uniform(0, WIDTH), dice.uniform(880, HEIGHT), dice.uniform(6, 15), 0.7))
    return svg(WIDTH, HEIGHT, "".join(body))


def banner():
    dice = random.Random(5)
    body = [gradient("sky", [(0, "#12142B"), (1, "#33305A")]), '<rect width="750" height="100" fill="url(#sky)"/>']
    body += [*motes(dice, 40, 80), *ridge(dice, 0, 92, 30, ("#171A33", "#171A33"), 34, [640])]
    return svg(WIDTH, 100, "".join(body), 1.5)


def band():
    """Pale, so that it takes each character's colour: a lit middle, rays, and the valley's hills along the foot."""
    dice = random.Random(3)
    body = [gradient("band", [(0, "#E4E0EC"), (0.5, "#FFFFFF"), (1, "#A8A2BC")]), '<rect width="750" height="520" fill="url(#band)"/>']
    for ray in range(-8, 9):
        left, right = (math.radians(ray * 14 + side) for side in (-3.5, 3.5))
        tips = "".join(f"L{375 + 900 * math.sin(angle):.0f} {560 - 900 * math.cos(angle):.0f}" for angle in (left, right))
        body.append(f'<path d="M375 560{tips}Z" fill="#38304A" opacity=".13"/>')
    body += [f'<circle cx="375" cy="330" r="{radius}" fill="#fff" opacity=".3"/>' for radius in (215, 275)]
    body += [spark(dice.uniform(0, 750), dice.uniform(0, 400), dice.uniform(0.6, 1.8), "#fff", 0.9) for _ in range(22)]
    # Hills and firs in two tones, darker toward the foot, with the lamps of the valley lit on them.
    for base, swell, colour, height in ((430, 40, "#8E86A6", 46), (476, 30, "#6E6688", 62)):
        outline = "".join(f"L{x} {base - swell * math.cos((x - 375) / 240) + 6 * math.sin(x / 31 + base):.1f}" for x in range(0, 751, 10))
        body.append(f'<path d="M0 520{outline}V520Z" fill="{colour}"/>')
        for x in range(20, 750, 56):
            x += dice.uniform(-14, 14)
            if abs(x - 375) > 150:
                y = base - swell * math.cos((x - 375) / 240) + 10
                body.append(fir(x, y, height * dice.uniform(0.7, 1.1), colour))
    for x, y in ((92, 412), (668, 404), (208, 452), (560, 448)):
        body += [glow(x, y, 26, 0.9), f'<circle cx="{x}" cy="{y}" r="4" fill="#fff"/>']
    vignette = ('<radialGradient id="vignette" cx=".5" cy=".55" r=".75"><stop offset=".55" stop-color="#38304A" stop-opacity="0"/>'
                '<stop offset="1" stop-color="#38304A" stop-opacity=".45"/></radialGradient>')
    body += [vignette, '<rect width="750" height="520" fill="url(#vignette)"/>']
    return svg(750, 520, "".join(body))


def rule():
    body = '<path d="M0 16H345M405 16H750" stroke="#FFB547" stroke-width="2"/>'
    body += spark(375, 16, 1.4, "#FFE3A3") + spark(352, 16, 0.5, "#FFB547") + spark(398, 16, 0.5, "#FFB547")
    return svg(750, 32, body, 1.5)


def lantern():
    body = glow(64, 76, 64) + """<g stroke="#2A1E33" stroke-width="3" stroke-linejoin="round">
<circle cx="64" cy="30" r="9" fill="none" stroke="#D9A441" stroke-width="4"/><path d="M45 56H83L79 98H49Z" fill="#FFE3A3"/>
<path d="M39 57L55 39H73L89 57ZM46 97H82V107H46Z" fill="#D9A441"/></g>
<path d="M64 63Q76 79 72 86A9 9 0 0 1 56 86Q52 79 64 63Z" fill="#F2843D"/>"""
    return svg(128, 140, body, 3)


def pictures():
    yield "scenery/Backdrop", valley(
        [(0, "#12142B"), (0.45, "#1F2348"), (0.75, "#3A3566"), (1, "#7A4E6E")],
        [("#34335F", "#423C6B"), ("#282B55", "#33355F"), ("#1F2245", "#272A50"), ("#15172F", "#171A33")], 0.42, False)
    yield "scenery/Valley", valley(
        [(0, "#171A33"), (0.4, "#38407A"), (0.72, "#A2608A"), (1, "#FFA866")],
        [("#5B4A85", "#96638A"), ("#3E3C73", "#66507F"), ("#2A2D59", "#41406F"), ("#171A33", "#1D2040")], 1, True)
    yield "scenery/Banner", banner()
    yield "scenery/Glow", svg(256, 256, glow(128, 128, 128))
    yield "curtain/Band", band()
    yield "curtain/Rule", rule()
    yield "curtain/Lantern", lantern()
