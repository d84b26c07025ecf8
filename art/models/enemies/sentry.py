"""The clockwork sentry, which still guards a mine that closed long ago."""

from kit.mesh import join
from kit.shapes import Globe, blob, disc, hoop, lathe, plate, rod, star, tube

from .creature import INK, Creature, eyes

BRASS, COPPER, IRON, VERDIGRIS, STEEL, PLUME = "#D9A441", "#B8683A", "#4A4A62", "#4FA08C", "#D5DAE6", "#E0483A"


def barrel():
    body = (lathe([(0, 0.42), (0.3, 0.43, IRON), (0.37, 0.46), (0.4, 0.55, BRASS), (0.385, 0.555), (0.43, 0.8),
                   (0.385, 1.045, IRON), (0.4, 1.05), (0.37, 1.14, COPPER), (0.2, 1.22), (0, 1.23)], IRON, sides=16)
            .fade(VERDIGRIS, 0.72, 0.45, 0.55))
    rivets = [disc(0.022, 0.022, STEEL, sides=6, bulge=0.8).move(0, height, 0.388).ring(12)
              for height in (0.505, 1.095)]
    dial = join([hoop(0.16, 0.025, IRON, sides=12, section=4).turn(x=90), disc(0.16, 0.16, "#F7F0E1", bulge=0.12),
                 rod((0, 0, 0.03), (0.07, 0.1, 0.03), 0.014, PLUME, sides=4).outline(0),
                 rod((0, 0, 0.03), (-0.08, 0.03, 0.03), 0.014, INK, sides=4).outline(0)])
    return join([body, dial.move(0, 0.8, 0.43), *rivets])


def lantern_head():
    glass = Globe((0, 1.44, 0), (0.25, 0.24, 0.25))
    hat = lathe([(0, 1.56), (0.36, 1.55), (0.37, 1.58), (0.22, 1.68), (0.09, 1.8), (0.04, 1.83), (0, 1.9)], VERDIGRIS,
                sides=12)
    bars = (tube([(0, 1.26, 0.19, 0.018), (0, 1.42, 0.265, 0.018), (0, 1.58, 0.23, 0.018)], IRON, sides=4).ring(3, 60)
            .outline(0))
    plume = tube([(0, 1.84, 0, 0.02), (0, 2.02, -0.06, 0.075), (0, 2.0, -0.24, 0.06), (0, 1.84, -0.33, 0)], PLUME,
                 sides=6, steps=2)
    return [glass.mesh("#FFE9A8", sides=12).fade("#FF9F3C", 1.45, 1.2).glow(), hat, bars, plume,
            hoop(0.19, 0.04, IRON, sides=12, section=4).move(y=1.25),
            eyes(glass, 24, -4, 0.04, 0.07, lid=0.5, slant=0.7, colour=INK, pupil=0)]


def halberd():
    axe = plate([(0, 0.08), (-0.14, 0.1), (-0.26, 0.22), (-0.33, 0), (-0.26, -0.22), (-0.14, -0.1), (0, -0.08)], 0.05,
                IRON, steps=2, edge=STEEL)
    return join([rod((0, -0.62, 0), (0, 1.0, 0), 0.025, "#7A4A2C"), axe.turn(y=50).move(y=0.8),
                 lathe([(0, 0.95), (0.06, 1.04), (0, 1.3)], STEEL, sides=4)])


def build():
    sentry = Creature(pivot=0.5, shadow=0.6)
    sentry.wear("body", barrel())
    sentry.limb("head", "body", (0, 1.22, 0), *lantern_head())
    key = (rod((0, 0, 0), (0, 0, -0.3), 0.04, BRASS) + hoop(0.14, 0.045, BRASS, sides=10, section=5).turn(x=90)
           .move(0.18, 0, -0.3).pair())
    sentry.limb("key", "body", (0, 0.95, -0.4), key.scale(1.45).move(0, 0.95, -0.38))
    arm = [blob((0.16, 0.13, 0.16), COPPER, sides=10).move(0.46, 1.06, 0),
           tube([(0.5, 1, 0, 0.045), (0.62, 0.78, 0, 0.045), (0.62, 0.7, 0.24, 0.045)], IRON),
           blob(0.07, BRASS, sides=6).move(0.62, 0.78, 0), blob(0.1, COPPER, sides=8).move(0.62, 0.7, 0.28)]
    sentry.limb("armL", "body", (0.46, 1.04, 0), *arm)
    sentry.wear("armR", halberd().move(-0.62, 0.7, 0.3))
    cog = plate(star(0.27, 0.21, 10), 0.07, BRASS) + disc(0.15, 0.15, VERDIGRIS, bulge=0.5).move(z=0.015)
    sentry.wear("armL", cog.turn(y=25).move(0.64, 0.72, 0.39))
    sentry.limb("legL", "root", (0.18, 0.45, 0), rod((0.18, 0.1, 0), (0.18, 0.46, 0), 0.045, IRON),
                blob(0.07, BRASS, sides=6).move(0.18, 0.29, 0),
                blob((0.125, 0.085, 0.2), COPPER, sides=10, square=0.7).move(0.19, 0.085, 0.06))
    return sentry.finish(
        seconds=2.0,
        idle=[("body", (0, 0, 3), 2, 0), ("body_at", (0, 0.018, 0), 4, 90), ("head", (0, 26, 0), 1, 0),
              ("armL", (5, 0, 0), 2, 0), ("armR", (-4, 0, 0), 2, 0), ("legL", (-9, 0, 0), 2, 0),
              ("legR", (9, 0, 0), 2, 0)],
        wind_up=dict(body=(-10, -28, 0), armR=(-70, 0, -10), armL=(-20, 0, 0)),
        strike=dict(body=(20, 22, 0), armR=(52, 0, 0), armL=(25, 0, 15), legL=(25, 0, 0), legR=(-25, 0, 0)),
        gather=dict(head_at=(0, -0.14, 0), armL=(-15, -25, 0)),
        release=dict(head_at=(0, 0.2, 0), head=(0, 170, 0), armL=(-25, 0, 40), armR=(-12, 0, 10), legL=(0, 0, 20)),
        flutter=[("key", (0, 0, 80), 1, 0)])
