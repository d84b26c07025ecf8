"""The great beasts of the wood, the marsh and the mines. None of them has slept since the sun stuck."""

import numpy as np

from fields.nature import cattail, crystal, lily
from kit.maths import cos, polar, ramp
from kit.mesh import join
from kit.motion import squash
from kit.shapes import Globe, blob, disc, hoop, lathe, leaf, oval, patch, rod, tube

from .creature import INK, WHITE, Creature, eyes, scatter

BARK, CREAM = "#6B4A34", "#F2E4C6"
TOAD_SKIN, TOAD_BACK, TOAD_BELLY = "#3F9AA0", "#2A6684", "#DDEBC0"
MOLE_FUR, MOLE_SKIN = "#5E4C5C", "#F0A0A0"
LEAVES = ("#3F7A48", "#5C9A4A", "#86B552", "#D9A441")


def owl_head():
    head = Globe((0, 2.38, 0.08), (1.0, 0.76, 0.86))
    mask = (head.wrap(patch(oval(0.53, 0.52, sides=18), "#4A3428") + patch(oval(0.47, 0.46, sides=18), CREAM)
                      .move(z=0.015), 26, -4, lift=0.02).pair())
    face = Globe(head.centre, head.radii + 0.04)
    bags = face.wrap(patch(oval(0.3, 0.25), "#A48CB4"), 25, -11).pair()
    lids = face.wrap(patch(oval(0.29, 0.25), "#8A6A50"), 25, -1, lift=0.014).pair()
    beak = tube([(0, 2.32, 0.88, 0.13), (0, 2.2, 1.1, 0.12), (0, 1.92, 1.1, 0)], "#F0B040", sides=6, steps=2)
    hood = [head.strand([(bearing, elevation + 16, 0, 0.08), (bearing, elevation, 0.05, 0.22),
                         (bearing, elevation - 26, 0.09, 0)], LEAVES[index % 2], flat=0.25, sides=4)
            for index, (bearing, elevation) in enumerate(scatter(46))
            if -30 < elevation < 74 and (abs(bearing) > 72 or elevation > 52)]
    return [join([head.mesh("#7A5A3E", sides=20), mask, bags, lids, beak, *hood]).tint(),
            eyes(Globe(head.centre, head.radii + 0.056), 24, -3, 0.235, 0.225, lid=0.2, slant=0.16, colour="#FFC94A")]


def owl_brow():
    bough = tube([(0.08, 2.5, 0.98, 0.05), (0.45, 2.7, 0.92, 0.09), (0.9, 2.95, 0.62, 0.075), (1.2, 3.3, 0.45, 0.05),
                  (1.25, 3.6, 0.4, 0)], BARK, sides=6, steps=2)
    twigs = [tube([(0.7, 2.83, 0.76, 0.05), (0.68, 3.15, 0.7, 0.04), (0.55, 3.38, 0.66, 0)], BARK, sides=5),
             tube([(1.05, 3.1, 0.53, 0.045), (1.35, 3.14, 0.5, 0.035), (1.55, 3.26, 0.5, 0)], BARK, sides=5)]
    shoots = [leaf(0.3, 0.17, LEAVES[2]).turn(z=lean).at(place)
              for place, lean in (((0.66, 3.2, 0.7), -35), ((1.22, 3.42, 0.43), 45), ((1.45, 3.2, 0.5), -15))]
    fruit = (rod((1.36, 3.12, 0.5), (1.36, 2.9, 0.5), 0.012, INK, sides=3) + blob((0.1, 0.13, 0.1), WHITE, sides=8)
             .move(1.36, 2.8, 0.5).glow())
    return join([bough, fruit, *twigs, *shoots]).tint().pair()


