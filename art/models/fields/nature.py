"""Plants and stones. Each stands on the origin."""

import numpy as np

from kit.maths import UP, cos, polar, ramp, unit, vec
from kit.mesh import Mesh, join
from kit.shapes import blob, disc, lathe, leaf, tube

BARK = "#6B4A3A"
SNOW = "#F2F5FF"


def boulder(size, colour, seed, sides=8):
    return (blob(1, colour, sides=sides, rings=max(3, sides * 5 // 8), square=0.8).lumpy(0.14, 1.3, seed)
            .scale(*vec(size) * np.ones(3)).faceted().mottled(0.14))


def crystal(height, colour):
    prism = lathe([(0.1, -0.1), (0.17, 0.68), (0, 1)], colour, sides=5).faceted()
    facets = prism.wash("#30285A", lambda x, y, z: 0.45 * ramp(0.7, -0.1, y) + 0.22 * (prism.normals[:, 0] > 0.2))
    return facets.scale(height).glow(0.8)


def crystal_cluster(height, colour, random):
    shards = [crystal(height * random.uniform(0.35, 0.65), colour)
              .turn(random.uniform(22, 48), angle + random.uniform(-25, 25)) for angle in range(0, 360, 90)]
    return join([crystal(height, colour).turn(z=random.uniform(-10, 10)), *shards])


def cattail(height, colour, thickness, sides=6):
    head = lathe([(0, height - thickness * 5.6), (thickness, height - thickness * 5),
                  (thickness, height - thickness * 1.2), (0, height - thickness * 0.5)], colour, sides=sides)
    return (head + tube([(0, 0, 0, thickness * 0.35), (0, height + thickness, 0, thickness * 0.15)], "#9AA858", sides=3)
            .outline(0.5))


def lily(size):
    petals = [leaf(length, 0.42, "#FFD0E0", steps=1).fade("#F078A8", 0.2, 1).turn(x=lean).ring(6, start)
              for length, lean, start in ((1, 62, 0), (0.9, 32, 30))]
    return join([*petals, blob(0.18, "#FFE45C", sides=5).move(y=0.2)]).scale(size).glow(0.4).outline(0.5)


def lily_pad(radius, colour):
    notched = lathe([(1, 0), (0, 0)], colour, sides=9,
                    shape=lambda share, height, angle: (share * (0.3 if angle == 0 else 1), height))
    return notched.scale(radius)


def blades(count, height, width, root, tip, random, spread=0.35):
    """A tuft of grass or reeds. Its blades have two faces and are lit like the ground."""
    triangles = []
    for angle in random.uniform(0, 360) + np.arange(count) * 360 / count:
        foot, side = polar(width * 0.8, angle), polar(width / 2, angle + 90 + random.uniform(-50, 50))
        top = polar(height * spread * random.uniform(0.4, 1.3), angle, height * random.uniform(0.65, 1))
        triangles.append((foot - side, foot + side, top))
    tuft = Mesh.of(triangles) + Mesh.of(vec(triangles)[:, ::-1])
    return tuft.paint(root).fade(tip, 0, height * 0.9).lit_as(UP).sway(0, max(height, 0.9))


def reed_clump(height, random):
    heads = [cattail(height * random.uniform(0.9, 1.2), "#7A4A2C", height * 0.028, 4)
             .turn(random.uniform(3, 14), random.uniform(0, 360)) for _ in range(2)]
    return blades(7, height, height * 0.085, "#3F6A48", "#D2C470", random) + join(heads).sway(0, max(height, 0.9))


def flower(height, colour):
    head = lathe([(0.075, 0.02), (0.025, 0.005, "#FFC94A"), (0, 0.02)], colour, sides=5).turn(x=20).move(y=height)
    stem = tube([(0, 0, 0, 0.012), (0, height, 0, 0)], "#5C9A4A", sides=3)
    return (head.glow(0.45) + stem).lit_as(UP).sway(0, 0.9)


def toadstool(height, colour, glow=0.0, sides=8):
    cap = lathe([(0, 0.62), (0.52, 0.58, colour), (0.5, 0.72), (0.3, 0.93), (0, 1)], "#E6D2B0", sides=sides).glow(glow)
    spots = [disc(0.085, 0.085, "#FFF8E6", sides=6).turn(x=-44).move(0, 0.835, 0.395).ring(4, 22)
             .glow(glow)] if sides > 6 else []
    return join([lathe([(0.18, 0), (0.12, 0.64)], "#F2E4C6", sides=5).glow(glow / 2), cap, *spots]).scale(height)


def foliage(radius, dark, light, seed, sides=9):
    """One cloud of leaves, centred on the origin."""
    cloud = blob((1, 0.78, 1), dark, sides=sides, rings=max(4, sides * 2 // 3)).lumpy(0.1, 0.8, seed)
    return cloud.fade(light, -0.35, 0.75).scale(radius)


def leafy(cloud, count, size, random):
    """Breaks up a cloud of foliage with leaves that hang out of it."""
    leaves = []
    for corner in random.choice(len(cloud) // 3, count, replace=False) * 3:
        root, normal = cloud.centres[corner], unit(cloud.normals[corner:corner + 3].sum(axis=0))
        down = unit(normal * normal[1] - UP + random.uniform(-0.5, 0.5, 3))
        side, middle = np.cross(normal, down) * size * 0.36, root + (down * 0.45 + normal * 0.32) * size
        tip = root + (down + normal * 0.5) * size
        blade = Mesh.of([(root, middle - side, tip), (root, tip, middle + side)])
        leaves.append(blade.paint(cloud.colours[corner:corner + 3].max(axis=0) * 1.14).lit_as(normal).outline(0))
    return join([cloud, *leaves])


def bush(radius, dark, light, random):
    clouds = join(foliage(share, dark, light, random.randint(99), 7).move(x, share * 0.45, z)
                  for share, x, z in ((1, 0, 0), (0.68, 0.9, 0.2), (0.58, -0.85, 0.3)))
    return leafy(clouds.keep(lambda x, y, z: y > 0), 24, 0.42, random).scale(radius)


def round_tree(height, dark, light, random, sides=9):
    """A tree with flaring roots and a crown of several clouds."""
    def rooted(radius, level, angle):
        return radius * (1 + 0.35 * cos(angle * 4) * ramp(0.08, 0, level)), level

    trunk = (lathe([(0.12, -0.01), (0.075, 0.05), (0.055, 0.2), (0.048, 0.4), (0.06, 0.62)], BARK, sides=8,
                   shape=rooted) .fade("#3F3040", 0.25, 0.6))
    lean = random.uniform(-0.05, 0.05)
    trunk = trunk.warp(lambda points: points + np.sin(points[:, 1:2] * 6) * (lean, 0, 0))
    clouds = [foliage(0.27, dark, light, random.randint(99), sides).move(y=0.8)]
    clouds += [foliage(random.uniform(0.17, 0.22), dark, light, random.randint(99), sides - 1)
               .at(polar(0.23, angle, random.uniform(0.55, 0.66))) for angle in (0, 90, 180, 270)]
    return (trunk + leafy(join(clouds), sides * sides, 0.68 / sides, random)).scale(height)


def far_tree(height, dark, light, seed):
    return ((foliage(0.36, dark, light, seed, 7).scale(1, 1.3, 1).move(y=0.62)
             + lathe([(0.06, 0), (0.04, 0.35)], dark, sides=4)).scale(height))


def willow(height, dark, light, random, boughs=9):
    def bough(reach, top, bottom):
        width = 1.0 / boughs
        path = [(0, top, reach * 0.2, width * 0.4), (0, top - 0.02, reach * 0.65, width * 0.8),
                (0, top - 0.14, reach * 0.93, width), (0, (top + bottom) / 2 - 0.1, reach, width * 0.7),
                (0, bottom, reach * 0.98, 0)]
        return tube(path, dark, sides=4, flat=0.5, up=UP).fade(light, bottom, top + 0.1)

    trunk = tube([(0, -0.02, 0, 0.11), (0.03, 0.15, 0, 0.06), (-0.04, 0.45, 0, 0.05), (0, 0.9, 0, 0.04)], BARK, sides=6)
    curtains = [bough(reach, top, bottom + random.uniform(0, 0.16)).turn(y=360 * (index + reach * 4) / boughs)
                for reach, top, bottom in ((0.42, 0.78, 0.16), (0.28, 0.96, 0.46)) for index in range(boughs)]
    return join([trunk, foliage(0.22, dark, light, 1, 6).move(y=0.8), *curtains]).scale(height)


def fir(height, colour, snowy=True, tiers=4, sides=12):
    def tier(index):
        radius, base, rise = 0.3 * (1 - index / (tiers + 0.7)), 0.12 + 0.76 * index / tiers, 1.25 / tiers
        rows = [(0, base + 0.03), (radius, base), (radius * 0.76, base + rise * 0.24, SNOW if snowy else colour),
                (0, base + rise)]
        return (lathe(rows if sides > 8 else rows[1:], colour, sides=sides,
                      shape=lambda reach, level, angle: (reach * (1 + 0.1 * cos(angle * sides / 2)), level
                                                         - 0.09 * reach * cos(angle * sides / 2))).turn(y=index * 25))

    return (join([lathe([(0.04, 0), (0.03, 0.18)], BARK, sides=5), *(tier(index) for index in range(tiers))])
            .scale(height))


def fallen_log(length, radius, moss):
    log = lathe([(0, 0), (radius * 0.8, 0, BARK), (radius, 0.02), (radius * 1.05, length / 2), (radius, length - 0.02),
                 (radius * 0.8, length, "#D9B47C"), (0, length)], "#D9B47C", sides=8)
    return log.move(y=-length / 2).turn(z=90).move(y=radius * 0.8).capped(moss, 0.85)


def stump(radius):
    return (lathe([(1.45, 0), (1.05, 0.35), (1, 1), (0.85, 1.02, "#D9B47C"), (0.5, 1.02, "#B98A56"),
                   (0.4, 1.02, "#D9B47C"), (0, 1.02)], BARK, sides=8).scale(radius))


def mountain(radius, height, colour, peak, seed):
    cone = (lathe([(1, 0), (0.7, 0.25), (0.46, 0.5), (0.22, 0.78), (0, 1)], colour, sides=9).lumpy(0.07, 0.5, seed)
            .faceted())
    return cone.paint(peak, lambda x, y, z: y > 0.5).scale(radius, height, radius).move(y=-1)


def hill(radius, height, colour, top):
    return (lathe([(1, 0), (0.8, 0.42), (0.55, 0.76), (0.28, 0.95), (0, 1)], colour, sides=10).fade(top, 0.2, 1)
            .scale(radius, height, radius).move(y=-0.5))
