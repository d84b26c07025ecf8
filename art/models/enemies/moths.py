"""The dust moth, and the great moth that draws the night over the beacon."""

import numpy as np

from kit.maths import cos, sin, spline, vec
from kit.mesh import join
from kit.shapes import Globe, blob, disc, lathe, leaf, plate, star, tube

from .creature import INK, LAMP, WHITE, Creature, eyes

FUR = "#F4ECDC"
FORE_WING = [(0, 0), (0.3, -0.06), (0.62, 0.04), (0.76, 0.36), (0.7, 0.6), (0.36, 0.46), (0.1, 0.2)]
HIND_WING = [(0, 0), (0.08, -0.26), (0.26, -0.48), (0.5, -0.42), (0.55, -0.16), (0.3, 0)]
GREAT_FORE_WING = [(0, 0), (0.6, -0.16), (1.15, -0.08), (1.3, 0.35), (1.52, 0.8), (1.66, 1.38), (1.0, 1.2), (0.4, 0.7)]
GREAT_HIND_WING = [(0, 0), (0.16, -0.6), (0.5, -1.1), (0.74, -1.75), (0.92, -1.6), (0.9, -1.08), (1.22, -0.62),
                   (1.08, -0.16), (0.5, -0.04)]


def on_both_faces(mesh, x, y, depth):
    return mesh.move(x, y, depth) + mesh.turn(y=180).move(x, y, -depth)


def eye_spot(radius):
    return join(disc(radius * share, radius * share, colour, sides=12, bulge=0.1).move(z=0.008 * layer)
                for layer, (share, colour) in enumerate(((1, FUR), (0.72, INK), (0.36, LAMP))))


def ruff(radius, length, count, colour):
    """A collar of fur that hangs from the origin."""
    tuft = tube([(0, 0.15, 0.2, 0.2), (0, 0, 0.75, 0.36), (0, -length * 0.5, 1.05, 0.26), (0, -length, 1.12, 0)],
                colour, sides=6)
    return tuft.ring(count).scale(radius).outline(0.7)


def abdomen(colour, stripe):
    return lathe([(0, -1), (0.32, -0.88, stripe), (0.56, -0.7, colour), (0.74, -0.52, stripe), (0.84, -0.34, colour),
                  (0.86, -0.16), (0.6, 0.1)], colour, sides=12)


def dust_moth():
    moth = Creature(pivot=0.95, shadow=0.45)
    head = Globe((0, 1.16, 0.08), (0.27, 0.23, 0.23))
    glints = head.stick(disc(0.024, 0.03, WHITE, sides=8), 27, 9, lift=0.05).glow()
    eye = (head.stick(blob((0.085, 0.105, 0.055), INK, sides=10).fade("#8A5CC8", 0, -0.1), 32, -2, lift=-0.005)
           .outline(0))
    legs = [tube([(0.12, height, 0.14, 0.035), (0.19, height - 0.03, 0.28, 0.035), (0.1, height - 0.08, 0.35, 0)],
                 "#4A3C55", sides=5).pair() for height in (0.84, 0.72)]
    moth.wear("body", ruff(0.27, 0.6, 9, FUR).move(0, 0.95, 0.04), *legs)
    moth.limb("head", "body", (0, 1, 0.05), head.mesh("#E2D8D0", sides=14).tint(0.4), (eye + glints).pair())
    stalk = spline([(0.08, 1.34, 0.14), (0.14, 1.52, 0.18), (0.3, 1.68, 0.16)], 3)
    barbs = [leaf(0.14 - 0.012 * index, 0.055, FUR, steps=1).turn(z=side - 10 * index).at(point)
             for index, point in enumerate(stalk[2:]) for side in (40, -75)]
    moth.limb("crest", "head", (0, 1.34, 0.14),
              join([tube([(*point, 0.014) for point in stalk], "#4A3C55", sides=4), *barbs]).outline(0.5).pair())
    moth.limb("tail", "body", (0, 0.85, 0), abdomen(WHITE, "#6A6078").scale(0.27, 0.48, 0.27).turn(x=14).move(y=0.85)
              .tint())
    for bone, outline, spot in (("wingL", FORE_WING, (0.47, 0.27, 0.14)),
                                ("hindWingL", HIND_WING, (0.31, -0.25, 0.09))):
        wing = (plate(outline, 0.04, WHITE, steps=3, edge="#7A7088").tint()
                + on_both_faces(eye_spot(spot[2]), *spot[:2], 0.021))
        moth.limb(bone, "body", (0.1, 1, -0.12), wing.turn(y=14).move(0.1, 1, -0.12))
    return moth.finish(
        seconds=2.0, idle=[("body_at", (0, 0.08, 0), 1, 0), ("body", (4, 0, 5), 1, 80), ("tail", (9, 0, 0), 2, 0),
                           ("head", (0, 0, 7), 1, 0), ("crest", (9, 0, 0), 2, -60)],
        wind_up=dict(body=(-28, 0, 0), body_at=(0, 0.2, 0), wingL=(0, 30, 0)),
        strike=dict(body=(42, 0, 0), wingL=(0, -35, 0), tail=(-50, 0, 0), head=(-25, 0, 0)),
        gather=dict(body=(14, 0, 0), wingL=(0, -50, 0), hindWingL=(0, -45, 0)),
        release=dict(body=(-14, 0, 0), wingL=(0, 0, 14), crest_size=(0.3,) * 3),
        flutter=[("wingL", (0, 24, 4), 5, 0), ("hindWingL", (0, 20, 0), 5, -50), ("body_at", (0, 0.015, 0), 5, 90)])


