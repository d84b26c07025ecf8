"""The bell mines: a cavern of crystals, crossed by rails, where the first and greatest bell still hangs."""

import numpy as np

from kit.maths import UP, polar, spline, unit, vec
from kit.mesh import join
from kit.shapes import block, lathe, rod, tube

from . import nature, props
from .scenery import ANY_WAY, Scenery, ground, paved_ring, puddle, stepping_stone

FLOOR, DARK_FLOOR, PALE_FLOOR, ROCK = "#7A6A80", "#5A5074", "#947E80", "#6C6490"
CRYSTALS = ("#6FE0F0", "#C090FF", "#6FE0F0", "#FF9AD0")
TRACK = spline([(15, -9), (8.5, -4.5), (5.6, 0.5), (3, 4.6), (-1, 6.4), (-4.2, 9.5), (-6, 14), (-7.5, 20)], 6)


def lay_floor(scenery):
    random = scenery.random
    scenery.put("ground", ground(FLOOR, [(DARK_FLOOR, 4), (PALE_FLOOR, 3)])
                + puddle(3.6, "#988078", -0.028, seed=5, wobble=0.16, sides=40, rings=5, centre="#B49A80")
                .scale(0.9, 1, 1.2))
    scenery.put("ground", paved_ring(0, 0.55, 6, ("#C89A4E", "#D9AE5C"), "#6A4A30", random)
                + paved_ring(1.35, 1.5, 24, ("#C08A3E", "#D9AE5C"), "#6A4A30", random))
    scenery.put("ground", paved_ring(0.55, 1.35, 10, ("#8A84A0", "#A49AB0"), "#554A64", random))
    scenery.strew("ground",
                  lambda: stepping_stone(scenery.between(0.18, 0.55), scenery.pick(("#8A809C", "#9A8C9C", "#786E90")),
                                         "#4F4664", random), scenery.spots(26, 2.1, 4.6) + scenery.spots(50, 4.6, 11))
    scenery.strew("props", lambda: nature.boulder(vec((0.2, 0.14, 0.17)) * scenery.between(0.5, 1.5), "#9088A8",
                                                  random.randint(99), sides=5).outline(0.6), scenery.spots(44, 3.6, 9))
    scenery.spotlight(6.5)


def lay_track(scenery):
    line = vec([(x, 0.06, z) for x, z in TRACK])
    headings = unit(np.gradient(line, axis=0))
    for side in (0.42, -0.42):
        scenery.put("props", tube([(*point, 0.05) for point in line + np.cross(UP, headings) * side], "#B4BCD4",
                                  sides=4, up=UP).outline(0.6))
    for point, heading in zip(line, headings):
        scenery.put("ground", block(1.3, 0.08, 0.24, props.DARK_TIMBER).facing(heading), point - UP * 0.1,
                    scenery.between(-5, 5))
    tub = block(0.85, 0.7, 1.25, "#8A5A48", 1.3).move(y=0.3) + block(1.2, 0.12, 1.72, props.IRON).move(y=0.92)
    wheels = [rod((-0.5, 0.26, z), (0.5, 0.26, z), 0.22, props.IRON, sides=8) for z in (-0.42, 0.42)]
    ore = [nature.crystal_cluster(0.8, "#FFC860", scenery.random).move(0, 0.95, z) for z in (-0.35, 0.35)]
    scenery.lamp((join([tub, *wheels, *ore]).facing(headings[29]), (0, 1.4, 0)), line[29], reach=2.6)


def timber_frame(width, height, thickness):
    post = (block(thickness, height, thickness, props.TIMBER).move(x=width / 2)
            + block(thickness * 1.15, 0.18, thickness * 1.15, props.IRON).move(width / 2, height * 0.2, 0))
    brace = (block(thickness * 0.55, height * 0.3, thickness * 0.55, props.DARK_TIMBER).turn(z=45)
             .move(width / 2, height * 0.79, 0))
    return (post + brace).pair() + block(width + thickness * 3, thickness, thickness * 1.2, props.TIMBER).move(y=height)


def great_bell(scenery):
    dais = join(lathe([(radius, 0), (radius, height), (0, height)], "#8A84A4", sides=12).faceted().mottled(0.1)
                for radius, height in ((4, 0.25), (3.2, 0.5)))
    small = [props.bell(size).move(x, 6.4, -0.5) for x, size in ((4.1, 1.1), (-4.1, 1.3))]
    scenery.put("props", join([dais, timber_frame(6, 6.4, 0.6), props.bell(4.4, 20).move(y=6.4), *small]), (0.4, 0, 16))
    scenery.light((0.4, 1.6, 16), 4, 5)
    scenery.light((0.4, 4, 11.5), 0, 7.5)
    for x in (3.4, -2.6):
        scenery.lamp((props.lantern(0.75, props.BRASS), (0, 0, 0)), (x, 3.4, 15.4), reach=3, halo=2.6)


