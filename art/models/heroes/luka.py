"""Luka, the apprentice lamplighter: an amber coat, a lantern pole and a cap that he has yet to grow into."""

from kit.maths import polar, vec
from kit.mesh import join
from kit.shapes import blob, hoop, lathe, plate, rod, star, tube

from .body import BRASS, LEATHER, NAVY, Build, Hero, pleats
from .faces import Face
from .motions import hero_clips

COAT, TRIM, HAIR, SCARF, CAP, WOOD = "#F0A030", "#FFE3A3", "#B4502E", "#E0483A", "#454F96", "#8A5A36"
PLASTER = ('<g transform="translate(186 150) rotate(-22)">'
           '<rect x="-34" y="-14" width="68" height="28" rx="9" fill="#FFF4DC" stroke="#D9A583" stroke-width="3"/>'
           '<rect x="-11" y="-11" width="22" height="22" fill="#EFCFA8"/></g>')
FACE = Face(skin="#FFDDBE", iris="#F59A23", iris_dark="#7A3410", brow="#7A3018", mouth="grin", marks=PLASTER)


def hair(head):
    bangs = [(-46, -56, -4, 0.06), (-22, -31, 9, 0.066), (2, -3, 0, 0.066), (22, 27, 10, 0.064), (44, 55, -2, 0.06)]
    tufts = [(70, 76, -30, 0.055, 0.01), (84, 96, -8, 0.07, 0.11), (108, 118, -30, 0.08, 0.1),
             (136, 142, -44, 0.085, 0.07), (162, 168, -52, 0.085, 0.06)]
    locks = [head.lock(*bang, HAIR) for bang in bangs]
    locks += [head.lock(start, end, tip, width, HAIR, flick, root=36).pair() for start, end, tip, width, flick in tufts]
    return join([head.hair(HAIR), *locks]).fade("#D9763C", 1.14, 0.95, 0.7)


def cap(head):
    def panels(radius, height, angle):
        return radius * (1 - (0.045 if angle % 45 == 0 and height > 0.08 else 0)), height

    crown = (lathe([(0, 0.02), (0.29, 0, "#FFB547"), (0.305, 0.005), (0.312, 0.06, CAP), (0.385, 0.095), (0.425, 0.15),
                    (0.405, 0.215), (0.31, 0.275), (0.16, 0.305), (0, 0.31)], NAVY, sides=24, shape=panels)
             .fade("#6874C4", 0.14, 0.32, 0.7))
    visor = plate([(-0.25, 0), (-0.2, -0.17), (0, -0.245), (0.2, -0.17), (0.25, 0), (0, 0.04)], 0.045, NAVY, steps=2)
    badge = (blob((0.062, 0.062, 0.02), BRASS, sides=10, rings=4).outline(0.5) + plate(star(0.046, 0.02, 4), 0.02, TRIM)
             .move(z=0.02).glow().outline(0))
    pieces = [crown, visor.turn(x=-86).move(0, 0.018, 0.19), badge.turn(x=4).move(0, 0.14, 0.412),
              blob((0.045, 0.03, 0.045), "#FFB547", sides=8).move(y=0.32)]
    return join(pieces).turn(-13, 6, -8).at(head.centre + (0.012, 0.125, -0.025))


def coat():
    body = lathe([(0, 0.36, "#7A4420"), (0.245, 0.275, TRIM), (0.262, 0.275), (0.25, 0.318, COAT), (0.205, 0.42),
                  (0.16, 0.52, LEATHER), (0.164, 0.53), (0.162, 0.57, COAT), (0.156, 0.58), (0.158, 0.68),
                  (0.145, 0.77), (0.07, 0.85)], COAT, sides=20, shape=pleats(5, 0.05, 0.52, 0.28))
    body = body.wash("#D9772A", lambda x, y, z: 0.5 * ((y > 0.33) & (y < 0.5)))
    placket = (tube([(0, 0.275, 0.277, 0.024), (0, 0.42, 0.21, 0.018), (0, 0.52, 0.16, 0.014)], TRIM, sides=4, flat=0.4)
               .outline(0.4))
    buckle = blob((0.04, 0.034, 0.014), BRASS, sides=8, rings=4, square=0.5).move(0, 0.55, 0.166).outline(0.4)
    buttons = [blob((0.02, 0.02, 0.012), TRIM, sides=6).move(0, height, 0.16).outline(0.5) for height in (0.625, 0.695)]
    pocket = (blob((0.052, 0.02, 0.014), TRIM, sides=6, rings=4, square=0.5).turn(x=-24).move(0, 0.43, 0.2).turn(y=48)
              .outline(0.4).pair())
    return join([body, placket, buckle, pocket, *buttons]).scale(1, 1, 0.9)


