"""Things that people made. A lamp is a pair of its mesh and the place of its flame."""

import numpy as np

from kit.maths import cos, mix, sin, vec
from kit.mesh import join
from kit.shapes import blob, block, disc, hoop, lathe, loft, plate, tube

IRON, BRASS, BRONZE = "#3A3A58", "#D9A441", "#C08A3E"
TIMBER, DARK_TIMBER, PALE_TIMBER = "#8A5E3C", "#5A3E30", "#B98A58"
STONE, ROPE, GLASS, EMBER = "#9A98B0", "#D9C08C", "#FFF0C0", "#FFA93C"
PAPERS = ("#FFC860", "#FF9050", "#FFE3A3")


def lantern(size, frame=IRON):
    """An iron lantern centred on its flame."""
    glass = lathe([(0.26, -0.4), (0.42, 0.3)], GLASS, sides=4).fade(EMBER, 0.2, -0.5).glow()
    bars = tube([(0, -0.42, 0.26, 0.035), (0, 0.32, 0.43, 0.035)], frame, sides=3).ring(4).outline(0)
    roof = lathe([(0, 0.3), (0.62, 0.28), (0.2, 0.58), (0, 0.85)], frame, sides=4)
    return (join([glass.outline(0.5), bars, roof, lathe([(0, -0.62), (0.36, -0.42), (0, -0.38)], frame, sides=4)])
            .turn(y=45).scale(size))


def paper_lantern(size, colour):
    return (lathe([(0, -0.55), (0.22, -0.52, colour), (0.5, -0.2), (0.5, 0.2), (0.22, 0.52, "#7A3A28"), (0, 0.6)],
                  "#7A3A28", sides=6).scale(size).glow().outline(0.4))


def street_lamp(height):
    post = lathe([(0.24, 0), (0.2, 0.25), (0.09, 0.4), (0.06, height * 0.5), (0.1, height * 0.52),
                  (0.05, height * 0.55), (0.05, height - 0.3)], IRON, sides=6)
    return post + lantern(0.62).move(y=height), (0, height, 0)


def crook_lamp(height):
    """A bent pole whose lantern hangs towards +z."""
    pole = tube([(0, -0.4, 0, 0.1), (0.03, height * 0.5, -0.06, 0.07), (0, height + 0.45, 0.05, 0.06),
                 (0, height + 0.72, 0.42, 0.05), (0, height + 0.45, 0.72, 0.02)], TIMBER, sides=5, steps=2)
    return pole + lantern(0.55, BRASS).move(0, height, 0.72), (0, height, 0.72)


def flame(size):
    tongue = (tube([(0, 0, 0, 0.3), (0, 0.25, 0, 0.36), (0.06, 0.6, 0, 0.2), (-0.04, 1.05, 0, 0)], "#FFF0B0", sides=6)
              .fade("#FF7A30", 0.1, 0.85))
    return (tongue + tongue.scale(0.6).turn(x=22).move(z=0.2).ring(3, 30)).scale(size).glow().outline(0)


def brazier(height):
    bowl = lathe([(0.12, 0), (0.42, 0.14), (0.5, 0.36), (0, 0.3)], IRON, sides=8)
    stand = block(0.8, 0.3, 0.8, STONE) + block(0.55, height, 0.55, STONE, 0.8)
    return join([stand, bowl.move(y=height), flame(0.85).move(y=height + 0.3)]), (0, height + 0.7, 0)


def hang_garland(scenery, start, end, count, sag=0.7, size=0.36):
    """Strings paper lanterns between two points."""
    shares = np.linspace(0, 1, count + 2)[:, None]
    points = vec(start) * (1 - shares) + vec(end) * shares - 4 * sag * shares * (1 - shares) * (0, 1, 0)
    scenery.put("props", tube([(*point, 0.018) for point in points], IRON, sides=3, up=(0, 1, 0)).outline(0))
    for index, point in enumerate(points[1:-1] - (0, size * 0.6, 0)):
        scenery.put("props", paper_lantern(size, PAPERS[index % len(PAPERS)]), point)
        scenery.light(point, size * 3.2)


def fence(length, posts, colour=TIMBER):
    """Runs along x, centred on the origin."""
    uprights = [lathe([(0.07, 0), (0.07, 0.8), (0, 0.92)], colour, sides=4).turn(z=5 * sin(index * 130)).move(x=x)
                for index, x in enumerate(np.linspace(-length / 2, length / 2, posts))]
    return join(uprights + [block(length + 0.3, 0.1, 0.05, colour).turn(z=lean).move(y=height)
                            for height, lean in ((0.28, 1), (0.58, -1))])


def barrel(height):
    return (lathe([(0.34, 0), (0.39, 0.2, IRON), (0.41, 0.28, TIMBER), (0.43, 0.5), (0.41, 0.72, IRON),
                   (0.39, 0.8, TIMBER), (0.34, 1, PALE_TIMBER), (0, 0.97)], TIMBER, sides=9).scale(height))


def crate(size):
    rims = [block(1.06, 0.14, 1.06, TIMBER).move(y=height) for height in (0, 0.88)]
    return (join([block(1, 1, 1, PALE_TIMBER), *rims, block(0.14, 1.2, 1.04, TIMBER).move(y=-0.6).turn(z=48).move(y=0.5)
                  .outline(0)]).scale(size))


