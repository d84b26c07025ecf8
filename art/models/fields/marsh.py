"""The reed marsh: a round landing stage on still water, and a boardwalk to a lamp on stilts."""

import numpy as np

from kit.maths import UP, cos, polar, ramp, vec
from kit.mesh import join
from kit.shapes import block, lathe, loft, rod

from . import nature, props
from .scenery import ANY_WAY, Scenery, ground

WATER_LEVEL = -0.32
WATER, DEEP_WATER, PALE_WATER = "#3A82B0", "#2C5C9C", "#52A4C0"
WILLOW = ("#2F6A5C", "#8FBE68")
DECK_WIDTH, DECK_LENGTH, BOARD = 3.5, 5.0, 0.4


def water():
    """It glows a little, as it would with the sky in it."""
    surface = ground(WATER, [(DEEP_WATER, 7), (PALE_WATER, 5)], WATER_LEVEL)
    return surface.wash("#8C90D0", lambda x, y, z: 0.7 * ramp(9, 30, np.hypot(x, z))).glow(0.45)


def ripple(radius):
    arc = [[polar(radius + side * 0.03 * cos(angle * 0.75), angle) for angle in range(-120, 121, 30)]
           for side in (1, -1)]
    return loft(arc, "#B9E6E8", closed=False).move(y=0.015).glow(0.25)


def reflect(scenery, x, z, length, level=WATER_LEVEL):
    """Lays the broken streak of a lamp on the water, towards the stage."""
    for share in np.linspace(0, 1, 6):
        glint = (nature.lily_pad(1, "#FFD27A")
                 .scale(length * scenery.between(0.1, 0.17) * (1.15 - share), 1, length * 0.035))
        scenery.put("ground", glint.glow(0.9), (x + scenery.between(-0.1, 0.1), level + 0.025, z - share * length))


def pond_life(scenery, places, level=WATER_LEVEL):
    for index, place in enumerate(places):
        place = vec(place) + UP * level
        for layer, offset in enumerate(scenery.spots(3, 0.35, 0.7)):
            scenery.put("ground",
                        nature.lily_pad(scenery.between(0.22, 0.45), scenery.pick(("#5CA648", "#7FBE58", "#4A9458"))),
                        place + offset + UP * (0.03 + 0.008 * layer), ANY_WAY)
        scenery.put("ground", ripple(scenery.between(1, 1.3)), place, ANY_WAY)
        if index % 3 == 0:
            scenery.put("plants", nature.lily(0.3), place + UP * 0.04)
            scenery.light(place + UP * 0.2, 0.8, colour="#F078A8")


def lay_deck(scenery):
    rows = np.arange(-DECK_LENGTH + BOARD / 2, DECK_LENGTH, BOARD)
    halves = [DECK_WIDTH * (1 - abs(z / DECK_LENGTH) ** 2.6) ** (1 / 2.6) + scenery.between(-0.08, 0.08) for z in rows]
    walk = [(z, x - 0.85 + scenery.between(-0.1, 0.1), x + 0.85 + scenery.between(-0.1, 0.1))
            for z in [*np.arange(DECK_LENGTH + BOARD / 2, 16, BOARD), *np.arange(-DECK_LENGTH - BOARD / 2, -19, -BOARD)]
            for x in [0.7 * np.sin((abs(z) - 5) * 0.55)]]
    scenery.put("ground",
                props.planks([(z, -half, half) for z, half in zip(rows, halves)] + walk, BOARD, scenery.random))
    scenery.shades.append((vec((0, -3, 0)), 6.5))
    posts = [(side * (half + 0.1), 0, z) for z, half in list(zip(rows, halves))[1::4] + [(rows[-1], halves[-1])]
             for side in (1, -1)]
    posts += [(x, 0, z) for z, *ends in walk[4::7] for x in ends]
    scenery.strew("props", lambda: props.pile(scenery.between(0.35, 0.5)), posts)
    scenery.put("props",
                join(lathe([(0.3, 0), (0.34, 0.04), (0.28, 0.09), (0.16, 0.08), (0.14, 0)], props.ROPE, sides=10)
                     .scale(1 - 0.12 * turn).move(y=0.08 * turn) for turn in range(2)), (2.2, 0, 4.1))
    scenery.spotlight(6)


