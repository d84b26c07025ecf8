"""The two home fields, which are seen from -z only, and the gift that floats above them."""

import numpy as np

from kit.maths import UP, cos, polar, sin, spline, vec
from kit.mesh import join
from kit.model import Marker, Model, Part
from kit.motion import looped
from kit.rig import Rig
from kit.shapes import blob, block, lathe, loft, plate, rod, tube

from . import marsh, nature, props, wood
from .scenery import ANY_WAY, Scenery, ground, paved_ring, puddle, stepping_stone, trail

PLASTER, TILES = "#F0DDB8", ("#3F5A9A", "#4F72B0")
# What the home screen looks up.
PLACES = [
    Marker("Chara1", (0, 0, -0.8), turn=180),
    Marker("Chara2", (1.04, 0, 0.45), turn=192),
    Marker("Chara3", (-1.08, 0, 0.6), turn=172),
    Marker("CameraPos", (0, 2.8, -7.7)),
    Marker("CameraAim", (0, 1.3, 0)),
    Marker("Reward", (-1.05, 2.55, 0.6)),
]


def home_field(seed, *steps):
    scenery = Scenery(seed)
    for step in steps:
        step(scenery)
    scenery.spotlight(4.5)
    scenery.model.markers += PLACES
    return scenery.finish()


def roof_tiles(random):
    """One slope, in courses that sweep out at the eaves."""
    def slope(share):
        return vec((1.95 * share, 4.15 - 2.75 * share + 0.6 * share ** 2.5, 0))

    tiles = []
    for start in np.arange(6) / 6:
        upper, lower = slope(start), slope(start + 0.2) + UP * 0.07
        lean = np.degrees(np.arctan2(*(lower - upper)[1::-1]))
        tiles += [blob((0.33, 0.075, 0.3), TILES[random.randint(2)], sides=8, rings=4, square=0.45).turn(z=lean)
                  .at((upper + lower) / 2 + (0, 0, z)) for z in np.linspace(-1.3, 1.45, 6)]
    return join(tiles)


def cottage(random):
    """Its gable faces +z."""
    gable = vec([(1.5, 0), (1.5, 1), (1.5, 2.2), (0.75, 3.05), (0, 4.0), (-0.75, 3.05), (-1.5, 2.2), (-1.5, 1),
                 (-1.5, 0), (0, 0)])
    walls = (loft([[(*(0, 1.6) + (point - (0, 1.6)) * share, z) for point in gable]
                   for share, z in ((0, -1.4), (1, -1.4), (1, 1.4), (0.5, 1.4), (0, 1.4))], PLASTER).faceted()
             .outline(0))
    beams = [block(0.16, 2.2, 0.16, props.DARK_TIMBER).move(1.46, 0, 1.38).pair(),
             block(3.1, 0.16, 0.12, props.DARK_TIMBER).move(0, 2.08, 1.42)]
    footing = [nature.boulder((0.24, 0.18, 0.12), props.STONE, index, sides=6).move(x, 0.14, 1.44)
               for index, x in enumerate((-1.3, -0.88, -0.46, 1.3))]
    chimney = (block(0.5, 1.7, 0.5, "#B0705C", 0.85).move(0.95, 2.7, 0)
               + block(0.6, 0.16, 0.6, props.STONE).move(0.95, 4.35, 0))
    planter = (block(0.9, 0.2, 0.26, props.TIMBER, 1.1)
               + join(blob(0.1, wood.PETALS[index % 4], sides=5).move(x, 0.26, 0.03).outline(0.4)
                      for index, x in enumerate(np.linspace(-0.36, 0.36, 5))))
    entrance = (props.door(0.9, 1.7, "#C8583C") + props.window(0.16).move(0, 1.25, 0.05)
                + blob(0.045, props.BRASS, sides=5).move(-0.28, 0.8, 0.07))
    return join([walls, *beams, *footing, chimney, roof_tiles(random).pair(),
                 rod((0, 4.2, -1.6), (0, 4.2, 1.8), 0.13, TILES[0]), entrance.move(0.55, 0, 1.42), props.window(0.36)
                 .move(-0.7, 1.35, 1.42), planter.move(-0.7, 0.68, 1.55), props.window(0.4).move(0, 2.8, 1.42)])


