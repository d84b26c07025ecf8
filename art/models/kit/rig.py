"""Skeletons, and what a pose does to them."""

import numpy as np

from .maths import rotation, rotation_between, unit, vec
from .mesh import twin_name


class Rig:
    """Bones by name, parents before children. At rest no bone is rotated."""

    def __init__(self):
        self.parents = {"root": None}
        self.rest = {"root": np.zeros(3)}

    def add(self, name, parent, position):
        self.parents[name] = parent
        self.rest[name] = vec(position)

    def add_pair(self, name, parent, position):
        """Adds a bone whose name ends in L, and its twin."""
        self.add(name, parent, position)
        self.add(twin_name(name), twin_name(parent), vec(position) * (-1, 1, 1))

    def add_swing(self, name, parent, positions, mesh=None):
        """Adds a chain that the game swings by itself, and returns the mesh bound along it."""
        positions = vec(positions)
        mesh = mesh and mesh.bind(parent)
        for index, position in enumerate(positions):
            bone = f"swing{name}{index}"
            self.add(bone, parent, position)
            if mesh and index + 1 < len(positions):
                reach = (positions[index + 1] - position) * 0.3
                mesh = mesh.bend(bone, position - reach, position + reach)
            parent = bone
        return mesh

    def offset(self, bone):
        parent = self.parents[bone]
        return self.rest[bone] - (self.rest[parent] if parent else 0)


class Posture:
    """A rig in a pose. The channel "head" rotates that bone, "head_at" shifts it and "head_size" scales it."""

    def __init__(self, rig, pose):
        self.rig = rig
        self.rotations = {bone: rotation(*pose.get(bone, (0, 0, 0))) for bone in rig.parents}
        self.positions = {bone: rig.offset(bone) + pose.get(bone + "_at", 0) for bone in rig.parents}
        self.scales = {bone: np.ones(3) + pose.get(bone + "_size", 0) for bone in rig.parents}

    def world(self, bone):
        """The bone's matrix and position in the model."""
        if bone is None:
            return np.eye(3), np.zeros(3)
        matrix, position = self.world(self.rig.parents[bone])
        return matrix @ self.rotations[bone] * self.scales[bone], position + matrix @ self.positions[bone]

    def facing(self, bone):
        return np.eye(3) if bone is None else self.facing(self.rig.parents[bone]) @ self.rotations[bone]

    def face(self, bone, matrix):
        """Gives a bone a rotation in the model, whatever its parents do."""
        self.rotations[bone] = self.facing(self.rig.parents[bone]).T @ matrix

    def reach(self, end, target, bend):
        """Bends the two bones above `end` so that it gets as near a point as it can, their joint towards `bend`."""
        lower = self.rig.parents[end]
        upper = self.rig.parents[lower]
        matrix, origin = self.world(self.rig.parents[upper])
        span = np.linalg.solve(matrix, target - origin) - self.positions[upper]
        first, second = (np.linalg.norm(self.rig.offset(bone)) for bone in (lower, end))
        distance = np.clip(np.linalg.norm(span), abs(first - second) + 0.02, first + second - 1e-4)
        axis = unit(span)
        along = (distance ** 2 + first ** 2 - second ** 2) / (2 * distance)
        joint = axis * along + unit(bend - axis * (axis @ bend)) * np.sqrt(max(first ** 2 - along ** 2, 0))
        self.rotations[upper] = rotation_between(self.rig.offset(lower), joint)
        self.rotations[lower] = rotation_between(self.rig.offset(end),
                                                 self.rotations[upper].T @ (axis * distance - joint))

    def deform(self, mesh):
        """The points and normals of a skinned mesh."""
        points, normals = np.zeros_like(mesh.points), np.zeros_like(mesh.normals)
        for bone, weights in mesh.weights.items():
            matrix, position = self.world(bone)
            points += weights[:, None] * ((mesh.points - self.rig.rest[bone]) @ matrix.T + position)
            normals += weights[:, None] * (mesh.normals @ matrix.T)
        return points, unit(normals)