def add_scarf(hero):
    knot = blob((0.05, 0.045, 0.04), SCARF, sides=8).move(0.07, 0.79, 0.125)
    tip = tube([(0.07, 0.79, 0.13, 0.02), (0.095, 0.72, 0.15, 0.04), (0.105, 0.65, 0.145, 0)], SCARF, sides=6, flat=0.4)
    hero.wear("chest", hoop(0.112, 0.052, SCARF, sides=12, section=6).move(y=0.82), knot, tip)
    spine = [(0.04, 0.82, -0.13), (0.09, 0.68, -0.23), (0.14, 0.54, -0.29), (0.19, 0.4, -0.35)]
    tail = tube([(*spine[0], 0.035), (*spine[1], 0.055), (*spine[2], 0.066), (0.173, 0.45, -0.33, 0.07, TRIM),
                 (0.18, 0.425, -0.34, 0.07, SCARF), (*spine[3], 0.07), (0.192, 0.395, -0.352, 0)], SCARF, sides=6,
                flat=0.3)
    hero.add(hero.rig.add_swing("Scarf", "chest", spine, tail))


def lantern():
    """Hangs from the origin."""
    glass = (lathe([(0.05, -0.25), (0.082, -0.19), (0.078, -0.13), (0.055, -0.09)], "#FFF3C9", sides=8)
             .fade("#FFB547", -0.17, -0.26))
    roof = lathe([(0, -0.1), (0.105, -0.105), (0.06, -0.06), (0.02, -0.03), (0, -0.02)], BRASS, sides=8)
    foot = lathe([(0, -0.3), (0.03, -0.275), (0.068, -0.265), (0.06, -0.24), (0, -0.24)], BRASS, sides=8)
    bars = (tube([(0, -0.25, 0.055, 0.007), (0, -0.18, 0.086, 0.007), (0, -0.1, 0.066, 0.007)], LEATHER, sides=3)
            .ring(4, 45).outline(0))
    return join([glass.glow().outline(0.4), roof, foot, bars,
                 hoop(0.022, 0.007, BRASS, sides=6, section=3).turn(x=90).move(y=-0.01).outline(0.4)])


def add_pole(hero):
    crook = tube([(0, 0.85, 0, 0.019), (0.01, 1.04, 0, 0.02), (-0.04, 1.19, 0, 0.021), (-0.15, 1.23, 0, 0.02),
                  (-0.23, 1.16, 0, 0.017), (-0.22, 1.08, 0, 0.013), (-0.17, 1.08, 0, 0)], BRASS, sides=6, steps=2)
    hero.hold(rod((0, -0.56, 0), (0, 0.86, 0), 0.019, WOOD), crook.turn(y=50),
              blob((0.034, 0.04, 0.034), BRASS, sides=6).move(y=0.86), rod((0, -0.6, 0), (0, -0.52, 0), 0.025, BRASS),
              rod((0, 0.72, 0), (0, 0.79, 0), 0.026, SCARF))
    hook = hero.grip + polar(0.21, -40, 1.08)
    hero.rig.add("hook", "handR", hook)
    hero.rig.add_swing("Lantern", "hook", [hook, hook - vec((0, 0.3, 0))])
    hero.wear("swingLantern0", lantern().scale(1.15).at(hook))
    hero.model.halo(hook - vec((0, 0.2, 0)), 0.9, bone="swingLantern0")


def dressed():
    hero = Hero(Build(), FACE)
    hero.ears()
    hero.wear("head", hair(hero.head), cap(hero.head))
    hero.dress(coat(), hem=(0.25, 0.28))
    hero.arms([(-0.12, 0), (0, 0.052), (0.3, 0.054), (0.5, 0.056), (0.68, 0.062, TRIM), (0.69, 0.073), (0.87, 0.076),
               (0.88, 0)], COAT, FACE.skin)
    hero.legs([(0.056, 0.07), (0.056, 0.15, "#9A6A42"), (0.07, 0.155), (0.072, 0.195), (0.043, 0.196, FACE.skin),
               (0.045, 0.25, NAVY), (0.056, 0.252), (0.052, 0.34), (0.04, 0.46)], LEATHER, LEATHER, "#3A2620")
    add_scarf(hero)
    add_pole(hero)
    return hero


def build():
    hero = dressed()
    triumph = dict(chest=(-7, 8, 7), head=(-6, -6, -9), left=(0.8, 0.55, 0.35), right=(0.85, -0.3, 0.2),
                   tool=(0, 0, 16), step_left=(0.07, 0, 0), step_right=(0.07, 0, 0), hips_at=(0, -0.02, 0))
    return hero.finish(hero_clips(hero.build, {}, dict(left=(0.3, -0.6, 0.12), tool=(0, 38, 4)), triumph))