def owl_body():
    belly = Globe((0, 1.2, 0), (1.15, 1.1, 1.02))
    down = [belly.wrap(patch([(-0.11, 0.05), (0, -0.1), (0.11, 0.05), (0, -0.01)], "#A9825A"), bearing + 9 * (row % 2),
                       -32 + 15 * row, lift=0.012) for row in range(4) for bearing in range(-36, 37 - row % 2, 18)]
    cloak = [belly.strand([(bearing, elevation + 14, 0, 0.1), (bearing, elevation, 0.07, 0.26),
                           (bearing, elevation - 26, 0.16, 0)], LEAVES[row], flat=0.25, sides=4)
             for row, elevation in enumerate((-22, 2, 26)) for bearing in range(72 + 12 * (row % 2), 290, 24)]
    collar = [belly.strand([(bearing, 54, 0.05, 0.1), (bearing, 38, 0.12, 0.2), (bearing, 20, 0.12, 0)],
                           LEAVES[2 + bearing // 20 % 2], flat=0.25, sides=4) for bearing in range(0, 360, 20)]
    return join([belly.mesh(CREAM, sides=20).fade("#B9946A", 0.9, 0.1), *down, *cloak, *collar]).tint()


def owl():
    beast = Creature(pivot=0.4, shadow=1.4, size=2.4)
    beast.wear("body", owl_body())
    beast.limb("head", "body", (0, 1.9, 0), *owl_head())
    beast.limb("crest", "head", (0, 2.55, 0.8), owl_brow())
    feathers = [leaf(length, 0.52, LEAVES[layer], steps=2).turn(z=180 + lean).move(z=0.11 * layer - abs(lean) * 0.003)
                for layer, length in enumerate((1.65, 1.2, 0.7)) for lean in (-20, 0, 20)]
    beast.limb("armL", "body", (0.95, 1.8, 0.1), join(feathers).turn(-16, 62, 0).move(0.98, 1.85, 0.2).tint())
    talons = [tube([(0, 0.2, 0, 0.12), (0, 0.16, 0.3, 0.11, INK), (0, 0.12, 0.4, 0.07), (0, 0, 0.52, 0)], "#F0B040",
                   sides=6).turn(y=angle) for angle in (-28, 8, 44)]
    beast.wear("root", join(talons).move(0.42, 0, 0.45).pair())
    return beast.finish(
        seconds=4.0,
        idle=[("body_size", (0.02, 0.012, 0.025), 2, 0), ("body", (0, 0, 2), 1, 0), ("head", (0, 0, 11), 1, -50),
              ("head", (4, 0, 0), 2, -80), ("crest_at", (0, 0.03, 0), 2, -120), ("armL", (0, 0, 5), 2, -40)],
        wind_up=dict(body=(-13, 0, 0), armL=(0, 10, 105), head=(-8, 0, 0)),
        strike=dict(body=(22, 0, 0), armL=(-55, -30, 30), head=(10, 0, 0)),
        gather=dict(body=(8, 0, 0), armL=(-45, -35, 0), head=(10, 0, 35)),
        release=dict(body=(-8, 0, 0), armL=(40, -20, 110), head=(-12, 0, 0), crest_at=(0, 0.1, 0)))


def add_toad_body(beast):
    back = Globe((0, 0.76, -0.32), (1.35, 0.76, 1.3))
    warts = [back.stick(disc(0.15, 0.15, "#8FD6C0", sides=9, bulge=0.5), bearing, elevation, lift=-0.02)
             for bearing, elevation in scatter(44) if elevation > 0 and abs(bearing) > 65]
    reeds = [cattail(1.5 + 0.25 * (index % 3), "#8A5A36", 0.075).turn(-14, 0, -x * 26).move(x, 1.25, -0.95)
             + leaf(1.3, 0.16, "#7FB050").turn(-22, 0, -x * 40 + 8).move(x, 1.2, -0.9)
             for index, x in enumerate(np.linspace(-0.75, 0.75, 6))]
    bowl = lathe([(0, -0.6), (0.6, -0.5), (0.93, -0.22), (1.02, -0.04), (0.98, 0.02, "#8E2F4C"), (0.88, 0), (0, -0.01)],
                 TOAD_BELLY, sides=20)
    tongue = blob((0.5, 0.1, 0.55), "#F2857F", sides=10).move(0, 1.54, 0.55)
    beast.wear("body",
               join([back.mesh(TOAD_SKIN, sides=18).fade(TOAD_BACK, 1, 1.9)
                     .wash(TOAD_BELLY, lambda x, y, z: ramp(0.55, 0.8, z)), *warts, *reeds,
                     bowl.scale(1.22, 1, 0.98).move(0, 1.55, 0.3), tongue]).tint())
    beast.limb("throat", "body", (0, 1.1, 0.6), blob((0.72, 0.5, 0.52), "#FFFBD8", sides=14).fade("#7FD8C8", 0.3, -0.5)
               .move(0, 0.86, 0.86).glow(0.85).tint())


def add_toad_head(beast):
    dome = (lathe([(0, 0.1), (0.88, 0.02, TOAD_SKIN), (1, -0.02), (1.04, 0.06), (0.94, 0.3), (0.62, 0.56), (0, 0.68)],
                  "#8E2F4C", sides=20).fade(TOAD_BACK, 0.2, 0.7, 0.7))
    ball = Globe((0.66, 2.12, 0.66), 0.33)
    eye = join([ball.mesh(TOAD_SKIN, sides=12).tint(), ball.wrap(patch(oval(0.3, 0.28, 0.2), INK), 14, 2),
                ball.wrap(patch(oval(0.26, 0.24, 0.12), "#FFD35C"), 14, 2, lift=0.018).glow(),
                ball.wrap(patch(oval(0.14, 0.055, sides=10), INK), 10, -10, lift=0.028)])
    nostril = disc(0.045, 0.03, INK, sides=8).turn(x=-40).move(0.17, 1.87, 1.21)
    beast.limb("head", "body", (0, 1.55, -0.55), dome.scale(1.22, 1, 0.98).move(0, 1.56, 0.3).tint(),
               (eye + nostril).pair())
    hat = lathe([(0, 0.16), (0.95, -0.03, "#8FCB5A"), (1, 0.03), (0.9, 0.05, "#5CA648"), (0.5, 0.2), (0, 0.26)],
                "#3F7A48", sides=18,
                shape=lambda radius, height, angle: (radius * (0.55 if angle == 40 else 1),
                                                     height + 0.04 * radius * cos(angle * 6)))
    beast.limb("crest", "head", (0, 2.25, 0), (hat + lily(0.5).move(y=0.24)).turn(-14, 0, 7).move(0, 2.36, 0.05).tint())


def add_toad_legs(beast):
    toes = join(rod((0, 0.1, 0), polar(0.36, angle, 0.08), 0.075, TOAD_SKIN, sides=5)
                + blob(0.11, "#F0B060", sides=6).at(polar(0.4, angle, 0.09)) for angle in (-40, 0, 40))
    arm = (tube([(0.9, 1.15, 0.35, 0.28), (1.15, 0.65, 0.65, 0.22), (0.9, 0.08, 0.9, 0.16)], TOAD_SKIN, sides=8,
                steps=2) + toes.turn(y=-10).move(0.9, 0, 0.92))
    beast.limb("armL", "body", (0.9, 1.15, 0.35), arm.tint())
    beast.wear("root", (blob((0.42, 0.55, 0.72), TOAD_BACK, sides=12).turn(y=25).move(1.18, 0.52, -0.4)
                        + toes.turn(y=45).move(1.3, 0, 0.05)).tint().pair())


def toad():
    beast = Creature(pivot=0.3, shadow=1.6, size=2.4)
    add_toad_body(beast)
    add_toad_head(beast)
    add_toad_legs(beast)
    return beast.finish(
        seconds=4.0, idle=[("throat_size", (0.12, 0.14, 0.2), 2, 0), ("body_size", squash(0.02), 2, 40),
                           ("head", (-3, 0, 0), 1, 0), ("crest", (0, 0, 3), 1, -60)],
        wind_up=dict(body=(-16, 0, 0), head=(-24, 0, 0), armL=(-50, 0, 20)),
        strike=dict(body=(12, 0, 0), armL=(-30, 0, 10), crest=(14, 0, 0), crest_at=(0, 0.15, 0)),
        gather=dict(throat_size=(0.5, 0.5, 0.7), body=(-5, 0, 0)),
        release=dict(body=(-8, 0, 0), head=(-40, 0, 0), throat_size=(-0.2,) * 3, armL=(-20, 0, 35),
                     crest_at=(0, 0.2, 0)))


def bell_helmet():
    bronze = "#C08A3E"
    bell = lathe([(0, 0.3), (0.86, 0, bronze), (1.0, 0), (0.99, 0.1, "#4FA08C"), (0.9, 0.16, bronze), (0.76, 0.36),
                  (0.69, 0.62, "#E8B94A"), (0.7, 0.64), (0.68, 0.72, bronze), (0.66, 0.73), (0.58, 0.95), (0.34, 1.1),
                  (0, 1.14)], "#4A3226", sides=20)
    crack = (tube([(*polar(radius + 0.005, angle, height), width)
                   for radius, angle, height, width in ((1.0, 20, 0.02, 0.05), (0.89, 27, 0.18, 0.04),
                                                        (0.77, 17, 0.35, 0.035), (0.72, 28, 0.52, 0.025),
                                                        (0.69, 22, 0.7, 0))], WHITE, sides=4).glow().outline(0))
    return join([bell, crack, hoop(0.18, 0.06, bronze, sides=10).turn(x=90).move(y=1.24),
                 disc(0.05, 0.05, "#E8B94A", sides=6, bulge=0.9).move(0, 0.83, 0.625).ring(12)])


def add_mole_body(beast):
    trunk = Globe((0, 1.06, 0), (1.15, 1.08, 1.0))
    bib = [trunk.strand([(bearing * 0.8, elevation + 14, 0, 0.1), (bearing, elevation, 0.04, 0.22),
                         (bearing, elevation - 24, 0.07, 0)], "#D9BC98", flat=0.25, sides=4)
           for elevation, bearings in ((-6, (-20, 0, 20)), (16, (-33, -11, 11, 33))) for bearing in bearings]
    spikes = [crystal(height, WHITE).turn(x=62).at(trunk.point(0, elevation, -0.15) - trunk.centre).turn(y=bearing)
              .at(trunk.centre)
              for bearing, elevation, height in ((105, 38, 1.1), (135, 20, 0.9), (160, 42, 1.3), (185, 12, 0.9),
                                                 (215, 36, 1.2), (250, 40, 1.25), (240, 8, 0.7))]
    beast.wear("body", join([trunk.mesh(MOLE_FUR, sides=18).fade("#3C3048", 0.9, 0), *bib, *spikes]).tint())


def add_mole_head(beast):
    head = Globe((0, 2.02, 0.28), (0.78, 0.6, 0.72))
    snout = (tube([(0, 1.92, 0.75, 0.36), (0, 1.92, 1.15, 0.23), (0, 1.98, 1.42, 0.13)], "#D9BC98", sides=10)
             + blob((0.21, 0.16, 0.16), MOLE_SKIN, sides=10).move(0, 2.0, 1.48))
    whiskers = [tube([(0.16, 1.94, 1.2, 0.016), (0.55, 1.96 + rise, 1.25, 0.014), (0.9, 1.88 + rise * 2.2, 1.2, 0)],
                     CREAM, sides=3).outline(0.3) for rise in (-0.08, 0.02, 0.1)]
    tooth = blob((0.07, 0.13, 0.03), "#FFFBEA", sides=8, rings=4, square=0.5).move(0.075, 1.66, 1.2)
    beast.limb("head", "body", (0, 1.7, 0.1),
               join([head.mesh(MOLE_FUR, sides=16), snout, join([tooth, *whiskers]).pair()]).tint(),
               eyes(head, 33, 14, 0.13, 0.12, lid=0.35, slant=0.4, colour="#FFC94A"))
    beast.limb("crest", "head", (0, 2.3, 0.2), bell_helmet().scale(0.95).turn(-17, 0, -6).move(0, 2.28, 0.18).tint())


def add_mole_paws(beast):
    claws = [tube([(0, 0, 0, 0.12), (0, 0.3, 0.03, 0.125), (0, 0.68, 0.2, 0)], "#EDE6D6", sides=6, steps=2, flat=0.5)
             .move(y=0.22).turn(z=lean) for lean in (-42, -14, 14, 42)]
    paw = (join([blob((0.4, 0.36, 0.17), MOLE_SKIN, sides=10), *claws]).turn(-38, 0, 172).turn(y=12)
           .move(1.12, 1.05, 0.85))
    beast.limb("armL", "body", (0.85, 1.5, 0.1),
               (tube([(0.75, 1.55, 0.1, 0.36), (1.2, 1.35, 0.35, 0.31), (1.14, 1.15, 0.74, 0.22)], MOLE_FUR, sides=8,
                     steps=2) + paw).tint())
    toes = [tube([(0, 0.1, 0.2, 0.09), (0, 0.1, 0.42, 0.08), (0, 0.01, 0.62, 0)], "#EDE6D6", sides=5).turn(y=angle)
            for angle in (-24, 0, 24)]
    beast.wear("root", join([blob((0.3, 0.16, 0.4), MOLE_SKIN, sides=10).move(y=0.14), *toes]).turn(y=22)
               .move(0.55, 0, 0.62).tint().pair())


def mole():
    beast = Creature(pivot=0.3, shadow=1.5, size=2.4)
    add_mole_body(beast)
    add_mole_head(beast)
    add_mole_paws(beast)
    return beast.finish(
        seconds=3.2,
        idle=[("body_size", (0.02, 0.015, 0.025), 2, 0), ("body", (0, 4, 3), 1, 0), ("head", (0, 9, 0), 1, 50),
              ("head", (1.5, 0, 0), 8, 0), ("crest", (0, 0, 4), 1, -80), ("armL", (6, 0, 3), 2, -50)],
        wind_up=dict(body=(-14, 0, 0), armL=(-125, 0, 12), head=(-10, 0, 0)),
        strike=dict(body=(24, 0, 0), armL=(-30, -28, 0), crest=(16, 0, 0)),
        gather=dict(body=(8, 0, 0), armL=(-105, -25, 0), crest_at=(0, -0.1, 0)),
        release=dict(body=(-10, 0, 0), armL=(-60, 30, 60), crest_at=(0, 0.4, 0), crest=(0, 0, 16), head=(-14, 0, 0)))
