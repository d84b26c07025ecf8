"""The snowy beacon: a paved terrace among firs, below the steps of the valley's greatest lamp."""

import numpy as np

from kit.maths import polar, sin, vec
from kit.mesh import join
from kit.shapes import blob, block, lathe, patch, plate, star

from . import nature, props
from .nature import SNOW
from .scenery import ANY_WAY, Scenery, ground, paved_ring, puddle, stepping_stone

BLUE_SNOW, FIR = "#B9C6EC", "#2F6462"
PAVING, JOINT = ("#8A8CB0", "#A9A8C4"), "#5A5A84"


def drift(radius, seed):
    return (lathe([(1, -0.04), (0.75, 0.12), (0.4, 0.24), (0, 0.28)], SNOW, sides=10).lumpy(0.04, 0.8, seed)
            .fade(BLUE_SNOW, 0.2, -0.15).scale(radius * 1.3, min(radius, 1.5), radius))


def lay_terrace(scenery):
    random = scenery.random
    scenery.put("ground", ground("#E2E8FA", [(BLUE_SNOW, 5), (SNOW, 3)]))
    for inner, outer, count, missing in ((0, 1.58, 12, 0), (1.65, 2.4, 16, 0), (2.4, 3.15, 22, 0),
                                         (3.15, 3.9, 28, 0.12), (3.9, 4.6, 34, 0.45)):
        scenery.put("ground", paved_ring(inner, outer, count, PAVING, JOINT, random, missing))
    sun = patch(star(1.3, 0.68, 12), "#D9A441") + patch(star(0.52, 0.52, 10), "#FFE3A3").move(z=0.003)
    scenery.put("ground", paved_ring(1.5, 1.65, 24, ("#D9A441", "#E8B94A"), JOINT, random).move(y=0.003)
                + sun.turn(x=-90).move(y=0.003))
    for index, place in enumerate(scenery.spots(13, 3.3, 4.4)):
        scenery.put("ground", puddle(scenery.between(0.4, 0.85), "#E2E8FA", 0.003 + 0.0003 * index, seed=index,
                                     wobble=0.3, sides=16, rings=1, centre=SNOW), place)
    scenery.strew("ground", lambda: stepping_stone(0.48, PAVING[1], JOINT, random),
                  [(0.45 * (-1) ** index, 0, side * z) for side in (1, -1)
                   for index, z in enumerate(np.arange(5.1, 12, 0.62))])
    scenery.strew("ground", lambda: drift(scenery.between(0.7, 1.5), random.randint(99)),
                  scenery.spots(12, 6, 10, 22, 160) + scenery.spots(12, 6, 10, 200, 338))
    scenery.strew("plants",
                  lambda: nature.blades(5, scenery.between(0.3, 0.5), 0.05, "#8A7458", "#E0CC9C", random, 0.5),
                  scenery.spots(56, 4.6, 9, 10, 350))
    scenery.spotlight(5.5)


def banner(height):
    cloth = (plate([(-0.38, 0), (-0.38, -1.5), (0, -1.2), (0.38, -1.5), (0.38, 0)], 0.05, "#C8483C")
             .lit_as((0, 0, -1), 0.7))
    emblem = plate(star(0.24, 0.13, 8), 0.1, "#FFD35C").move(y=-0.55).outline(0)
    return join([block(0.09, height, 0.09, props.DARK_TIMBER), block(1, 0.07, 0.07, props.BRASS).move(y=height - 0.2),
                 (cloth + emblem).move(0, height - 0.2, -0.09)])


def raise_tower(scenery):
    steps = [block(3.6, 0.22 * (index + 1), 0.7, PAVING[index % 2]).move(z=12.3 + 0.7 * index) for index in range(8)]
    caps = [blob((0.55, 0.1, 0.36), SNOW, sides=6).move(1.35 + 0.15 * sin(index * 140), 0.22 * (index + 1), 12.3
                                                        + 0.7 * index).outline(0.4) for index in range(8)]
    walls = [block(0.6, 0.8 + 0.6 * index, 1.9, props.STONE).move(2.1, 0, 12.9 + 1.9 * index)
             + blob((0.42, 0.16, 1.05), SNOW, sides=8, rings=4, square=0.6)
             .move(2.1, 0.85 + 0.6 * index, 12.9 + 1.9 * index) for index in range(3)]
    scenery.put("props", join(steps) + join(caps + walls).pair())
    mound = lathe([(7.5, 0), (6.4, 1.3, SNOW), (6, 1.7), (0, 1.8)], "#7A7CA4", sides=14).lumpy(0.2, 3).scale(1.4, 1, 1)
    scenery.put("ground", mound, (0, 0, 23.5))
    tower, flame = props.lamp_tower(8.4, "#B4B0C8")
    tower = tower.scale(1.25, 1, 1.25) + props.door(1.1, 1.7, props.EMBER).glow(0.8).move(z=2.18)
    scenery.lamp((tower, flame), (0, 1.7, 23.5), 180, reach=5, halo=10)
    scenery.light((0, 2.6, 20.4), 2.6, 4.5)
    for side in (1, -1):
        scenery.put("props", banner(3.8), (side * 3.3, 0, 14.5))


def ruin(height, random):
    drums = [lathe([(0, 0), (0.46, 0), (0.46, 0.76), (0, 0.76)], props.STONE, sides=7).faceted().mottled(0.12)
             .turn(y=random.uniform(0, 50)).move(random.uniform(-0.04, 0.04), 0.3 + 0.78 * level, 0)
             for level in range(height)]
    return join([block(1.2, 0.32, 1.2, props.STONE), *drums,
                 blob((0.54, 0.2, 0.54), SNOW, sides=8).move(y=0.33 + 0.78 * height)])


def dress_slopes(scenery):
    random = scenery.random
    near = [vec((5, 0, 12)), vec((-5.4, 0, 13)), vec((5.6, 0, 18)), vec((-6.2, 0, 19)),
            *scenery.spots(15, 13, 17, 32, 328)]
    scenery.strew("props", lambda: nature.fir(scenery.between(4.5, 7), FIR), near, shade=2.8)
    scenery.strew("props", lambda: nature.fir(scenery.between(1.3, 2), FIR, tiers=3),
                  [vec((-4.2, 0, 9.4)), *scenery.spots(6, 10, 12, 40, 320)], shade=1.2)
    scenery.strew("distance", lambda: nature.fir(scenery.between(6, 10), "#3A6478", tiers=3, sides=6),
                  scenery.spots(56, 21, 34, 14, 346))
    scenery.strew("distance", lambda: nature.mountain(scenery.between(15, 20), scenery.between(13, 22), "#6A74A8", SNOW,
                                                      random.randint(99)), scenery.spots(14, 52, 60))
    scenery.strew("props",
                  lambda: nature.boulder(vec((0.7, 0.5, 0.6)) * scenery.between(0.5, 1.3), "#7A7CA4",
                                         random.randint(99), sides=7).capped(SNOW, 0.62),
                  scenery.spots(14, 7.5, 11, 20, 340), shade=1.4)
    for angle, height in ((27, 2), (58, 4), (98, 1), (128, 3), (232, 3), (262, 2), (305, 4)):
        scenery.put("props", ruin(height, random), polar(11.4, angle), ANY_WAY, shade=1.6)
    for angle in (17, -17, 78, 150, 210, 282):
        scenery.lamp(props.brazier(1.0), polar(8.6, angle), angle, reach=4.2, halo=2.8)


def build():
    scenery = Scenery(seed=4)
    for step in (lay_terrace, raise_tower, dress_slopes):
        step(scenery)
    return scenery.finish()