def smoke(scenery, origin):
    for step in range(3):
        puff = nature.foliage(0.16 + 0.08 * step, "#B9B4D4", "#F0E8F0", step, 10).glow(0.55).lit_as(UP)
        scenery.put("plants", puff.sway(-3, 1), vec(origin) + (-0.09 * step ** 1.6, 0.36 * step + 0.03 * step ** 2, 0))


def valley(scenery, tower):
    """Woods, hills and a great lamp, behind a home."""
    scenery.strew("distance", lambda: nature.hill(scenery.between(11, 16), scenery.between(3.5, 6), "#2F6A5C",
                                                  "#4A8A68"), scenery.spots(7, 44, 50, -50, 50))
    scenery.strew("distance",
                  lambda: nature.mountain(16, scenery.between(9, 13), "#5A64A0", nature.SNOW,
                                          scenery.random.randint(99)), scenery.spots(5, 62, 66, -42, 42))
    mesh, flame = props.lamp_tower(7, sides=8)
    scenery.put("distance", mesh + nature.hill(8, tower[1] + 0.8, "#2F6A5C", "#5C9A62").move(y=-tower[1]), tower)
    scenery.light(vec(tower) + flame, 8)


def lay_yard(scenery):
    random = scenery.random
    scenery.put("ground", ground(wood.GRASS, [(wood.DEEP_GRASS, 4), (wood.PALE_GRASS, 2.5)])
                + trail(spline([(0.3, -8), (-0.2, -4), (0, 0), (0.3, 6)], 5), 1.3, wood.EARTH, -0.03))
    scenery.put("ground", puddle(2.0, wood.EARTH, -0.025, seed=1, wobble=0.08, sides=36, rings=3))
    for inner, outer, count, missing in ((0, 0.45, 5, 0), (0.45, 0.9, 10, 0), (0.9, 1.35, 16, 0), (1.35, 1.8, 22, 0.2)):
        scenery.put("ground", paved_ring(inner, outer, count, ("#B4AC9C", "#D9CBB0"), "#85704F", random, missing))
    scenery.strew("ground", lambda: stepping_stone(0.27, "#C4BCA8", "#7A6A54", random),
                  [(0.22 * (-1) ** index + 0.05 * z, 0, z)
                   for index, z in enumerate([*np.arange(-4.8, -2, 0.45), *np.arange(2.2, 6, 0.5)])])
    wood.meadow(scenery, 2.1, 3.6, 70, 22)
    wood.meadow(scenery, 3.6, 7, 90, 20)


def build_cottage(scenery):
    scenery.put("props", cottage(scenery.random), (1.15, 0, 7.6), 194, shade=3.4)
    smoke(scenery, (0.2, 4.8, 7.8))
    scenery.light((1.5, 1.35, 5.9), 1.6, 2.4)
    scenery.light((0.8, 2.8, 6.0), 1.8, 1.6)
    scenery.light((0.4, 1.6, 4.2), 0, 4.6)
    scenery.lamp(props.street_lamp(1.75), (-2.35, 0, 4.2), reach=4, halo=2.2)
    scenery.lamp(props.crook_lamp(1.7), (2.75, 0, 3.2), 260, reach=3.4, halo=1.6)
    props.hang_garland(scenery, (-0.45, 2.5, 6.3), (-3.6, 3, 7.4), 5, 0.4, 0.24)


def plant_garden(scenery):
    random = scenery.random
    for x, z, height, crown in ((-4.3, 8.2, 5.6, 3), (5.2, 11, 6.5, 0), (-6.8, 12, 7, 1), (7, 6, 6.5, 2),
                                (-7, 4, 6, 0)):
        scenery.put("props", nature.round_tree(height, *wood.CROWNS[crown], random, 14), (x, 0, z), ANY_WAY, shade=2.6)
    for x, z, radius in ((-2.6, 5.6, 0.6), (3.3, 5.4, 0.6), (-1.3, 9.5, 0.8), (-4.6, 5, 0.8), (4.6, 4, 0.7)):
        scenery.put("props", nature.bush(radius, *wood.CROWNS[2], random), (x, 0, z), 20, shade=radius * 2)
    for x, z, height in ((-1.3, -2.1, 0.34), (-1.12, -2.3, 0.2), (1.3, -2, 0.26)):
        scenery.put("props", nature.toadstool(height, "#E0583C", sides=12).outline(0.4), (x, 0, z), ANY_WAY)
    scenery.put("props", props.fence(4.4, 7, "#E6D8BC"), (-3, 0, 6.6), -6)
    scenery.put("props", props.barrel(0.75) + props.lantern(0.3, props.BRASS).move(y=0.93)
                + props.crate(0.5).turn(y=20).move(0.6, 0, -0.2), (2.1, 0, 4.7), shade=1)
    scenery.strew("distance", lambda: nature.far_tree(scenery.between(3, 4.6), *scenery.pick(wood.CROWNS[:3]), 1),
                  scenery.spots(22, 20, 30, -50, 50))
    valley(scenery, (-3.6, 3.6, 40))