def dig_galleries(scenery):
    for angle in (60, 112, 180, 245, 300):
        mouth = props.door(3.4, 4, "#171430").move(z=-0.2)
        bells = [props.bell(size, 8).move(x, 4, 0.25) for x, size in ((-1.1, 0.7), (1.1, 0.85))]
        gallery = join([timber_frame(3.8, 4, 0.42), mouth, *bells, props.lantern(0.6).move(0, 3.4, 0.4)])
        scenery.lamp((gallery, (0, 3.4, 0.4)), polar(14.6, angle), angle + 180, reach=5.5, halo=2.4)
    for x, z, turn in ((3, 8.2, 250), (-8.4, 2, 90), (8.4, 3, 270), (4.6, -8, 330), (-4.6, -8, 30)):
        scenery.lamp(props.crook_lamp(2.0), (x, 0, z), turn, reach=4.6)
    for x, z in ((4.4, 8.8), (-9, -4), (9.5, 5)):
        scenery.put("props",
                    join([props.crate(0.9), props.crate(0.6).turn(y=25).move(y=0.9),
                          props.barrel(1).move(-0.2, 0, 1.1)]), (x, 0, z), ANY_WAY, shade=1.8)


def light_the_camp(scenery):
    """Dresses the side behind the party, which every close-up of a hero looks at."""
    posts = [polar(11, angle) for angle in range(120, 241, 24)]
    for post in posts:
        scenery.put("props", block(0.26, 4.7, 0.26, props.TIMBER), post, ANY_WAY, shade=1)
    for first, second in zip(posts, posts[1:]):
        props.hang_garland(scenery, first + UP * 4.5, second + UP * 4.5, 4, size=0.42)
    for index, angle in enumerate((138, 163, 199, 222)):
        colour, place = CRYSTALS[index], polar(13.2, angle)
        scenery.put("props", nature.crystal_cluster(scenery.between(3.2, 4.4), colour, scenery.random), place, ANY_WAY)
        scenery.light(place + UP * 2, 6.5, 8, colour)


def spire(height, seed):
    return (lathe([(0.24, -0.02), (0.14, 0.25), (0.09, 0.6), (0, 1)], ROCK, sides=6).lumpy(0.025, 0.4, seed).faceted()
            .mottled(0.14).fade("#A49AC4", 0.3, 1).scale(height))


def carve_cavern(scenery):
    random = scenery.random
    vault = (lathe([(0, 17), (10, 16), (18, 13), (23, 8), (25, 3), (25, -1)], "#453F70", sides=20).lumpy(1.1, 7)
             .faceted().mottled(0.2))
    scenery.put("distance", vault.fade("#232048", 3, 14))
    for place in scenery.spots(20, 18.5, 20, 22, 338) + scenery.spots(4, 23, 24, -22, 22):
        size = vec((3.2, scenery.between(4, 8), 2.8))
        scenery.put("distance", nature.boulder(size, ROCK, random.randint(99)).fade("#353060", 1, 8, 0.8), place + UP,
                    ANY_WAY, shade=6)
    scenery.strew("props", lambda: spire(scenery.between(1.6, 4), random.randint(99)),
                  scenery.spots(20, 12, 15.5, 22, 338), shade=1.6)
    scenery.strew("distance", lambda: spire(scenery.between(4, 7.5), random.randint(99)).scale(1, -1, 1).move(y=14.2),
                  scenery.spots(34, 12, 20))
    for place in scenery.spots(26, 15, 18, -28, 28) + scenery.spots(50, 14, 17, 28, 332):
        glow_worm = (tube([(0, -0.09, 0, 0), (0, 0, 0, 0.07), (0, 0.16, 0, 0.008), (0, 2.5, 0, 0)], "#9FF4F0", sides=3)
                     .fade("#353060", 0.1, 2).glow())
        scenery.put("distance", glow_worm, place + UP * scenery.between(6.5, 11))
    clusters = [(vec((-3.4, 0, 11.8)), 2.4), (vec((5.2, 0, 12)), 3), (vec((-3.3, 0, 4.6)), 0.55),
                (vec((1.9, 0, 9.8)), 0.7), (vec((2.4, 0, -4.8)), 0.45), (vec((-2.6, 0, -4.2)), 0.4),
                (vec((-6.5, 0, 18.5)), 4.5), (vec((7, 0, 19)), 4)]
    clusters += [(place, scenery.between(1.4, 3))
                 for place in scenery.spots(10, 11.5, 14, 35, 325)] + [(place, 0.5)
                                                                       for place in scenery.spots(7, 5.5, 8, 60, 320)]
    for index, (place, height) in enumerate(clusters):
        colour = CRYSTALS[index % len(CRYSTALS)]
        scenery.put("props", nature.crystal_cluster(height, colour, random), place, ANY_WAY)
        scenery.light(place + UP * height * 0.45, height * 1.7, 1.4 + height * 1.3, colour)


def build():
    scenery = Scenery(seed=3)
    for step in (lay_floor, lay_track, great_bell, dig_galleries, carve_cavern, light_the_camp):
        step(scenery)
    return scenery.finish()
