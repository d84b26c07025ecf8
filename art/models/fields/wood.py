"""The lamp wood: a clearing among round trees hung with lanterns, before a hollow tree with a light in it."""

from kit.maths import UP, cos, polar, ramp, spline, vec
from kit.mesh import join
from kit.shapes import lathe, patch, tube

from . import nature, props
from .scenery import ANY_WAY, Scenery, ground, paved_ring, puddle, stepping_stone, trail

GRASS, DEEP_GRASS, PALE_GRASS = "#5C9A52", "#3C7A54", "#86B558"
EARTH, PALE_EARTH = "#A98458", "#CDAA74"
CROWNS = [("#27604E", "#6FB058"), ("#2A5A5C", "#58A470"), ("#3A6A44", "#A4BE54"), ("#8A5038", "#E8A844")]
PETALS = ("#FFF3D6", "#FFD35C", "#B9C4FF", "#FFB0B8")
PATH = spline([(0, 3), (0.7, 7), (-0.5, 11), (0.3, 15), (0, 19)], 4)


def fallen_leaf(scenery):
    shape = patch([(0, -0.11), (0.06, 0), (0, 0.13), (-0.06, 0)], scenery.pick(("#E8A03C", "#D0683A", "#E8C860")))
    return shape.turn(x=-90).move(y=0.002)


def meadow(scenery, inner, outer, tufts, flowers):
    """Grass and flowers in a ring, clear of the path."""
    def off_path(count):
        return [place for place in scenery.spots(count, inner, outer) if abs(place[0]) > 0.7]

    scenery.strew("plants", lambda: nature.blades(5, scenery.between(0.25, 0.48), 0.09, DEEP_GRASS, "#B4D468",
                                                  scenery.random, 0.55), off_path(tufts))
    for place in off_path(flowers):
        colour = scenery.pick(PETALS)
        scenery.strew("plants", lambda: nature.flower(scenery.between(0.15, 0.32), colour),
                      [place + offset for offset in scenery.spots(3, 0.12, 0.4)])


def lay_ground(scenery):
    scenery.put("ground", ground(GRASS, [(DEEP_GRASS, 5), (PALE_GRASS, 3)]))
    clearing = puddle(3.7, EARTH, -0.025, seed=2, wobble=0.1, sides=56, rings=6, centre=PALE_EARTH).scale(0.82, 1, 1.2)
    scenery.put("ground", clearing + trail(PATH, 1.7, EARTH, -0.03) + trail(PATH * (-1, -1), 1.4, EARTH, -0.03))
    for inner, outer, count, missing in ((0, 0.5, 5, 0), (0.5, 1.05, 10, 0.1), (1.05, 1.6, 15, 0.4)):
        scenery.put("ground",
                    paved_ring(inner, outer, count, ("#B4AC9C", "#D4C8AC"), "#85704F", scenery.random, missing))
    stones = [(x + scenery.between(-0.35, 0.35), 0, z * side) for side in (1, -1) for x, z in PATH[2:] * (side, 1)]
    scenery.strew("ground", lambda: stepping_stone(scenery.between(0.28, 0.42), "#C4BCA8", "#7A6A54", scenery.random),
                  stones + scenery.spots(9, 2, 3))
    scenery.strew("ground", lambda: fallen_leaf(scenery), scenery.spots(70, 1.2, 7))
    meadow(scenery, 3.6, 6.5, 110, 20)
    meadow(scenery, 6.5, 12, 110, 16)
    scenery.spotlight(6.5)


def hollow_tree(scenery):
    def gnarled(radius, height, angle):
        return radius * (1 + (0.07 + 0.3 * ramp(2, 0, height)) * cos(angle * 6 + 180)), height

    trunk = (lathe([(2.7, -0.1), (2.1, 0.8), (1.75, 2), (1.6, 3.5), (1.7, 5), (2.3, 6.6)], "#7A5440", sides=24,
                   shape=gnarled).fade("#43323F", 3, 6.5))
    boughs = (tube([(1, 4.4, 0, 0.7), (3, 5.6, 0.6, 0.45), (5, 6, 1, 0.3), (6.4, 7.2, 1, 0.1)], "#5A4038", sides=6,
                   steps=2).pair())
    clouds = [(3.6, 0, 9.6, 0), (2.7, 3.6, 8.3, 0.8), (2.7, -3.7, 8.4, 0.6), (2, 6.3, 7.6, 0.6), (2, -6.4, 7.5, 0.8),
              (2.1, 0.6, 7.6, 2.2)]
    crown = [nature.foliage(radius, *CROWNS[index % 3], index, 11).at(place)
             for index, (radius, *place) in enumerate(clouds)]
    hollow = props.door(1.5, 2.5, props.GLASS).fade(props.EMBER, 2.2, 0).glow(0.9).turn(x=-9).move(0, 0, 2.2)
    scenery.put("props",
                join([trunk, boughs, nature.leafy(join(crown), 240, 0.8, scenery.random), hollow,
                      props.window(0.45).move(0, 3.9, 1.62)]), (0, 0, 20), 180, shade=7)
    scenery.light((0, 1.2, 17.2), 5, 6)
    for x, height in ((2.9, 4.3), (4.6, 4.9), (-3.1, 4.5), (-5, 4.7)):
        scenery.put("props", props.lantern(0.7, props.BRASS)
                    + tube([(0, 0.5, 0, 0.02), (0, 1.3, 0, 0.02)], props.IRON, sides=3), (x, height, 19.2))
        scenery.light((x, height, 19.2), 2.6, 3.5)


