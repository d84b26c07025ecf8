"""The things that gather where a lamp has gone out: the soot puff, the wisp and Luka's shadow."""

from dataclasses import replace

from heroes import luka
from heroes.motions import READY, battle_idle, magic, overhead_swing, stunned
from kit.maths import mix, ramp, sin, spline
from kit.mesh import join
from kit.model import Part
from kit.motion import squash
from kit.shapes import Globe, blob, lathe, oval, patch, tube

from .creature import INK, WHITE, Creature, eyes, scatter

SOOT = "#4A4358"


def soot_puff():
    puff = Creature(pivot=0.45, shadow=0.55)
    ball = Globe((0, 0.52, 0), (0.5, 0.44, 0.46))
    tufts = [ball.strand([(bearing, elevation + 9, -0.06, 0.13), (bearing, elevation, 0.035, 0.115),
                          (bearing, elevation - 7, 0.15, 0)], SOOT, flat=0.8, sides=5, steps=2).outline(0.8)
             for bearing, elevation in scatter(58) if -48 < elevation < 66 and (abs(bearing) > 56 or elevation > 38)]
    fluff = join([ball.mesh(SOOT, sides=18), *tufts])
    fluff = fluff.wash("#C9C4D6", lambda x, y, z: ramp(0.45, 0.66, (x * x + (y - 0.5) ** 2 + z * z) ** 0.5)).tint(0.85)
    grin = patch([(-0.15, 0.02), (-0.09, -0.055), (-0.045, -0.03), (0, -0.08), (0.045, -0.03), (0.09, -0.055),
                  (0.15, 0.02), (0.06, 0), (-0.06, 0)], WHITE)
    puff.wear("body", fluff, eyes(ball, 24, 9, 0.115, 0.14, lid=0.62, slant=0.42),
              ball.wrap(grin, 0, -17).glow().tint())
    cap = tube([(0, 0.84, 0, 0.22), (0, 1.02, -0.02, 0.17), (0.07, 1.18, -0.03, 0.1), (0.22, 1.24, -0.02, 0.055),
                (0.33, 1.16, 0, 0.015)], WHITE, sides=8, steps=2)
    puff.limb("crest", "body", (0, 0.9, 0), cap.fade("#7A7488", 1.1, 0.85).tint(),
              blob(0.075, WHITE, sides=8).move(0.36, 1.1, 0).glow().tint(), soft=(0.1, 1.2, 0))
    arm = tube([(0.38, 0.42, 0.18, 0.08), (0.52, 0.36, 0.3, 0.085), (0.59, 0.34, 0.36, 0.07), (0.62, 0.33, 0.39, 0)],
               "#C9C4D6", sides=7)
    puff.limb("armL", "body", (0.4, 0.42, 0.2), arm.tint())
    puff.wear("root", blob((0.12, 0.07, 0.16), SOOT, sides=8).move(0.2, 0.06, 0.12).pair())
    return puff.finish(
        seconds=1.4,
        idle=[("body_at", (0, 0.05, 0), 2, 0), ("body_size", squash(-0.07), 2, 30), ("body", (0, 0, 5), 1, 0),
              ("crest", (0, 0, 14), 1, -70), ("crest", (8, 0, 0), 2, -80), ("armL", (0, 0, 20), 2, -60)],
        wind_up=dict(body=(-20, 0, 0), armL=(0, 20, 60), crest=(-20, 0, 0)),
        strike=dict(body=(26, 0, 0), armL=(0, -45, -10), crest=(35, 0, 0)),
        gather=dict(body=(14, 0, 0), armL=(0, -45, -15)),
        release=dict(body=(-16, 0, 0), armL=(0, 10, 65), crest=(0, 0, 30), body_size=(0.15,) * 3))


