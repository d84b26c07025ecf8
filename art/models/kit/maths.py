"""Vectors, rotations, colours and curves."""

import numpy as np

RIGHT, UP, FORWARD = np.eye(3)


def vec(value):
    return np.asarray(value, dtype=float)


def unit(vectors):
    vectors = vec(vectors)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def sin(degrees):
    return np.sin(np.radians(degrees))


def cos(degrees):
    return np.cos(np.radians(degrees))


def polar(radius, angle, height=0.0):
    """The point at an angle round the y axis: 0 is ahead (+z), 90 is at +x."""
    return vec((radius * sin(angle), height, radius * cos(angle)))


def ramp(start, end, value):
    """Eases from 0 at `start` to 1 at `end`, which may be the smaller of the two."""
    share = np.clip((value - start) / (end - start), 0, 1)
    return share * share * (3 - 2 * share)


def rotation(x=0, y=0, z=0):
    """The matrix that rolls about z, then pitches about x, then turns about y."""
    roll = vec([[cos(z), -sin(z), 0], [sin(z), cos(z), 0], [0, 0, 1]])
    pitch = vec([[1, 0, 0], [0, cos(x), -sin(x)], [0, sin(x), cos(x)]])
    turn = vec([[cos(y), 0, sin(y)], [0, 1, 0], [-sin(y), 0, cos(y)]])
    return turn @ pitch @ roll


def rotation_between(source, target):
    """The shortest rotation that takes one direction to another."""
    source, target = unit(source), unit(target)
    x, y, z = np.cross(source, target)
    skew = vec([[0, -z, y], [z, 0, -x], [-y, x, 0]])
    return np.eye(3) + skew + skew @ skew / max(1 + source @ target, 1e-9)


def look_rotation(forward):
    """The upright rotation that takes +z to a direction."""
    forward = unit(forward)
    side = unit(np.cross(UP, forward))
    return np.stack([side, np.cross(forward, side), forward], axis=1)


def quaternion(m):
    """A rotation matrix as (x, y, z, w)."""
    candidates = vec([
        [1 + m[0, 0] - m[1, 1] - m[2, 2], m[0, 1] + m[1, 0], m[0, 2] + m[2, 0], m[2, 1] - m[1, 2]],
        [m[0, 1] + m[1, 0], 1 - m[0, 0] + m[1, 1] - m[2, 2], m[1, 2] + m[2, 1], m[0, 2] - m[2, 0]],
        [m[0, 2] + m[2, 0], m[1, 2] + m[2, 1], 1 - m[0, 0] - m[1, 1] + m[2, 2], m[1, 0] - m[0, 1]],
        [m[2, 1] - m[1, 2], m[0, 2] - m[2, 0], m[1, 0] - m[0, 1], 1 + np.trace(m)],
    ])
    return unit(candidates[np.argmax(np.diag(candidates))])


def rgb(colour):
    """A colour given as "#RRGGBB" or as three shares, as three shares."""
    return vec(list(bytes.fromhex(colour[1:]))) / 255 if isinstance(colour, str) else vec(colour)


def mix(first, second, share):
    share = vec(share)[..., None]
    return rgb(first) * (1 - share) + rgb(second) * share


def spline(points, steps):
    """Passes a smooth curve through the points, with `steps` segments between each two."""
    points = vec(points)
    padded = np.concatenate([[2 * points[0] - points[1]], points, [2 * points[-1] - points[-2]]])
    curve = []
    for a, b, c, d in zip(padded, padded[1:], padded[2:], padded[3:]):
        for t in np.arange(steps) / steps:
            curve.append(b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2)
    return vec(curve + [points[-1]])


def noise(points, seed=0):
    """A smooth field, roughly within -1 and 1, whose bumps are about 3 units across."""
    random = np.random.RandomState(seed)
    directions = unit(random.normal(size=(7, 3))) * random.uniform(0.6, 1.9, size=(7, 1))
    return np.sin(vec(points) @ directions.T + random.uniform(0, 2 * np.pi, 7)).sum(axis=-1) / 3.5