def bell(size, sides=10):
    """Hangs from the origin."""
    body = lathe([(0, -0.7), (0.46, -1, BRONZE), (0.52, -0.98), (0.47, -0.9, "#4FA08C"), (0.42, -0.83, BRONZE),
                  (0.35, -0.6), (0.32, -0.38, "#F0C860"), (0.31, -0.32, BRONZE), (0.24, -0.17), (0.05, -0.1),
                  (0.04, 0.05)], "#3A2A26", sides=sides)
    return (body + blob(0.08, IRON, sides=5).move(y=-1.02)).scale(size)


def signpost():
    arrow = plate([(-0.4, -0.11), (0.3, -0.11), (0.48, 0), (0.3, 0.11), (-0.4, 0.11)], 0.08, PALE_TIMBER).faceted()
    return join([block(0.1, 1.5, 0.1, TIMBER), arrow.turn(z=6).move(0.1, 1.25, -0.07),
                 arrow.turn(0, 170, -5).move(-0.05, 0.95, -0.07)])


def boat(length, colour):
    """A ferry boat that points along +z and floats on y = 0."""
    outline = [vec((0.19 * sin(angle) * (1 - 0.3 * cos(angle) ** 2), 0.07 * cos(angle) ** 4, 0.5 * cos(angle)))
               for angle in range(0, 360, 20)]
    levels = [(0.7, -0.04), (0.94, 0.06), (1, 0.1), (0.92, 0.1), (0.72, 0.025), (0, 0.025)]
    hull = loft([[point * (share, height > 0.05, share) + (0, height, 0) for point in outline]
                 for share, height in levels], [colour, "#F7F0E1", PALE_TIMBER, TIMBER, DARK_TIMBER])
    return join([hull, *(block(0.3, 0.012, 0.06, PALE_TIMBER).move(0, 0.07, z) for z in (-0.14, 0.12))]).scale(length)


def planks(spans, width, random, colours=("#7E6450", "#B0946C")):
    """Boards that run along x with their tops at y = 0, from rows of (z, first x, last x)."""
    boards = []
    for z, start, end in spans:
        cuts = np.linspace(start, end, max(2, round((end - start) / 2.1) + 1))
        cuts[1:-1] += random.uniform(-0.7, 0.7, len(cuts) - 2)
        for left, right in zip(cuts, cuts[1:]):
            board = block(right - left, 0.12, width, mix(*colours, random.uniform(0.1, 0.9)))
            board = (board.warp(lambda points: points - np.sign(points) * (0.02, 0, 0.02) * (points[:, 1:2] > 0))
                     .faceted())
            boards.append(board.paint("#4A3838", lambda x, y, z: y < 0.11).keep(lambda x, y, z: y > 0)
                          .move((left + right) / 2, -0.12, z))
    return join(boards)


def window(radius):
    """A round, lit window that faces +z."""
    bars = block(radius * 2, radius * 0.13, 0.1, DARK_TIMBER).move(y=-radius * 0.065)
    return join([disc(radius, radius, GLASS, sides=12, bulge=0.05).fade(EMBER, radius, -radius * 1.3).glow(),
                 hoop(radius, radius * 0.16, DARK_TIMBER, sides=12, section=4).turn(x=90),
                 (bars + bars.turn(z=90)).outline(0)])


def lamp_tower(height, wall=STONE, roof="#38407A", sides=12):
    """One of the valley's great lamps."""
    band = mix(wall, "#38407A", 0.35)
    shaft = (lathe([(0.21, 0), (0.2, 0.06, wall), (0.175, 0.065), (0.16, 0.24, band), (0.165, 0.245),
                    (0.162, 0.27, wall), (0.155, 0.275), (0.135, 0.46, band), (0.14, 0.465), (0.138, 0.485, wall),
                    (0.13, 0.49), (0.125, 0.58, band), (0.19, 0.63), (0.19, 0.66), (0, 0.66)], band, sides=sides)
             .faceted().mottled(0.07))
    glass = lathe([(0.1, 0.66), (0.125, 0.74), (0.115, 0.82)], GLASS, sides=8).fade(EMBER, 0.78, 0.64).glow()
    bars = (tube([(0, 0.66, 0.105, 0.007), (0, 0.74, 0.13, 0.007), (0, 0.82, 0.12, 0.007)], IRON, sides=3).ring(8)
            .outline(0))
    cap = lathe([(0, 0.82), (0.185, 0.81), (0.1, 0.87), (0.03, 0.95, BRASS), (0.012, 0.96), (0.025, 0.98), (0, 1.03)],
                roof, sides=8)
    slits = [blob((0.018, 0.034, 0.012), EMBER, sides=6).move(0, level, reach).ring(3, start).glow().outline(0)
             for level, reach, start in ((0.37, 0.143, 60), (0.53, 0.126, 0))]
    return join([shaft, glass, bars, cap, *slits]).scale(height), (0, height * 0.74, 0)


def door(width, height, colour):
    """An arched door that faces +z."""
    arch = [(width / 2 * cos(angle), height - width / 2 + width / 2 * sin(angle)) for angle in range(0, 181, 30)]
    outline = [(width / 2, 0), *arch, (-width / 2, 0)]
    frame = tube([(x, y, 0, width * 0.08) for x, y in outline], DARK_TIMBER, sides=4)
    return plate(outline, 0.08, colour).lit_as((0, 0, 1)).outline(0) + frame


def pile(height):
    """A mooring post that stands in water."""
    return lathe([(0.14, -0.6), (0.13, height - 0.3, ROPE), (0.16, height - 0.28), (0.16, height - 0.16, DARK_TIMBER),
                  (0.13, height - 0.14), (0.13, height, PALE_TIMBER), (0, height + 0.02)], DARK_TIMBER, sides=6)
