"""What the enemies share: a way of being put together, eyes, and the timing of their motions."""

import numpy as np

from kit.maths import vec
from kit.mesh import join, twin_name
from kit.model import Model, Part
from kit.motion import Clip, combine, keyed, looped, squash, waves
from kit.rig import Rig
from kit.shapes import oval, patch

INK = "#241A33"
WHITE = "#FFFFFF"
LAMP = "#FFE9A8"
ATTACK_SECONDS = 1.1
MAGIC_SECONDS = 1.4
LAGS = {"head": 0.05, "crest": 0.11, "tail": 0.12, "armL": 0.04, "armR": 0.04}


class Creature:
    """Collects the pieces of one enemy. `size` scales its outline and how far it lunges."""

    def __init__(self, pivot, shadow, size=1.0):
        self.shadow, self.size = shadow, size
        self.rig = Rig()
        self.rig.add("body", "root", (0, pivot, 0))
        self.model = Model(rig=self.rig)
        self.pieces = []

    def add(self, *meshes):
        self.pieces += meshes

    def wear(self, bone, *meshes):
        self.add(join(meshes).bind(bone))

    def limb(self, bone, parent, joint, *meshes, soft=None):
        """Adds a bone with its meshes, and their twins when its name ends in L.

        With the point `soft` they bend all the way to it, instead of pivoting at the joint.
        """
        mesh = join(meshes).bind(bone) if soft is None else join(meshes).bind(parent).bend(bone, joint, soft)
        is_paired = bone.endswith("L")
        (self.rig.add_pair if is_paired else self.rig.add)(bone, parent, joint)
        self.add(mesh.pair() if is_paired else mesh)

    def finish(self, seconds, idle, wind_up, strike, gather, release, flutter=()):
        """Makes the three motions. `idle` is swings (see `waves`) that repeat after `seconds`.

        Attack goes through the poses `wind_up` and `strike`, Magic through `gather` and `release`.
        The swings of `flutter` go on through all three.
        """
        self.model.parts = [Part("body", join(self.pieces), {"outline": round(0.016 * self.size ** 0.6, 3), "rim": 0.7},
                                 {"shadow": self.shadow})]
        idle_clip = looped("Idle", seconds, {}, both_sides([*idle, *flutter]))
        poses = [dict(both_sides(pose.items())) for pose in (wind_up, strike, gather, release)]
        self.model.clips = [idle_clip, *(fluttering(clip, both_sides(flutter), seconds)
                                         for clip in (attack(*poses[:2], self.size), magic(*poses[2:])))]
        return self.model


def both_sides(rows):
    """Adds to rows of (channel, value, ...) the mirror image of each left-hand rotation whose twin has no row."""
    rows = list(rows)
    named = {row[0] for row in rows}
    return (rows + [(twin_name(channel), vec(value) * (1, -1, -1), *rest) for channel, value, *rest in rows
                    if twin_name(channel) not in named])


def fluttering(clip, swings, seconds):
    wave = waves(clip.seconds, [(channel, amplitude, round(cycles * clip.seconds / seconds), phase)
                                for channel, amplitude, cycles, phase in swings])
    return Clip(clip.name, clip.seconds, lambda time: combine(clip.pose_at(time), wave(time)))


def attack(wind_up, strike, size):
    give = 1 / size
    return keyed("Attack", {}, {
        0: {},
        0.26: dict(wind_up, root_at=(0, 0, -0.22), root_size=squash(0.14 * give)),
        0.43: dict(wind_up, root_at=(0, 0.34, 0.2), root_size=squash(-0.14 * give)),
        0.55: dict(strike, root_at=(0, 0, 0.95), root_size=squash(0.16 * give)),
        0.72: dict(strike, root_at=(0, 0, 1.0)),
        0.88: dict(root_at=(0, 0.16, 0.42), root_size=squash(-0.05 * give)),
        1.0: dict(root_size=squash(0.07 * give)),
        ATTACK_SECONDS: {}}, LAGS)


def magic(gather, release):
    shivers = {0.3 + 0.08 * beat: dict(gather, root=(0, 0, 2.5 * (-1) ** beat), root_size=squash(0.06 + 0.02 * beat))
               for beat in range(5)}
    return keyed("Magic", {}, {
        0: {},
        **shivers,
        0.8: dict(release, root_at=(0, 0.3, 0), root_size=squash(-0.13)),
        1.08: dict(release, root_at=(0, 0.26, 0)),
        1.26: dict(root_size=squash(0.07)),
        MAGIC_SECONDS: {}}, LAGS)


def eyes(globe, bearing, elevation, width, height, lid=1.0, slant=0.0, colour=LAMP, pupil=0.45):
    """Two glowing eyes with dark rims, painted on a globe. `lid` and `slant` are as for `oval`."""
    layer = 0.007 * max(1, globe.radii.max())
    rim = patch(oval(width * 1.16, height * 1.14, lid + 0.06, slant), INK)
    eye = [rim, patch(oval(width, height, lid, slant), colour).glow().move(z=layer)]
    if pupil:
        top = min(lid / pupil, 1) if lid > 0 else 0.3
        eye.append(patch(oval(width * pupil, height * pupil * 1.2, top, slant, 10), INK)
                   .move(-width * 0.15, min(lid - 0.3, 0) * height * 0.6, 2 * layer))
    return globe.wrap(join(eye), bearing, elevation, lift=layer).pair()


def scatter(count):
    """Bearings and elevations spread evenly over a globe."""
    return [((index * 137.508 + 180) % 360 - 180, np.degrees(np.arcsin(2 * (index + 0.5) / count - 1)))
            for index in range(count)]
