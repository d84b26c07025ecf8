"""What the heroes share: skeleton, head, limbs, hair and hems."""

from dataclasses import dataclass

import numpy as np

from kit.maths import FORWARD, cos, polar, ramp, rotation, unit, vec
from kit.mesh import join
from kit.model import Model, Part
from kit.rig import Posture, Rig
from kit.shapes import Globe, blob, lathe, loft, tube

from . import faces

BRASS = "#D9A441"
LEATHER = "#6B4028"
PAPER = "#F7F0E1"
NAVY = "#262B4F"
ARM_DIRECTION = unit((0.85, -0.55, 0))
ANKLE_HEIGHT = 0.1


@dataclass(frozen=True)
class Build:
    """A hero's measurements."""

    hips: float = 0.46
    neck: float = 0.85
    shoulder: float = 0.13
    arm: float = 0.35
    stance: float = 0.085
    girth: float = 1.0


class Head(Globe):
    """A globe with full cheeks."""

    def point(self, bearing, elevation, lift=0.0):
        cheeks = 1 + 0.1 * np.exp(-((elevation + 38) / 24) ** 2)
        return self.centre + (super().point(bearing, elevation, lift) - self.centre) * (cheeks, 1, cheeks)

    def patch(self, bearings, elevations, lift, colour, closed=False):
        return loft([[self.point(bearing, elevation, lift) for bearing in bearings] for elevation in elevations],
                    colour, closed)

    def shell(self, hairline, lift, colour, sides=20):
        """A cap of hair from the crown down to the elevation `hairline(bearing)`."""
        levels = [(0, -0.02), (0.02, lift), (0.2, lift), (0.4, lift), (0.6, lift), (0.8, lift), (1, lift)]
        bearings = np.linspace(-180, 180, sides, endpoint=False)
        return loft([[self.point(bearing, hairline(bearing) * (1 - share) + 90 * share, height) for bearing in bearings]
                     for share, height in levels], colour)

    def strand(self, *path, **style):
        """Hair is lit mostly as the head is, or each lock would catch the rim light on its own."""
        lock = super().strand(*path, **style)
        return lock.lit_as(self.normal(lock.points), 0.6)

    def hair(self, colour, nape=-48):
        return self.shell(lambda bearing: 34 + (nape - 34) * ramp(50, 105, abs(bearing)), 0.022, colour)

    def lock(self, start, end, tip, width, colour, flick=0.0, root=58):
        """A pointed lock that falls from the bearing `start` to the bearing `end` at the elevation `tip`."""
        path = [(start, root, 0.012, width * 0.6), (start * 0.65 + end * 0.35, root * 0.55 + tip * 0.45, 0.036, width),
                (start * 0.3 + end * 0.7, root * 0.22 + tip * 0.78, 0.036 + flick * 0.3, width * 0.72),
                (end, tip, 0.02 + flick, 0)]
        return self.strand(path, colour, flat=0.42, sides=4).outline(0.6)


