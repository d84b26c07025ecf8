"""Boldo, the bell-smith: broad as a door, with a slate apron, a bell of a beard, a mallet and a hand bell."""

import numpy as np

from kit.maths import cos, polar, ramp
from kit.mesh import join
from kit.shapes import blob, disc, hoop, lathe, leaf, loft, rod

from .body import BRASS, Build, Hero
from .faces import Face
from .motions import hero_clips

SHIRT, APRON, GLOVE, TROUSERS, BOOT = "#EFE3C8", "#56627A", "#7A4A2C", "#3A3348", "#4A3226"
SILVER, BANDANNA, WOOD, GOLD = "#E6E3DE", "#A8452F", "#9A6A3E", "#E8B94A"
FACE = Face(skin="#E8B088", iris="#8A6A4A", iris_dark="#3A2A22", brow="#F4F1EC", mouth="small", eye_scale=0.66,
            eye_height=30, brow_width=38, brow_height=-46)
TRUNK = [(0, 0.3), (0.22, 0.33), (0.325, 0.45, SHIRT), (0.36, 0.6), (0.355, 0.76), (0.31, 0.91), (0.2, 1.01), (0, 1.04)]
TRUNK_DEPTH = 0.84


def add_beard(hero):
    head = hero.head

    def waved(radius, height, angle):
        return radius * (1 + 0.05 * cos(angle * 8)), height - 0.022 * cos(angle * 8) * ramp(-0.25, -0.38, height)

    bell = (lathe([(0, -0.36), (0.2, -0.385), (0.262, -0.365), (0.228, -0.3), (0.205, -0.2), (0.2, -0.1), (0.16, -0.02),
                   (0, 0)], SILVER, sides=16, shape=waved).fade("#B9B8C8", -0.15, -0.4).scale(1, 1, 0.72))
    whiskers = head.strand([(86, 14, 0, 0.03), (80, -14, 0.02, 0.07), (62, -40, 0.03, 0.09), (25, -56, 0.04, 0.07)],
                           SILVER, flat=0.6)
    moustache = head.strand([(1, -21, 0.04, 0.025), (16, -27, 0.075, 0.056), (35, -29, 0.07, 0.044),
                             (50, -17, 0.085, 0)], "#F8F6F2", flat=0.75)
    fringe = head.strand([(84, -4, 0.005, 0.05), (115, -14, 0.01, 0.08), (150, -18, 0.01, 0.085),
                          (182, -18, 0.01, 0.085)], SILVER, flat=0.5)
    nose = head.stick(blob((0.058, 0.048, 0.05), "#E08A6E", sides=8, rings=6), 0, -13, lift=0.03).outline(0.6)
    chin = head.centre + (0, -0.125, 0.165)
    hero.add(hero.rig.add_swing("Beard", "head", [chin + (0, -0.16, 0.05), chin + (0, -0.38, 0.11)],
                                bell.turn(x=-16).at(chin)))
    hero.wear("head", (whiskers + moustache + fringe).pair(), nose)


def bandanna(head):
    cloth = head.shell(lambda bearing: 27 - 32 * ramp(40, 170, abs(bearing)), 0.02, BANDANNA)
    knot = blob(0.045, BANDANNA, sides=6) + leaf(0.19, 0.09, BANDANNA).turn(25, 0, -125).pair()
    lens = (lathe([(0.078, -0.02), (0.076, 0.045), (0.056, 0.047, "#A9DDF0"), (0.05, 0.036), (0, 0.052)], BRASS,
                  sides=10).turn(x=90))
    strap = head.strand([(0, 45, 0.026, 0.024), (50, 40, 0.026, 0.024), (110, 26, 0.026, 0.024),
                         (180, 14, 0.026, 0.024)], BOOT, flat=0.3, sides=4, steps=3)
    return join([cloth, head.stick(knot, 180, 2, lift=0.04),
                 (head.stick(lens, 21, 44, lift=0.025) + strap.outline(0)).pair()])


