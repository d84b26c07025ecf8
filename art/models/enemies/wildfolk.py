"""What the valley's own stuff turns into: mushroom folk, reed stalkers and stone golems."""

from fields.nature import boulder, cattail, crystal, foliage
from kit.maths import cos, ramp, vec
from kit.mesh import join
from kit.motion import squash
from kit.shapes import Globe, blob, hoop, lathe, leaf, oval, patch, rod, tube

from .creature import INK, WHITE, Creature, eyes

STALK, STRAW, REED, TWIG, MOSS = "#F2E4C6", "#D9BC72", "#8FA050", "#6B4A30", "#6FA04C"


def mushroom_cap():
    dome = Globe((0, 0, 0), (0.66, 0.5, 0.66))
    rim = [(0, 0.06), (0.3, 0), (0.58, -0.06, WHITE), (0.67, -0.045)]
    cap = lathe(rim + [dome.point(0, elevation)[[2, 1]] for elevation in range(6, 91, 14)], "#B79A86", sides=20,
                shape=lambda radius, height, angle: (radius,
                                                     height + 0.025 * cos(angle * 5) * ramp(0.1, -0.05, height)))
    spots = [dome.wrap(patch(oval(size, size, sides=10), "#FFF8E6"), bearing, elevation)
             for bearing, elevation, size in ((-14, 34, 0.14), (34, 20, 0.08), (62, 44, 0.12), (-58, 22, 0.1),
                                              (100, 22, 0.11), (150, 40, 0.14), (-110, 40, 0.13), (-160, 20, 0.09),
                                              (0, 76, 0.09))]
    return join([cap.fade("#B0A4B8", 0.2, -0.08, 0.7).tint(), *spots])


def mushroom():
    folk = Creature(pivot=0.2, shadow=0.55)
    belly = Globe((0, 0.52, 0), (0.36, 0.42, 0.33))
    frown = patch([(-0.07, -0.025), (0, -0.012), (0.07, -0.025), (0.04, 0.022), (0, 0.032), (-0.04, 0.022)], INK)
    frill = lathe([(0.2, 0.3), (0.42, 0.2), (0.36, 0.3), (0.3, 0.36)], WHITE, sides=16,
                  shape=lambda radius, height, angle: (radius, height + 0.025 * cos(angle * 8) * (radius > 0.4)))
    folk.wear("body", belly.mesh(STALK, sides=16), frill.tint(0.7),
              eyes(belly, 25, 17, 0.075, 0.085, lid=0.4, slant=0.4), belly.wrap(frown, 0, -6),
              belly.wrap(patch(oval(0.055, 0.03, sides=8), "#F2A48C"), 44, -1).pair())
    folk.limb("head", "body", (0, 0.8, 0),
              (mushroom_cap() + mushroom_cap().scale(0.24).turn(z=-35).move(0.44, 0.47, 0)
               + rod((0.34, 0.34, 0), (0.44, 0.48, 0), 0.045, STALK)).turn(x=-17).move(0, 0.84, -0.02))
    folk.limb("armL", "body", (0.3, 0.52, 0.05),
              tube([(0.28, 0.52, 0.05, 0.06), (0.45, 0.43, 0.14, 0.075), (0.53, 0.4, 0.18, 0.06), (0.56, 0.39, 0.2, 0)],
                   STALK, sides=7))
    folk.limb("legL", "root", (0.16, 0.2, 0), rod((0.16, 0.05, 0), (0.15, 0.25, 0), 0.08, STALK),
              blob((0.115, 0.075, 0.16), TWIG, sides=8).move(0.17, 0.07, 0.06))
    return folk.finish(
        seconds=1.6,
        idle=[("body", (0, 7, 8), 1, 0), ("body_size", squash(0.04), 2, 90), ("head", (0, 0, 7), 1, -60),
              ("armL", (25, 0, 10), 1, 0), ("armR", (-25, 0, 10), 1, 0), ("legL", (-16, 0, 0), 1, 180),
              ("legR", (-16, 0, 0), 1, 0), ("root_at", (0, 0.012, 0), 2, -90)],
        wind_up=dict(body=(-22, 0, 0), armL=(0, 30, 40), head=(-10, 0, 0)),
        strike=dict(body=(48, 0, 0), head=(22, 0, 0), armL=(0, 60, 0), legL=(30, 0, 0)),
        gather=dict(head=(16, 0, 0), head_at=(0, -0.12, 0), armL=(0, -20, 60)),
        release=dict(head_at=(0, 0.1, 0), head_size=(0.25, 0, 0.25), armL=(0, 0, 45), legL=(0, 0, 25)))