def crescent(radius, thickness, colour):
    """A moon in the xy plane, open towards +y."""
    return (tube([(radius * sin(angle), -radius * cos(angle), 0, thickness * cos(angle * 90 / 140))
                  for angle in np.linspace(-140, 140, 11)], colour, sides=5, flat=0.45).glow().tint())


def starry_wing(outline, moon, seed):
    random = np.random.RandomState(seed)
    border = vec(outline)
    centre = border.mean(axis=0)
    wing = (plate(outline, 0.05, "#232566", steps=3, edge="#7E8CE6")
            .wash("#7A48B0", lambda x, y, z: 0.8 - np.hypot(x, y) * 0.7).glow(0.35).tint(0.6))
    stars = [on_both_faces(plate(star(size, size * 0.36, 4), 0.01, WHITE), *centre + (corner - centre) * share, 0.028)
             for corner in spline(np.vstack([border, border[:1]]), 2)[1:-1]
             for size, share in [(random.uniform(0.035, 0.085), random.uniform(0.42, 0.72))]]
    return join([wing, join(stars).glow().tint().outline(0),
                 on_both_faces(crescent(moon, moon * 0.32, WHITE).outline(0), *centre, 0.03)])


def great_moth():
    moth = Creature(pivot=2.0, shadow=1.2, size=2.4)
    head = Globe((0, 2.72, 0.2), (0.42, 0.38, 0.36))
    arms = [tube([(0.25, height, 0.25, 0.07), (0.48, height - 0.16, 0.5, 0.06), (0.2, height - 0.2, 0.72, 0.05),
                  (0.06, height - 0.12, 0.74, 0)], "#2E2A5C", sides=6, steps=2).pair() for height in (2.0, 1.72)]
    moth.wear("body", (ruff(0.54, 0.6, 12, WHITE).move(0, 2.36, 0.1) + ruff(0.42, 1.1, 9, "#DAD6F5").move(0, 2.1, 0.1))
              .tint(0.6), *arms, blob(0.15, WHITE, sides=10).move(0, 1.78, 0.76).glow().tint())
    moth.model.halo((0, 1.78, 0.8), 1.3, "#FFD98A", "body")
    brow = [head.strand([(bearing * 0.3, 22, 0, 0.03), (bearing * 0.7, 46, 0.05, 0.12), (bearing, 62, 0.26, 0)], WHITE,
                        flat=0.5) for bearing in (-75, 0, 75)]
    moth.limb("head", "body", (0, 2.45, 0.15), head.mesh("#39357A", sides=16).tint(0.6),
              eyes(head, 29, -3, 0.13, 0.12, lid=0.35, slant=0.4, colour="#BFF0FF", pupil=0), join(brow).tint(0.6))
    feeler = tube([(0.14, 3.0, 0.3, 0.03), (0.24, 3.3, 0.36, 0.024), (0.44, 3.5, 0.32, 0.02)], "#DAD6F5", sides=5,
                  steps=2)
    moth.limb("crest", "head", (0, 3, 0.3), (feeler + crescent(0.24, 0.085, WHITE).turn(z=-35).move(0.57, 3.68, 0.32))
              .pair())
    moth.limb("tail", "body", (0, 1.85, 0), abdomen("#39357A", "#C9C6F0").scale(0.5, 1.3, 0.5).turn(x=8).move(y=1.85)
              .tint(0.6))
    for bone, outline, moon, seed in (("wingL", GREAT_FORE_WING, 0.2, 1), ("hindWingL", GREAT_HIND_WING, 0.13, 2)):
        moth.limb(bone, "body", (0.2, 2.25, -0.25),
                  starry_wing(outline, moon, seed).scale(1.12).turn(y=12).move(0.2, 2.25, -0.25))
    return moth.finish(
        seconds=3.6, idle=[("body_at", (0, 0.12, 0), 2, 70), ("body", (2, 0, 2), 1, 0), ("tail", (6, 0, 0), 2, 0),
                           ("head", (3, 6, 0), 1, 40), ("crest", (6, 0, 0), 2, -60)],
        wind_up=dict(body=(-18, 0, 0), wingL=(0, 42, 10), hindWingL=(0, 36, 0)),
        strike=dict(body=(22, 0, 0), wingL=(0, -62, -6), hindWingL=(0, -50, 0), tail=(-25, 0, 0), head=(-14, 0, 0)),
        gather=dict(body=(10, 0, 0), head=(16, 0, 0), wingL=(0, -70, -10), hindWingL=(0, -66, 0)),
        release=dict(body=(-9, 0, 0), head=(-12, 0, 0), wingL=(0, -8, 10), hindWingL=(0, -8, 16),
                     crest_size=(0.25,) * 3),
        flutter=[("wingL", (0, 14, 3), 2, 0), ("hindWingL", (0, 13, 3), 2, -45)])
