"""Neri, the ferry pilot: a teal oilskin, a long braid and an oar."""

from kit.maths import ramp, spline, vec
from kit.mesh import join
from kit.shapes import blob, hoop, lathe, leaf, rod, tube

from .body import NAVY, PAPER, Build, Hero, pleats, shine
from .faces import INK, Face
from .motions import hero_clips

OILSKIN, CAPE, HAIR, SHINE, CORAL = "#1FA3A3", "#17787F", "#2C3F78", "#5C7FC4", "#FF7F6B"
ROPE, BOOT, WOOD = "#E6CF9A", "#FFD35C", "#D2A56B"
FACE = Face(skin="#F6CFAE", iris="#3FC4E0", iris_dark="#14467A", brow="#22305E", mouth="smirk", eye_scale=1.04,
            slant=14, lashes=True, brow_width=9, marks=f'<circle cx="-166" cy="146" r="5.5" fill="{INK}"/>')


def hair(head):
    bangs = [(34, 56, 2, 0.06), (24, 14, 12, 0.07), (6, -16, 5, 0.08), (-18, -42, 2, 0.08), (-42, -62, -8, 0.066)]
    side = head.strand([(62, 46, 0.015, 0.04), (70, 10, 0.04, 0.062), (69, -26, 0.03, 0.052), (58, -56, 0.06, 0)], HAIR,
                       flat=0.5, sides=6)
    gathered = [head.strand([(bearing, 62, 0.005, 0.05), (bearing, 18, 0.03, 0.095),
                             (bearing + (180 - bearing) * 0.3, -22, 0.025, 0.085), (174, -44, 0.0, 0.03)], HAIR,
                            flat=0.35, sides=4).outline(0.5).pair() for bearing in (96, 128, 162)]
    return shine(join([head.hair(HAIR, -42), side.pair(), *gathered,
                       *(head.lock(*bang, HAIR, root=66) for bang in bangs)]), SHINE, head.centre[1] + 0.185, 0.06)


def sailor_cap(head):
    cap = lathe([(0, 0), (0.165, 0), (0.172, 0.05, PAPER), (0.215, 0.075), (0.225, 0.105), (0.16, 0.135), (0, 0.145)],
                OILSKIN, sides=14)
    ribbons = [leaf(0.17, 0.055, OILSKIN, steps=1).turn(x=-125).move(0, 0.03, -0.16).turn(y=angle)
               for angle in (-34, -14)]
    return (join([cap, blob(0.036, CORAL, sides=8).move(y=0.165), *ribbons]).move(y=0.245).turn(-6, 0, -20)
            .at(head.centre))


def add_braid(hero):
    spine = [(0, 0.97, -0.25), (0.01, 0.77, -0.31), (0.03, 0.57, -0.33), (0.06, 0.37, -0.36), (0.09, 0.17, -0.38)]
    links = spline(spine[:4], 3)[:9]
    plaits = [blob(vec((0.062, 0.075, 0.062)) * (1.12 - index * 0.04), HAIR, sides=6, rings=4).fade(SHINE, 0, 0.08, 0.6)
              .turn(z=32 * (-1) ** index).at(link + (0.024 * (-1) ** index, 0, 0)).outline(0.7)
              for index, link in enumerate(links)]
    tassel = tube([(0.055, 0.4, -0.355, 0.02), (0.07, 0.3, -0.37, 0.062), (0.12, 0.17, -0.39, 0)], HAIR, sides=6,
                  steps=2)
    loop = tube([(0, 0, 0, 0.012), (0.08, 0.02, 0, 0.05), (0.115, 0.028, 0, 0)], CORAL, sides=6, flat=0.5)
    bow = (loop.pair() + blob(0.034, CORAL, sides=6)).move(0.055, 0.385, -0.385)
    hero.add(hero.rig.add_swing("Braid", "head", spine, join([*plaits, tassel, bow])))


