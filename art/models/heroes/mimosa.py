"""Mimosa, the seed-keeper: a moss cloak with a pointed hood, a satchel and a dandelion clock."""

import numpy as np

from kit.maths import cos, ramp, sin, unit, vec
from kit.mesh import join
from kit.shapes import blob, lathe, leaf, loft, tube

from .body import BRASS, PAPER, Build, Hero, pleats
from .faces import Face
from .motions import hero_clips

MOSS, LINING, SPROUT, HAIR = "#5C8F45", "#A9D27A", "#8FDC6A", "#F7D354"
BLOSSOM, SATCHEL, SHOE = "#FFE45C", "#B9814A", "#7A4A2C"
FRECKLES = "".join(f'<circle cx="{x * side}" cy="{y}" r="4" fill="#D9946A"/>' for side in (1, -1)
                   for x, y in ((140, 150), (164, 160), (178, 144)))
FACE = Face(skin="#FFE6D0", iris="#6FD57B", iris_dark="#1F5A3A", brow="#B98A2A", mouth="small", eye_scale=1.12,
            slant=-12, lashes=True, brow_width=9, marks=FRECKLES)


def hair(head):
    bangs = [head.strand([(bearing * 0.7, 56, 0.01, 0.04), (bearing * 0.9, 34, 0.032, 0.068),
                          (bearing, tip + 6, 0.026, 0.055), (bearing, tip, 0.008, 0)], HAIR, flat=0.42, sides=4)
             .outline(0.5) for bearing, tip in ((-50, 0), (-25, 11), (0, 9), (25, 11), (50, 0))]
    bunch = join(blob(radius, HAIR, sides=8, rings=5).at(head.centre + offset)
                 for radius, offset in ((0.075, (0.25, -0.13, 0.1)), (0.095, (0.265, -0.25, 0.11)),
                                        (0.058, (0.24, -0.35, 0.14))))
    return join([head.hair(HAIR).keep(lambda x, y, z: z > 0), bunch.pair().fade("#F0AE3C", 0.9, 0.65), *bangs])


def add_hood(hero):
    """Rings from the opening round the face back to the tip, each of (depth, height, radius)."""
    centre = hero.head.centre
    rows = [(0.04, 0, 0.27), (0.15, 0.01, 0.335), (0.165, 0.012, 0.365), (0.125, 0.012, 0.38), (0, 0.02, 0.372),
            (-0.14, 0.03, 0.335), (-0.27, 0.07, 0.25), (-0.37, 0.13, 0.15), (-0.47, 0.16, 0.08), (-0.56, 0.11, 0.045),
            (-0.61, 0.0, 0)]
    angles = np.arange(18) * 20

    def point(depth, height, radius, angle):
        peak = 0.16 * ramp(45, 0, abs(angle - 180)) if radius > 0.3 else 0
        return (centre + (radius * sin(angle), height - radius * cos(angle) * (0.88 + peak),
                          depth - 0.07 * cos(angle) * ramp(-0.2, 0.1, depth)))

    hood = loft([[point(*row, angle) for angle in -angles % 360] for row in rows], ["#3C6234", LINING, LINING]
                + [MOSS] * 7)
    tip = [centre + (0, 0.15, -0.4), centre + (0, 0.02, -0.62)]
    hero.add(hero.rig.add_swing("Hood", "head", tip, hood.fade("#7DB055", 1.1, 1.45, 0.8)
                                + blob(0.045, BLOSSOM, sides=6).at(tip[1])))
    top = centre + (0, 0.38, 0.06)
    sprout = (tube([(0, -0.03, 0, 0.014), (0, 0.09, 0, 0.012)], SPROUT, sides=4)
              + leaf(0.17, 0.11, SPROUT).turn(-20, 0, -58).move(y=0.075).pair())
    hero.add(hero.rig.add_swing("Sprout", "head", [top, top + (0, 0.16, 0)], sprout.at(top).outline(0.7)))
    pompoms = [blob(0.042, BLOSSOM, sides=6).at(centre + offset)
               for offset in ((0.28, 0.2, 0.21), (0.33, 0.145, 0.19), (0.26, 0.135, 0.235))]
    hero.wear("head", join(pompoms).outline(0.6), leaf(0.16, 0.07, SPROUT).turn(z=-50).at(centre + (0.29, 0.18, 0.19)))