def cottage_yard():
    return home_field(5, lay_yard, build_cottage, plant_garden)


def tent():
    stripes = [lathe([(1.5, 0), (1.35, 0.9), (1.45, 0.92), (1.42, 1.1), (0.75, 1.7), (0.25, 2.35), (0, 2.7)], colour,
                     sides=16) .keep(lambda x, y, z, odd=odd: np.floor(np.degrees(np.arctan2(x, z)) / 22.5) % 2 == odd)
               for odd, colour in enumerate(("#F0E2C0", "#2A9A9C"))]
    opening = (plate([(0.6, 0), (0.25, 0.7), (0, 1.35), (-0.25, 0.7), (-0.6, 0)], 0.06, props.GLASS)
               .fade(props.EMBER, 1.1, 0).glow().turn(x=-7).move(z=1.56))
    pennant = plate([(0, 0), (0.6, 0.12), (0, 0.3)], 0.04, "#FF7F6B").move(y=2.85)
    return join([*stripes, opening, pennant, rod((0, 2.5, 0), (0, 3.2, 0), 0.03, props.TIMBER)])


def camp_fire():
    stones = [nature.boulder((0.15, 0.11, 0.13), props.STONE, angle, sides=5).at(polar(0.45, angle, 0.05))
              for angle in range(0, 360, 40)]
    logs = rod((0, 0.04, 0.36), (0, 0.25, 0), 0.06, props.DARK_TIMBER).ring(5)
    pot = (lathe([(0, 0), (0.16, 0.03), (0.22, 0.15), (0.17, 0.28), (0.2, 0.31, "#E8A844"), (0, 0.28)], props.IRON,
                 sides=8).move(y=0.78))
    tripod = (rod((0, 0, 0.7), (0, 1.6, -0.08), 0.025, props.TIMBER, sides=4).ring(3)
              + rod((0, 1.05, 0), (0, 1.45, 0), 0.01, props.IRON, sides=3))
    return join([*stones, logs, pot, tripod, props.flame(0.62).move(y=0.12)]), (0, 0.45, 0)


def lay_shore(scenery):
    random = scenery.random
    shore = (puddle(9.3, "#C9B484", -0.1, seed=3, wobble=0.05, sides=64, rings=1)
             + puddle(8.7, wood.GRASS, -0.04, seed=3, wobble=0.05, sides=64, rings=14)
             .wash(wood.DEEP_GRASS, lambda x, y, z: 0.5 + 0.5 * sin(x * 70) * cos(z * 55)))
    scenery.put("ground", marsh.water() + shore.move(1.6, 0, -1.8))
    scenery.put("ground", puddle(2.1, wood.EARTH, -0.025, seed=4, wobble=0.16, sides=40, rings=4,
                                 centre=wood.PALE_EARTH) .scale(1, 1, 1.35))
    scenery.strew("ground", lambda: stepping_stone(scenery.between(0.08, 0.22), "#C4BCA8", "#7A6A54", random),
                  scenery.spots(22, 1, 2.6))
    wood.meadow(scenery, 2.3, 3.6, 70, 14)
    wood.meadow(scenery, 3.6, 5.6, 70, 12)
    scenery.put("ground", props.planks([(z, -0.6, 0.6 + scenery.between(0, 0.12)) for z in np.arange(0, 7, 0.35)], 0.35,
                                       random), (-1.1, 0.06, 5.4), -5)
    scenery.strew("props", lambda: props.pile(0.6),
                  [(-1.1 - 0.087 * z + side, 0, 5.4 + z) for z in (0.6, 3.4, 6.6) for side in (-0.7, 0.75)])
    scenery.put("props", props.boat(3.6, "#1FA3A3"), (-3.0, marsh.WATER_LEVEL, 11.5), 55)


