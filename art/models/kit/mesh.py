"""Triangles with colours and bone weights. Each operation returns a new mesh, so that they chain."""

from dataclasses import dataclass, field, replace

import numpy as np

from .maths import look_rotation, mix, noise, ramp, rgb, rotation, unit, vec

ATTRIBUTES = ("points", "normals", "colours", "outlines", "glows", "tints")


@dataclass(frozen=True)
class Mesh:
    """Every three rows are one triangle. Corners are only shared in the file, so colours can meet in crisp edges."""

    points: np.ndarray
    normals: np.ndarray
    colours: np.ndarray
    outlines: np.ndarray
    glows: np.ndarray
    tints: np.ndarray
    weights: dict = field(default_factory=dict)

    @staticmethod
    def of(triangles):
        """A white, smooth-shaded mesh of the triangles that have an area."""
        triangles = vec(triangles)
        areas = face_areas(triangles)
        keep = np.linalg.norm(areas, axis=1) > 1e-10
        points = triangles[keep].reshape(-1, 3)
        _, shared = np.unique(np.round(points * 1e5).astype(np.int64), axis=0, return_inverse=True)
        shared = shared.ravel()
        sums = np.zeros((shared.max() + 1, 3))
        np.add.at(sums, shared, np.repeat(unit(areas[keep]), 3, axis=0) * corner_angles(triangles[keep]).reshape(-1, 1))
        count = len(points)
        return Mesh(points, unit(sums)[shared], np.ones((count, 3)), np.ones(count), np.zeros(count), np.zeros(count))

    def __len__(self):
        return len(self.points)

    def __add__(self, other):
        return join([self, other])

    @property
    def centres(self):
        """For each corner, the centre of its triangle."""
        return np.repeat(self.points.reshape(-1, 3, 3).mean(axis=1), 3, axis=0)

    def corners(self, selection):
        weights = {bone: values[selection] for bone, values in self.weights.items()}
        return Mesh(*(getattr(self, name)[selection] for name in ATTRIBUTES), weights)

    def keep(self, where):
        """Only the triangles whose centre passes `where(x, y, z)`."""
        return self.corners(where(*self.centres.T))

    # Placing

    def transform(self, matrix):
        moved = replace(self, points=self.points @ matrix.T, normals=unit(self.normals @ np.linalg.inv(matrix)))
        return moved if np.linalg.det(matrix) > 0 else moved.corners(np.arange(len(self)).reshape(-1, 3)[:, ::
                                                                                                         -1].ravel())

    def move(self, x=0, y=0, z=0):
        return self.at((x, y, z))

    def at(self, position):
        return replace(self, points=self.points + vec(position))

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z))

    def scale(self, *factors):
        return self.transform(np.diag(vec(factors) * np.ones(3)))

    def facing(self, direction):
        return self.transform(look_rotation(direction))

    def mirrored(self):
        """The twin across x = 0, bound to the right-hand twins of its bones."""
        twin = self.scale(-1, 1, 1)
        return replace(twin, weights={twin_name(bone): values for bone, values in twin.weights.items()})

    def pair(self):
        return self + self.mirrored()

    def ring(self, count, start=0):
        """Copies spaced evenly round the y axis."""
        return join(self.turn(y=start + 360 * index / count) for index in range(count))

    # Shaping

    def warp(self, function):
        """Moves the points by `function(points)` and shades the result afresh."""
        points = function(self.points)
        return replace(self, points=points, normals=Mesh.of(points.reshape(-1, 3, 3)).normals)

    def lumpy(self, depth, size, seed=0):
        return self.warp(lambda points: points + self.normals * depth * noise(points * 3 / size, seed)[:, None])

    def faceted(self):
        return replace(self, normals=np.repeat(unit(face_areas(self.points.reshape(-1, 3, 3))), 3, axis=0))

    def lit_as(self, direction, share=1.0):
        """Leans the normals one way, so that grass is lit like the ground and a face has no blotches."""
        return replace(self, normals=unit(self.normals * (1 - share) + vec(direction) * share))

    # Painting

    def paint(self, colour, where=None):
        """Colours the whole mesh, or the triangles whose centre passes `where(x, y, z)`."""
        chosen = np.ones(len(self), bool) if where is None else where(*self.centres.T)
        return replace(self, colours=np.where(chosen[:, None], rgb(colour), self.colours))

    def wash(self, colour, share):
        """Blends towards a colour by `share(x, y, z)` at each corner."""
        return replace(self, colours=mix(self.colours, colour, np.clip(share(*self.points.T), 0, 1)))

    def fade(self, colour, start, end, strength=1.0):
        """Blends towards a colour, from nothing at the height `start` to `strength` at the height `end`."""
        return self.wash(colour, lambda x, y, z: ramp(start, end, y) * strength)

    def mottled(self, amount):
        """Makes each facet a little lighter or darker, by the way that it faces."""
        return replace(self, colours=self.colours * (1 + amount * noise(self.normals * 4))[:, None])

    def capped(self, colour, slope=0.5):
        """Lays moss or snow on whatever faces upwards."""
        return replace(self, colours=mix(self.colours, colour, ramp(slope - 0.12, slope + 0.12, self.normals[:, 1])))

    def outline(self, width):
        return replace(self, outlines=np.full(len(self), float(width)))

    def glow(self, amount=1.0):
        return replace(self, glows=np.full(len(self), float(amount)))

    def tint(self, amount=1.0):
        """Lets an enemy's colour variant reach this mesh."""
        return replace(self, tints=np.full(len(self), float(amount)))

    def sway(self, root, tip):
        """Lets the wind move a plant, more with height. Fields use the tint channel for this."""
        return replace(self, tints=ramp(root, tip, self.points[:, 1]))

    # Skinning

    def bind(self, bone):
        return replace(self, weights={bone: np.ones(len(self))})

    def blend(self, bone, share):
        """Hands `share(x, y, z)` of each corner over to another bone."""
        taken = np.clip(share(*self.points.T), 0, 1)
        weights = {name: values * (1 - taken) for name, values in self.weights.items()}
        weights[bone] = weights.get(bone, 0) + taken
        return replace(self, weights=weights)

    def bend(self, bone, start, end):
        """Hands the mesh over to another bone, gradually between two points."""
        axis = vec(end) - vec(start)
        return self.blend(bone, lambda *point: ramp(0, axis @ axis, (np.stack(point, axis=1) - vec(start)) @ axis))


def join(meshes):
    meshes = list(meshes)
    bones = dict.fromkeys(bone for mesh in meshes for bone in mesh.weights)
    weights = {bone: np.concatenate([mesh.weights.get(bone, np.zeros(len(mesh))) for mesh in meshes]) for bone in bones}
    return Mesh(*(np.concatenate([getattr(mesh, name) for mesh in meshes]) for name in ATTRIBUTES), weights)


def twin_name(bone):
    return bone[:-1] + "R" if bone.endswith("L") else bone


def face_areas(triangles):
    return np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])


def corner_angles(triangles):
    ahead, behind = unit(np.roll(triangles, -1, axis=1) - triangles), unit(np.roll(triangles, 1, axis=1) - triangles)
    return np.arccos(np.clip((ahead * behind).sum(axis=2), -1, 1))