def reed_stalker():
    bird = Creature(pivot=1.05, shadow=0.5)
    sheaf = Globe((0, 0, 0), (0.27, 0.42, 0.27))
    reeds = [sheaf.strand([(bearing, 80, 0, 0.03), (bearing, 35, 0.01, 0.075), (bearing, -15, 0.01, 0.08),
                           (bearing, -58, 0.02, 0.05), (bearing, -66, 0.32, 0)], (STRAW, REED)[bearing // 36 % 2],
                          flat=0.5, sides=4).outline(0.6) for bearing in range(0, 360, 36)]
    body = join([sheaf.mesh(TWIG, sides=8), *reeds, hoop(0.2, 0.04, WHITE, sides=10, section=4, tall=1.4).move(y=-0.33)
                 .tint()])
    bird.wear("body", body.turn(x=62).move(0, 1.16, -0.05))
    neck = tube([(0, 1.26, 0.2, 0.13), (0, 1.44, 0.36, 0.08), (0, 1.64, 0.26, 0.062), (0, 1.84, 0.24, 0.06)], STRAW,
                sides=7, steps=2)
    scarf = hoop(0.1, 0.045, WHITE, sides=8, section=5).turn(x=15).move(0, 1.44, 0.35).tint()
    bird.limb("neck", "body", (0, 1.26, 0.2), neck, scarf, soft=(0, 1.55, 0.3))
    skull = Globe((0, 1.92, 0.3), (0.19, 0.17, 0.22))
    beak = tube([(0, 1.88, 0.44, 0.08), (0, 1.85, 0.62, 0.055), (0, 1.77, 0.95, 0)], "#F0C060", sides=6)
    bird.limb("head", "neck", (0, 1.82, 0.25), skull.mesh("#7A4E30", sides=12), beak,
              eyes(skull, 38, 16, 0.07, 0.07, lid=0.45, slant=0.5))
    plumes = [cattail(0.42, WHITE, 0.05).turn(-28, 0, lean).move(0, 2.02, 0.24).tint() for lean in (-30, 0, 30)]
    bird.limb("crest", "head", (0, 2.02, 0.24), *plumes)
    blades = [leaf(0.8 - 0.08 * index, 0.22, WHITE).fade("#8A8494", 0.5, 0).turn(-12 * index, 0, -104 - 17 * index)
              .move(z=-0.02 * index) for index in range(4)]
    bird.limb("armL", "body", (0.2, 1.32, 0.08), join(blades).turn(y=32).move(0.18, 1.34, 0.1).tint())
    toes = [tube([(0, 0.05, 0, 0.035), (0, 0.03, 0.14, 0.028), (0, 0, 0.28, 0)], TWIG, sides=4).turn(y=angle)
            .move(x=0.2) for angle in (-35, 10, 55, 185)]
    leg = (tube([(0.2, 0.02, 0, 0.03), (0.18, 0.52, -0.14, 0.028), (0.14, 1.0, 0, 0.04)], TWIG, sides=5)
           + blob(0.06, STRAW, sides=6).move(0.18, 0.52, -0.14))
    bird.add(join([leg, *toes]).bind("root").bend("body", (0, 0.3, 0), (0, 1.3, 0)).pair())
    return bird.finish(
        seconds=2.6,
        idle=[("body_at", (0.03, 0, 0), 1, 0), ("body_at", (0, 0.03, 0), 2, 0), ("neck", (9, 0, 0), 2, -40),
              ("head", (-9, 0, 0), 2, -40), ("head", (0, 22, 8), 1, 30), ("crest", (9, 0, 0), 2, -120),
              ("armL", (0, 0, 7), 2, -60)],
        wind_up=dict(body=(-16, 0, 0), neck=(-30, 0, 0), head=(25, 0, 0), armL=(0, -10, 55)),
        strike=dict(body=(26, 0, 0), body_at=(0, -0.12, 0.1), neck=(48, 0, 0), head=(-52, 0, 0), armL=(0, 25, 30)),
        gather=dict(body_at=(0, -0.15, 0), neck=(22, 0, 0), head=(25, 0, 0), armL=(0, -70, 0)),
        release=dict(body=(-18, 0, 0), head=(-35, 0, 0), armL=(0, -28, 62)))


def golem():
    giant = Creature(pivot=0.6, shadow=0.8, size=1.3)

    def stone(size, position, seed, mossy=False):
        rock = boulder(vec(size), "#9A98AC", seed).fade("#55526E", 0, -size[1]).tint(0.45)
        moss = foliage(1, "#4A7A40", MOSS, seed, 8).scale(*vec(size) * (0.88, 0.55, 0.88)).move(y=size[1] * 0.72)
        return (rock + moss if mossy else rock).at(position)

    def seam(radius, position):
        return blob(radius, WHITE, sides=8).at(position).glow().tint().outline(0)

    rune = (join([hoop(0.13, 0.026, WHITE, sides=6, section=4).turn(x=90), blob(0.06, WHITE, sides=4, rings=2)])
            .move(0, 1.12, 0.43).glow().tint().outline(0))
    spikes = [crystal(height, WHITE).turn(-25, 0, lean).move(-lean * 0.008, 1.42, -0.25).tint()
              for height, lean in ((0.7, 8), (0.5, -32), (0.45, 42))]
    giant.wear("body", stone((0.56, 0.46, 0.43), (0, 1.16, 0), 1, True), stone((0.36, 0.22, 0.3), (0, 0.55, 0), 2),
               seam((0.31, 0.16, 0.27), (0, 0.74, 0)), rune, *spikes)
    glare = patch(oval(0.055, 0.055, 0.5, 0.5, 8), WHITE).move(0.1, 1.67, 0.452).glow().tint().pair()
    giant.limb("head", "body", (0, 1.55, 0.15), stone((0.27, 0.23, 0.25), (0, 1.7, 0.16), 3, True),
               blob((0.2, 0.085, 0.07), INK, sides=8, rings=4, square=0.5).move(0, 1.67, 0.38).outline(0), glare,
               stone((0.27, 0.06, 0.12), (0, 1.785, 0.36), 9))
    knuckles = [stone((0.085, 0.1, 0.09), (0.55 + 0.13 * index, 0.36, 0.36), 10 + index) for index in range(3)]
    giant.limb("armL", "body", (0.55, 1.35, 0), stone((0.24, 0.22, 0.25), (0.62, 1.4, 0), 4, True),
               seam(0.12, (0.66, 1.17, 0.02)), stone((0.15, 0.17, 0.16), (0.7, 1.02, 0.04), 5),
               seam(0.11, (0.69, 0.85, 0.08)), stone((0.25, 0.3, 0.28), (0.66, 0.55, 0.14), 6), *knuckles)
    giant.wear("root", (stone((0.2, 0.19, 0.26), (0.26, 0.16, 0.03), 7) + seam(0.11, (0.22, 0.36, 0))).pair())
    return giant.finish(
        seconds=3.0, idle=[("body_at", (0, 0.03, 0), 1, 0), ("body", (2.5, 0, 0), 1, -50), ("body", (0, 4, 0), 1, 60),
                           ("head", (0, 12, 0), 1, 0), ("armL", (5, 0, 3), 1, -90)],
        wind_up=dict(body=(-16, 0, 0), armL=(-160, 0, -8)),
        strike=dict(body=(30, 0, 0), armL=(-72, 0, -18), head=(-20, 0, 0)),
        gather=dict(body=(14, 0, 0), armL=(-62, 0, -36), head=(12, 0, 0)),
        release=dict(body=(-12, 0, 0), armL=(0, 0, 125), head=(-18, 0, 0)))