def apron():
    rows = [(0.345, 0.23, 62), (0.362, 0.34, 64), (0.372, 0.47, 68), (0.376, 0.6, 68), (0.37, 0.74, 44),
            (0.335, 0.88, 38)]

    def sheet(inset, direction):
        return loft([[polar(radius - inset, share * reach, height) for share in np.linspace(-1, 1, 9) * direction]
                     for radius, height, reach in rows], APRON, closed=False)

    pocket = blob((0.1, 0.07, 0.025), GLOVE, sides=8, rings=4, square=0.5).move(0, 0.41, 0.372).outline(0.6)
    rivets = [disc(0.02, 0.02, BRASS, sides=6, bulge=0.8).move(0, height, radius + 0.002).turn(y=reach - 9).pair()
              for radius, height, reach in rows[::2]]
    braces = (loft([[polar(radius + 0.012, 180 + bearing + side, height) for side in (-6, 6)]
                    for radius, height, bearing in ((0.36, 0.6, 24), (0.355, 0.76, 0), (0.31, 0.91, -26),
                                                    (0.2, 1.01, -60))], APRON, closed=False).outline(0).pair())
    front = (sheet(0, 1) + sheet(0.012, -1)).fade("#3F4860", 0.5, 0.2)
    return join([front, pocket, braces, hoop(0.364, 0.022, GLOVE, sides=20, section=4, tall=1.6).scale(1.02, 1, 1.01)
                 .move(0, 0.58, 0.012), *rivets])


def mallet():
    barrel = lathe([(0, -0.23), (0.125, -0.23, BRASS), (0.158, -0.215), (0.168, -0.15, WOOD), (0.16, -0.145),
                    (0.176, 0), (0.16, 0.145, BRASS), (0.168, 0.15), (0.158, 0.215), (0.125, 0.23, "#C9975E"),
                    (0, 0.23)], "#C9975E", sides=12)
    return [rod((0, -0.24, 0), (0, 0.86, 0), 0.03, GLOVE), barrel.turn(x=90).move(y=0.66),
            blob(0.045, BRASS, sides=6).move(y=-0.25)]


def hand_bell():
    bell = lathe([(0, -0.2, "#7A5420"), (0.12, -0.3, GOLD), (0.142, -0.295), (0.108, -0.245), (0.09, -0.16),
                  (0.06, -0.105), (0, -0.09)], GOLD, sides=12)
    return join([bell, rod((0, -0.1, 0), (0, 0.12, 0), 0.022, WOOD), blob(0.034, BOOT, sides=6).move(y=-0.305)])


def build():
    hero = Hero(Build(hips=0.42, neck=0.97, shoulder=0.29, arm=0.46, stance=0.15, girth=1.4), FACE)
    hero.ears()
    add_beard(hero)
    hero.wear("head", bandanna(hero.head))
    hero.dress((lathe(TRUNK, TROUSERS, sides=16) + apron()).scale(1, 1, TRUNK_DEPTH))
    hero.arms([(-0.24, 0), (-0.14, 0.085), (0.05, 0.115), (0.3, 0.108), (0.32, 0.122), (0.44, 0.12),
               (0.45, 0.084, FACE.skin), (0.6, 0.094), (0.76, 0.082, GLOVE), (0.765, 0.102), (0.9, 0.075)], SHIRT,
              GLOVE, 0.088)
    hero.legs([(0.085, 0.07), (0.09, 0.14), (0.104, 0.145), (0.104, 0.18), (0.09, 0.182, TROUSERS), (0.108, 0.27),
               (0.115, 0.42)], BOOT, BOOT, "#2A1E22", 1.4)
    hero.hold(*mallet())
    hero.wear("handL", hand_bell().at(hero.hand))
    ready = dict(right=(0.55, -0.45, 0.55), tool=(16, 0, 20), left=(0.5, -0.35, 0.55))
    shouldered = dict(right=(0.42, -0.38, 0.5), tool=(-16, 12, 4), left=(0.5, -0.75, 0.2), chest=(-5, 0, 0))
    ringing = dict(chest=(-9, 0, 6), head=(-9, 0, -4), left=(0.65, 0.7, 0.25), off_tool=(0, 0, 140),
                   right=(0.55, -0.5, 0.4), tool=(4, 20, 12), step_left=(0.06, 0, 0), step_right=(0.06, 0, 0))
    return hero.finish(hero_clips(hero.build, ready, shouldered, ringing))