def cloak():
    def scalloped(drop):
        def shape(radius, height, angle):
            hanging = ramp(0.78, drop, height)
            parting = ramp(62, 8, min(angle, 360 - angle)) * hanging
            return (radius - parting * (radius - 0.13), height - 0.032 * cos(angle * 10) * hanging ** 3
                    + parting * (0.7 - drop))
        return shape

    long = lathe([(0.1, 0.6), (0.27, 0.25, MOSS), (0.285, 0.25), (0.235, 0.42), (0.18, 0.6), (0.1, 0.76)], "#3C6234",
                 sides=20, shape=scalloped(0.25))
    short = lathe([(0.1, 0.66), (0.235, 0.6, "#7DB055"), (0.195, 0.7), (0.08, 0.79)], MOSS, sides=20,
                  shape=scalloped(0.6))
    return (long.fade("#47763E", 0.5, 0.2).scale(1, 1, 0.9), short.scale(1, 1, 0.9)
            + blob(0.034, BLOSSOM, sides=6).move(0.024, 0.7, 0.13).pair())


def satchel():
    bag = (blob((0.115, 0.095, 0.055), SATCHEL, sides=10, rings=6, square=0.6)
           + blob((0.118, 0.055, 0.045), "#94602F", sides=8, rings=4, square=0.6).move(0, 0.045, 0.022).outline(0.5))
    bag = join([bag, blob(0.018, BRASS, sides=6).move(0, -0.005, 0.066).outline(0.4),
                leaf(0.12, 0.06, SPROUT, steps=1).turn(z=-25).move(0.06, 0.07, 0)])
    strap = (tube([(-0.07, 0.7, 0.1, 0.016), (0.02, 0.56, 0.152, 0.016), (0.12, 0.43, 0.18, 0.016)], SHOE, sides=4,
                  flat=0.3).outline(0))
    return bag.turn(-12, 38, 6).move(0.17, 0.36, 0.19) + strap


def add_dandelion(hero):
    puff = vec((-0.06, 0.84, 0))
    stem = tube([(0.01, -0.3, 0, 0), (0.01, -0.28, 0, 0.016), (0, 0.1, 0, 0.015), (-0.01, 0.5, 0, 0.014),
                 (*puff, 0.014)], "#6FB850", sides=5)
    directions = unit([(cos(index * 137.5) * np.sqrt(1 - y * y), y, sin(index * 137.5) * np.sqrt(1 - y * y))
                       for index, y in enumerate(np.linspace(-0.85, 0.95, 22))])
    seeds = [blob(0.048, "#FFFFFF", sides=5, rings=3).at(puff + direction * 0.125) for direction in directions]
    clock = join([blob(0.125, "#E4F2D0", sides=8).at(puff), *seeds]).glow(0.6).outline(0.35)
    hero.hold(stem, clock, leaf(0.2, 0.08, SPROUT).turn(z=48).move(y=0.25))
    hero.model.halo(hero.grip + puff, 0.7, "#B9E89A", "handR")


def build():
    hero = Hero(Build(hips=0.41, neck=0.77, shoulder=0.12, arm=0.32, stance=0.07), FACE)
    hero.wear("head", hair(hero.head))
    add_hood(hero)
    long, short = cloak()
    frock = lathe([(0, 0.3), (0.195, 0.22, LINING), (0.205, 0.22), (0.195, 0.26, PAPER), (0.165, 0.4), (0.13, 0.56),
                   (0.11, 0.7), (0.05, 0.78)], PAPER, sides=16, shape=pleats(8, 0.05, 0.5, 0.22))
    hero.dress(frock, long, satchel(), hem=(0.26, 0.24))
    hero.wear("chest", short)
    hero.arms([(-0.1, 0), (0, 0.038), (0.3, 0.044), (0.5, 0.052), (0.75, 0.06), (0.87, 0.036)], PAPER, FACE.skin, 0.046)
    hero.legs([(0.044, 0.07), (0.05, 0.135), (0.036, 0.137, FACE.skin), (0.038, 0.24), (0.04, 0.32), (0.035, 0.4)],
              PAPER, SHOE, "#4A3226", 0.8)
    add_dandelion(hero)
    ready = dict(right=(0.75, -0.3, 0.5), tool=(12, 0, 17), left=(0.2, -0.3, 0.65), toe_left=(0, -6, 0),
                 toe_right=(0, 6, 0))
    dreaming = dict(head=(-3, 0, -6), tool=(4, 0, 14), left=(0.3, -0.6, 0.6), toe_left=(0, -8, 0), toe_right=(0, -8, 0))
    delighted = dict(chest=(-4, 0, -8), head=(-4, 0, 13), left=(0.95, 0.2, 0.3), right=(0.9, 0.1, 0.3), tool=(0, 0, 26),
                     step_left=(0.08, 0.1, -0.09), toe_left=(55, 0, 20))
    return hero.finish(hero_clips(hero.build, ready, dreaming, delighted))