class Hero:
    """Collects the pieces of one hero."""

    def __init__(self, build, face):
        self.build, self.face = build, face
        self.head = Head((0, build.neck + 0.245, 0.01), (0.295, 0.27, 0.27))
        self.shoulder = vec((build.shoulder, build.neck - 0.08 * build.girth, 0))
        self.hand = self.shoulder + ARM_DIRECTION * build.arm
        self.grip = self.hand * (-1, 1, 1)
        self.rig = self.make_rig()
        self.model = Model(rig=self.rig, solve=solve)
        self.pieces = []
        skull = self.head.patch(np.arange(16) * 22.5, np.linspace(-90, 90, 11), -0.004, face.skin, closed=True)
        self.wear("head", skull)

    def make_rig(self):
        build, rig = self.build, Rig()
        rig.add("hips", "root", (0, build.hips, 0))
        rig.add("chest", "hips", (0, build.hips + 0.13, 0))
        rig.add("head", "chest", (0, build.neck, 0))
        rig.add_pair("armL", "chest", self.shoulder)
        rig.add_pair("forearmL", "armL", (self.shoulder + self.hand) / 2)
        rig.add_pair("handL", "forearmL", self.hand)
        rig.add_pair("thighL", "hips", (build.stance, build.hips - 0.02, 0))
        rig.add_pair("shinL", "thighL", (build.stance, (build.hips + ANKLE_HEIGHT) / 2, 0))
        rig.add_pair("footL", "shinL", (build.stance, ANKLE_HEIGHT, 0))
        return rig

    def add(self, *meshes):
        self.pieces += meshes

    def wear(self, bone, *meshes):
        self.add(join(meshes).bind(bone))

    def hold(self, *meshes):
        """Puts a tool, modelled upright about its grip, in the right hand."""
        self.wear("handR", join(meshes).at(self.grip))

    def dress(self, *meshes, hem=None):
        """Adds clothes of the trunk. With `hem` as (radius, height), what hangs below the hips swings."""
        hips = self.build.hips
        mesh = join(meshes).bind("hips").bend("chest", (0, hips + 0.04, 0), (0, hips + 0.22, 0))
        for name, angle in {"Front": 0, "Left": 90, "Back": 180, "Right": 270}.items() if hem else ():
            self.rig.add_swing("Hem" + name, "hips",
                               [polar(hem[0] / 2, angle, hips + 0.06), polar(hem[0], angle, hem[1])])
            mesh = mesh.blend(f"swingHem{name}0",
                              lambda x, y, z: 0.7 * ramp(hips + 0.06, hem[1],
                                                         y) * np.maximum(cos(np.degrees(np.arctan2(x, z)) - angle),
                                                                         0) ** 2)
        for thigh, side in (("thighL", 1), ("thighR", -1)) if hem else ():
            # Knees push the front of a hem ahead of them.
            mesh = mesh.blend(thigh,
                              lambda x, y, z: 0.6 * ramp(hips + 0.04, hips - 0.14,
                                                         y) * ramp(-0.08, 0.1, z) * ramp(-0.1, 0.1, x * side))
        self.add(mesh)

    def arms(self, sleeve, colour, hand_colour, hand_size=0.056):
        """Adds both arms from rows of (share of the way to the hand, radius[, colour])."""
        def along(share):
            return self.shoulder + ARM_DIRECTION * self.build.arm * share

        arm = tube([(*along(share), *rest) for share, *rest in sleeve], colour, sides=8)
        arm = arm.bind("armL").bend("forearmL", along(0.32), along(0.68))
        thumb = blob(hand_size * 0.45, hand_colour, sides=6).at(vec((-0.3, 0.45, 0.75)) * hand_size).outline(0)
        fist = ((blob(vec((1, 1.02, 1.08)) * hand_size, hand_colour, sides=8, rings=6) + thumb).at(self.hand)
                .bind("handL"))
        self.add((arm + fist).pair())

    def legs(self, profile, colour, boot_colour, sole_colour, boot_size=1.0):
        """Adds both legs from a lathe profile, which includes the shaft of the boot."""
        knee = self.rig.rest["shinL"][1]
        leg = lathe(profile, colour, sides=8).bind("thighL").bend("shinL", (0, knee + 0.06, 0), (0, knee - 0.06, 0))
        shoe = lathe([(0, 0), (0.07, 0), (0.076, 0.026, boot_colour), (0.074, 0.06), (0.052, 0.105), (0, 0.125)],
                     sole_colour, sides=10)
        shoe = shoe.scale(boot_size, 1, 1.45 * boot_size).move(z=0.032).bind("footL")
        self.add((leg + shoe).move(x=self.build.stance).pair())

    def ears(self):
        self.wear("head", self.head.stick(blob((0.04, 0.052, 0.035), self.face.skin, sides=6), 88, -16, lift=0.008)
                  .pair())

    def finish(self, clips):
        head = self.head
        front = head.patch(np.linspace(-90, 90, 17), np.linspace(-81, 54, 16), 0.002, "#FFFFFF")
        front = front.lit_as(FORWARD, 0.5).bind("head")
        uvs = 0.5 + (front.points - head.centre)[:, :2] * (1, -1) / (2 * faces.HALF_WIDTH)
        self.model.parts = [
            Part("body", join(self.pieces), {"outline": 0.012, "rim": 0.7},
                 {"shadow": round(0.42 * self.build.girth, 2)}),
            Part("face", front, {"shade": 0.3, "rim": 0.3}, texture=faces.png(self.face, "Normal"),
                 uvs=np.clip(uvs, 0.01, 0.99)),
        ]
        self.model.clips = clips
        return self.model


def pleats(count, depth, top, bottom):
    """A lathe shape whose folds deepen from the height `top` down to `bottom`."""
    def shape(radius, height, angle):
        fold = cos(angle * count) * ramp(top, bottom, height)
        return radius * (1 + depth * fold), height - depth * 0.15 * fold
    return shape


def shine(mesh, colour, height, width=0.05):
    """Paints the band of light that runs round a head of hair."""
    return mesh.wash(colour, lambda x, y, z: 0.8 * ramp(width, 0, abs(y - height)))


def solve(rig, pose):
    """Poses a hero. Limbs are placed, not rotated:

    "left" and "right" are the hands from their shoulders (outwards, up, ahead) in arm's lengths,
    "tool" and "off_tool" how those hands are held, "step_left" and "step_right" the feet from where they stand,
    and "toe_left" and "toe_right" how the feet are turned. What hangs from a bone "hook" stays plumb.
    """
    posture = Posture(rig, pose)
    body, origin = posture.world("root")
    chest, _ = posture.world("chest")
    heading = posture.facing("root")
    for side, name, tool, outwards in (("L", "left", "off_tool", 1), ("R", "right", "tool", -1)):
        length = np.linalg.norm(rig.rest["hand" + side] - rig.rest["arm" + side])
        hand = posture.world("arm" + side)[1] + chest @ (vec(pose[name]) * (outwards, 1, 1) * length)
        posture.reach("hand" + side, hand, vec((outwards * 0.6, -0.6, -0.7)))
        posture.face("hand" + side, heading @ rotation(*pose.get(tool, (0, 0, 0))))
        foot = origin + body @ (rig.rest["foot" + side] + vec(pose.get("step_" + name, (0, 0, 0))) * (outwards, 1, 1))
        posture.reach("foot" + side, foot, vec((outwards * 0.2, 0.3, 1)))
        posture.face("foot" + side,
                     heading @ rotation(*vec(pose.get("toe_" + name, (0, 0, 0))) * (1, outwards, outwards)))
    if "hook" in rig.parents:
        posture.face("hook", heading @ rotation(*pose.get("hook", (0, 0, 0))))
    return posture