def wisp():
    flame = Creature(pivot=0.8, shadow=0.38)
    ball = Globe((0, 0.8, 0), (0.37, 0.35, 0.35))
    crown = lathe([(0.32, 0.93), (0.255, 1.07), (0.17, 1.22), (0.09, 1.38), (0, 1.6)], WHITE, sides=12, steps=2)
    crown = crown.warp(lambda points: points
                       + (0.1 * sin((points[:, 1:2] - 1) * 480) * ramp(0.95, 1.4, points[:, 1:2])) * (1, 0, 0))
    tongues = [tube([(0, 0.8, 0.22, 0.11), (0, 0.98, 0.36, 0.1), (0, 1.12, 0.35, 0.05), (0, 1.14 + rise, 0.43, 0)],
                    WHITE, sides=6, steps=2).turn(y=bearing)
               for bearing, rise in ((80, 0.14), (-82, 0.08), (150, 0.2), (-148, 0.12))]
    tail = tube([(0, 0.62, 0, 0.24), (0.02, 0.42, -0.04, 0.15), (0.13, 0.26, -0.06, 0.09), (0.3, 0.24, -0.04, 0.06),
                 (0.37, 0.37, 0, 0.04), (0.27, 0.43, 0.02, 0)], WHITE, sides=8, steps=2)

    def burning(mesh):
        return mesh.fade("#9C93B8", 0.62, 0.2).tint().glow(0.3)

    cheek = spline([(0, -0.22), (0.18, -0.17), (0.27, -0.02), (0.23, 0.14), (0.11, 0.22), (0, 0.34)], 3)
    heart = patch([*cheek, *(cheek * (-1, 1))[-2:0:-1]], "#FFFBEA")
    outer = Globe(ball.centre, ball.radii + 0.016)
    flame.wear("body", burning(ball.mesh(WHITE, sides=18)), ball.wrap(heart, 0, 0, lift=0.016).glow().tint(0.25),
               eyes(outer, 20, 3, 0.07, 0.09, lid=0.1, slant=-0.12, colour="#4A3470", pupil=0),
               outer.wrap(patch(oval(0.03, 0.036, sides=8), INK), 0, -20))
    flame.limb("crest", "body", (0, 0.95, 0), burning(join([crown, *tongues])), soft=(0, 1.5, 0))
    flame.limb("tail", "body", (0, 0.6, 0), burning(tail), soft=(0, 0.25, 0))
    flame.limb("armL", "body", (0.3, 0.7, 0.12),
               burning(tube([(0.28, 0.7, 0.12, 0.05), (0.42, 0.68, 0.24, 0.06), (0.46, 0.56, 0.3, 0)], WHITE, sides=6,
                            steps=2)))
    sparks = [tube([(0, -0.07, 0, 0), (0, -0.03, 0, 0.055), (0, 0.03, 0, 0.04), (0.02, 0.13, 0, 0)], WHITE, sides=6)
              .move(0, height, 0.62).turn(y=bearing) for bearing, height in ((60, 1.15), (180, 0.7), (300, 0.95))]
    flame.limb("sparks", "root", (0, 0.8, 0), join(sparks).glow().tint().outline(0.4))
    return flame.finish(
        seconds=2.8,
        idle=[("body_at", (0, 0.08, 0), 1, 0), ("body", (0, 0, 6), 1, 70), ("tail", (0, 25, 14), 1, -20),
              ("armL", (14, 0, 8), 2, 0), ("sparks", (0, 35, 0), 1, 0), ("sparks_at", (0, 0.07, 0), 2, 90)],
        wind_up=dict(body=(-24, 0, 0), armL=(-50, 0, 30), tail=(-30, 0, 0)),
        strike=dict(body=(38, 0, 0), crest=(-35, 0, 0), tail=(40, 0, 0), armL=(-60, 0, 0)),
        gather=dict(body=(12, 0, 0), body_size=(-0.15,) * 3, sparks=(0, 120, 0), sparks_size=(-0.3,) * 3),
        release=dict(body=(-12, 0, 0), crest_size=(0.3, 0.6, 0.3), armL=(-30, 0, 60), sparks=(0, 300, 0),
                     sparks_size=(0.5,) * 3),
        flutter=[("crest", (0, 0, 9), 4, 0), ("crest_size", squash(0.09), 6, 0)])


def shadow():
    """Luka himself, in ink."""
    hero = luka.dressed()
    body = join(hero.pieces)
    inked = mix("#1B1535", "#7562B8", body.colours @ (0.3, 0.55, 0.15))
    body = replace(body, colours=mix(inked, "#D9B8FF", body.glows))
    grin = (patch([(-0.075, 0.016), (-0.04, -0.022), (0, -0.032), (0.04, -0.022), (0.075, 0.016), (0, -0.004)],
                  "#F1E6FF").glow())
    cheeks = Globe(hero.head.centre, hero.head.radii * (1.06, 1, 1.06))
    face = (eyes(cheeks, 24, -11, 0.06, 0.072, lid=0.55, slant=0.45, colour="#F1E6FF", pupil=0)
            + cheeks.wrap(grin, 0, -36, lift=0.012))
    model = hero.model
    model.parts = [Part("body", body + face.bind("head"), {"outline": 0.012, "rim": 0.7}, {"shadow": 0.42})]
    model.markers[0].extras["halo"] = "#A070FF"
    model.clips = [replace(battle_idle(READY), name="Idle"), overhead_swing(READY, "Atk1"), magic(READY),
                   stunned(READY, hero.build)]
    return model