def stilt_lamp(scenery):
    legs = (rod((1.5, -0.5, 1.5), (1.05, 2.3, 1.05), 0.13, props.DARK_TIMBER).ring(4)
            + rod((-1.35, 0.2, 1.4), (1.1, 2, 1.12), 0.06, props.TIMBER, sides=4).ring(4))
    thatch = (lathe([(0, 4.1), (2.1, 3.85), (1.9, 4.15), (1.3, 4.6), (1.4, 4.55), (0.55, 5.3), (0, 5.35)], "#C9A85C",
                    sides=16, shape=lambda radius, height, angle: (radius, height + 0.05 * radius * cos(angle * 8)))
              .fade("#8A7048", 4.6, 3.8))
    hut = join([legs, lathe([(0, 2.1), (1.95, 2.15), (1.95, 2.35), (0, 2.35)], props.TIMBER, sides=8).faceted(),
                lathe([(1.25, 2.3), (1.2, 4.2)], props.PALE_TIMBER, sides=10).faceted().mottled(0.12), thatch,
                props.window(0.42).move(0, 3.25, 1.24).ring(4), props.lantern(1.5, props.BRASS).move(y=6.1),
                rod((0.3, 0, 2.5), (0.3, 2.3, 1.9), 0.05, props.PALE_TIMBER, sides=4).pair(),
                *(block(0.6, 0.07, 0.07, props.PALE_TIMBER).move(0, rung, 2.5 - rung * 0.26)
                  for rung in np.arange(0.3, 2.2, 0.4))])
    scenery.lamp((hut, (0, 6.1, 0)), (0, 0, 18), 180, reach=5, halo=7)
    scenery.light((0, 3.2, 16.6), 2.2)
    for side in (1, -1):
        props.hang_garland(scenery, (side * 1.7, 3.9, 17.2), (side * 6.2, 2.9, 13), 4, 0.5)
        scenery.put("props", props.pile(3.1), (side * 6.2, 0, 13))


def grow(scenery):
    random = scenery.random
    islets = [vec((4.6, 0, 7.6)), vec((-4.4, 0, 9)), vec((3.4, 0, 12.5)), vec((-3.2, 0, 14)),
              *scenery.spots(5, 9, 12, 40, 160), *scenery.spots(5, 9, 12, 200, 320)]
    for place in islets:
        scenery.put("ground", nature.hill(1.5, 0.55, "#3F6A48", "#7FA850"), place)
        scenery.strew("plants", lambda: nature.reed_clump(scenery.between(1.3, 2.1), random),
                      [place + offset - UP * 0.2 for offset in scenery.spots(4, 0.3, 1)])
    scenery.strew("plants", lambda: nature.blades(8, scenery.between(0.6, 0.85), 0.08, "#3F6A48", "#B4C868", random),
                  [place + UP * WATER_LEVEL for place in scenery.spots(40, 5.4, 8) if abs(place[0]) > 1.8])
    scenery.strew("plants", lambda: nature.blades(10, scenery.between(2, 3), 0.42, "#35604C", "#C0B868", random),
                  [place + UP * WATER_LEVEL for place in scenery.spots(90, 17, 25, 12, 348)])
    for place in [vec((7, 0, 20)), vec((-7.5, 0, 22)), *scenery.spots(5, 16, 19, 45, 315)]:
        scenery.put("ground", nature.hill(3.4, 0.9, "#3F6A48", "#6F9A50"), place)
        scenery.put("props", nature.willow(scenery.between(6, 7.5), *WILLOW, random), place, ANY_WAY)
    scenery.strew("distance", lambda: nature.far_tree(scenery.between(4, 7), *WILLOW, 2).move(y=-1),
                  scenery.spots(22, 32, 40))
    scenery.strew("distance",
                  lambda: nature.hill(scenery.between(14, 20), scenery.between(5, 10), "#2F6A6C", "#4A8A78"),
                  scenery.spots(12, 54, 60))
    pond_life(scenery, [(2.6, 0, 6.2), (-2.4, 0, 6.6), (-4.3, 0, 3.6), (-2.4, 0, -5.8), (2.6, 0, -5.7), (4.6, 0, 2),
                        (-2.4, 0, 11.5), *scenery.spots(9, 5.5, 9, 45, 150), *scenery.spots(9, 5.5, 9, 210, 315)])


def light_lamps(scenery):
    for x, z, turn in ((2.3, 8.2, 250), (-2.4, 8.6, 110), (8.4, 0, 270), (-8.4, -1, 90), (4.5, -8, 330),
                       (-4.5, -8, 30)):
        scenery.lamp(props.crook_lamp(2.0), (x, 0, z), turn, reach=4.2)
    for place in [vec((3.6, 0, 10.2)), vec((-3.6, 0, 6.2)), vec((2.4, 0, 15)), vec((-5, 0, 16)),
                  *scenery.spots(8, 7, 14, 40, 320)]:
        float_lantern = (props.paper_lantern(0.4, scenery.pick(props.PAPERS)).move(y=0.26)
                         + block(0.45, 0.08, 0.45, props.DARK_TIMBER))
        scenery.lamp((float_lantern, (0, 0.26, 0)), place + UP * WATER_LEVEL, reach=1.8, halo=1.4)
        reflect(scenery, place[0], place[2] - 0.4, 1.4)
    scenery.put("props", props.boat(3.2, "#1FA3A3"), (-2.6, WATER_LEVEL, 12.6), 35)
    scenery.put("props", props.boat(3, "#C8583C"), (6.4, WATER_LEVEL, -2), -15)


def build():
    scenery = Scenery(seed=1)
    scenery.put("ground", water())
    for step in (lay_deck, stilt_lamp, grow, light_lamps):
        step(scenery)
    return scenery.finish()