def pitch_camp(scenery):
    scenery.lamp((tent(), (0, 0.6, 1.8)), (1.9, 0, 5.6), 200, reach=3.6, halo=1.8)
    scenery.lamp(camp_fire(), (-2.3, 0, 3.9), reach=3.6, halo=2.4)
    scenery.lamp(props.crook_lamp(2.5), (-0.7, 0, 11.8), 270, reach=3.6, halo=2.4)
    scenery.put("props", props.pile(3.1).scale(0.5, 1, 0.5), (-3.1, 0, 5))
    props.hang_garland(scenery, (1.9, 2.75, 5.6), (-3.1, 3, 5), 8, 0.45, 0.22)
    scenery.put("props", nature.stump(0.22).outline(0.5) + props.lantern(0.2, props.BRASS).move(y=0.34), (1.2, 0, -1.9))
    scenery.light((1.2, 0.36, -1.9), 0.7, 1.3)
    scenery.put("props", props.barrel(0.7) + props.crate(0.5).turn(y=20).move(0.5, 0, -0.4), (2.3, 0, 3), shade=1)


def plant_lakeside(scenery):
    random = scenery.random
    for x, z, height in ((4.6, 11.5, 6), (-7.4, 19, 5.6), (7.5, 5, 6)):
        scenery.put("props", nature.willow(height, *marsh.WILLOW, random, 18)
                    + nature.hill(2.4, 0.7, "#3F6A48", "#6F9A50"), (x, 0, z), ANY_WAY)
    scenery.strew("plants", lambda: nature.reed_clump(scenery.between(1.1, 1.7), random),
                  [place - UP * 0.3 for place in scenery.spots(9, 6.2, 7.6, -60, -22) + scenery.spots(6, 8, 12, 2, 22)])
    marsh.pond_life(scenery, [(0.4, 0, 9.4), (-4.6, 0, 8), (-4, 0, 14), (1, 0, 14)])
    marsh.reflect(scenery, -2.6, 30, 14)
    scenery.strew("distance", lambda: nature.fir(scenery.between(1.8, 3.2), "#2F6462", False, 3, 6).move(y=-0.5),
                  scenery.spots(60, 32, 35, -35, 35))
    valley(scenery, (-2.8, 2.8, 41))


def ferry_camp():
    return home_field(6, lay_shore, pitch_camp, plant_lakeside)


def gift_lantern():
    """A sky lantern that carries a parcel, centred on the origin."""
    def ribbed(radius, height, angle):
        return radius * (1 + 0.04 * cos(angle * 8)), height

    balloon = lathe([(0, 0.02), (0.09, 0, "#E0483A"), (0.11, 0.04, props.GLASS), (0.2, 0.14), (0.235, 0.27),
                     (0.2, 0.39), (0.1, 0.46, "#E0483A"), (0, 0.48)], props.GLASS, sides=16, shape=ribbed)
    balloon = balloon.paint("#F2643D",
                            lambda x, y, z: (np.floor(np.degrees(np.arctan2(x, z)) / 22.5) % 4 < 2) & (y > 0.04))
    cords = rod((0.07, 0.01, 0.07), (0.1, -0.15, 0.1), 0.005, props.ROPE, sides=3).ring(4).outline(0.3)
    bow = tube([(0, 0, 0, 0.01), (0.06, 0.035, 0, 0.035), (0.09, 0.045, 0, 0)], "#FFD35C", sides=6).pair()
    parcel = join([block(0.24, 0.19, 0.24, "#E0483A"), block(0.27, 0.055, 0.27, "#F2643D").move(y=0.16),
                   block(0.055, 0.225, 0.28, "#FFD35C").move(y=-0.003).ring(4).outline(0), bow.move(y=0.22)])
    rig = Rig()
    rig.add("balloon", "root", (0, 0.2, 0))
    rig.add("parcel", "balloon", (0, 0, 0))
    mesh = (balloon.glow(0.85).bind("balloon") + (cords + parcel.move(y=-0.37).glow(0.5)).bind("parcel"))
    drift = looped("Idle", 4.0, {},
                   [("balloon_at", (0, 0.06, 0), 2, 0), ("balloon", (0, 25, 5), 1, 0), ("parcel", (0, 0, 8), 1, -70)])
    model = Model([Part("body", mesh, {"outline": 0.012})], rig=rig, clips=[drift])
    model.halo((0, -0.03, 0), 0.6, bone="balloon")
    return model