def plant_trees(scenery):
    places = [polar(13.5 + 1.8 * (index % 2), angle) for index, angle in enumerate(range(25, 336, 31))]
    for index, place in enumerate(places):
        scenery.put("props", nature.round_tree(scenery.between(7, 8.6), *CROWNS[index % 4], scenery.random), place,
                    ANY_WAY, shade=3.6)
    for first, second in zip(places, places[1:]):
        props.hang_garland(scenery, first + UP * 3.6, second + UP * 3.6, 3, size=0.46)
    props.hang_garland(scenery, places[0] + UP * 3.9, places[-1] + UP * 3.9, 7, 0.75, 0.42)
    scenery.strew("distance", lambda: nature.far_tree(scenery.between(7, 11), *scenery.pick(CROWNS[:3]), 1),
                  scenery.spots(20, 20, 25, 18, 342) + scenery.spots(22, 28, 34))
    scenery.strew("distance",
                  lambda: nature.hill(scenery.between(16, 22), scenery.between(9, 15), "#2A5A5C", "#3C7A64"),
                  scenery.spots(11, 54, 60))


def dress_edge(scenery):
    random = scenery.random
    scenery.strew("props", lambda: nature.bush(scenery.between(0.8, 1.25), *scenery.pick(CROWNS[:3]), random),
                  scenery.spots(7, 11.5, 13, 12, 165) + scenery.spots(7, 11.5, 13, 195, 348), shade=2)
    for x, z, height, colour in ((3.9, 9.6, 1.9, "#E0583C"), (2.9, 9.9, 1.0, "#E0583C"), (-4.7, 10, 1.4, "#F0A040"),
                                 (9, -3, 1.8, "#E0583C"), (-8.6, 4, 1.6, "#E0583C"), (-6, -8, 1.4, "#F0A040")):
        scenery.put("props", nature.toadstool(height, colour, sides=12).turn(z=8), (x, 0, z), ANY_WAY, shade=1.3)
    for place in [vec((2.9, 0, 5.2)), vec((-3.2, 0, 4.4)), vec((-2.3, 0, -4.9)), *scenery.spots(6, 6, 8, 40, 320)]:
        scenery.strew("props", lambda: nature.toadstool(scenery.between(0.2, 0.42), "#7FE0E8", 0.9, 6).outline(0.5),
                      [place + offset for offset in scenery.spots(3, 0.15, 0.3)])
        scenery.light(place + UP * 0.3, 0.7, 1.3, "#4FC8E0")
    scenery.strew("props",
                  lambda: nature.boulder(vec((0.6, 0.4, 0.5)) * scenery.between(0.5, 1.1), "#9A98B0",
                                         random.randint(99), sides=6).capped(PALE_GRASS, 0.85),
                  scenery.spots(10, 6.5, 10, 20, 340), shade=1)
    scenery.put("props", nature.fallen_log(2.8, 0.36, PALE_GRASS), (-3.6, 0, 8.4), -22, shade=1.8)
    scenery.put("props", nature.stump(0.48), (4.4, 0, 6.8), shade=1.2)
    scenery.put("props", props.signpost(), (-1.9, 0, 10.4))
    for angle in (70, 125, 240, 290):
        scenery.put("props", props.fence(3, 4), polar(10, angle), angle)
    for angle, radius in ((17, 8.2), (-21, 8.2), (85, 9), (150, 9.5), (210, 9.5), (275, 9)):
        scenery.lamp(props.crook_lamp(2.1), polar(radius, angle), angle + (250 if angle > 0 else 110), reach=4.6)


def build():
    scenery = Scenery(seed=2)
    for step in (lay_ground, hollow_tree, plant_trees, dress_edge):
        step(scenery)
    return scenery.finish()