def oilskin():
    body = lathe([(0, 0.38, "#0F4F58"), (0.235, 0.3, CAPE), (0.252, 0.3), (0.24, 0.335, OILSKIN), (0.19, 0.45),
                  (0.135, 0.57), (0.14, 0.68), (0.125, 0.79), (0.06, 0.87)], OILSKIN, sides=20,
                 shape=pleats(5, 0.06, 0.56, 0.3))
    toggles = [rod((-0.028, height, depth), (0.028, height, depth), 0.011, WOOD, sides=4).outline(0.4)
               for height, depth in ((0.635, 0.146), (0.48, 0.186), (0.4, 0.228))]
    coil = hoop(0.052, 0.016, ROPE, sides=8, section=4).turn(x=68).move(0, 0.49, 0.185).turn(y=62).outline(0.5)
    return (join([body, hoop(0.14, 0.018, ROPE, sides=12, section=4).move(y=0.565).outline(0.5), coil, *toggles])
            .scale(1, 1, 0.9))


def cape():
    def parted(radius, height, angle):
        return radius, height + 0.085 * ramp(40, 0, min(angle, 360 - angle)) * ramp(0.85, 0.7, height)

    cloth = lathe([(0.1, 0.74), (0.228, 0.695, PAPER), (0.222, 0.722, CAPE), (0.19, 0.8), (0.12, 0.855), (0.06, 0.87)],
                  CAPE, sides=16, shape=parted)
    ends = leaf(0.12, 0.06, CORAL).turn(-16, 0, -160).move(0, 0.81, 0.15).pair().outline(0.6)
    return join([cloth.scale(1, 1, 0.82), hoop(0.085, 0.028, CORAL, sides=10, section=4).move(y=0.85), ends,
                 blob(0.028, CORAL, sides=6).move(0, 0.812, 0.15)])


def oar():
    blade = tube([(0, 0.6, 0, 0.03), (0, 0.74, 0, 0.085), (0, 0.9, 0, 0.118), (0, 1.0, 0, 0.124, PAPER),
                  (0, 1.05, 0, 0.124, OILSKIN), (0, 1.17, 0, 0.112), (0, 1.23, 0, 0.07), (0, 1.25, 0, 0)], WOOD,
                 sides=8, flat=0.2)
    return [rod((0, -0.56, 0), (0, 0.8, 0), 0.021, WOOD), blade, rod((0, 0.48, 0), (0, 0.56, 0), 0.029, ROPE),
            rod((-0.05, -0.57, 0), (0.05, -0.57, 0), 0.022, CAPE)]


def build():
    hero = Hero(Build(hips=0.49, neck=0.88, shoulder=0.12, stance=0.075), FACE)
    hero.wear("head", hair(hero.head), sailor_cap(hero.head))
    add_braid(hero)
    hero.dress(oilskin(), hem=(0.24, 0.3))
    hero.wear("chest", cape())
    hero.arms([(-0.1, 0), (0, 0.04), (0.3, 0.045), (0.5, 0.049), (0.76, 0.06, PAPER), (0.86, 0.066), (0.87, 0)],
              OILSKIN, FACE.skin, 0.05)
    hero.legs([(0.05, 0.07), (0.052, 0.16), (0.06, 0.205, PAPER), (0.063, 0.23), (0.04, 0.231, NAVY), (0.043, 0.3),
               (0.046, 0.38), (0.04, 0.48)], BOOT, BOOT, "#8A5A36", 0.88)
    hero.hold(*oar())
    on_hip = dict(left=(0.28, -0.62, 0.1))
    salute = dict(hips=(0, -10, -5), chest=(-4, 0, 9), head=(-2, 10, -10), left=(0.9, 0.4, 0.3),
                  right=(0.75, -0.25, 0.35), tool=(8, 0, 7), step_left=(0.06, 0.09, -0.1), toe_left=(55, 10, 0))
    ready = dict(tool=(16, 0, 20), left=(0.75, -0.45, 0.25))
    return hero.finish(hero_clips(hero.build, ready, dict(on_hip, head=(0, 0, 4), step_left=(-0.02, 0, 0.05)), salute))
