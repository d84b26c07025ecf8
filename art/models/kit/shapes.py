"""The shapes that everything is made of."""

from dataclasses import replace

import numpy as np

from .maths import FORWARD, RIGHT, UP, cos, polar, rgb, sin, spline, unit, vec
from .mesh import Mesh, face_areas


def loft(rings, colours, closed=True):
    """Skins rings of points. `colours` is one colour, or a list of one for each band between two rings."""
    rings = vec(rings)
    if closed:
        rings = np.concatenate([rings, rings[:, :1]], axis=1)
    a, b, c, d = rings[:-1, :-1], rings[:-1, 1:], rings[1:, 1:], rings[1:, :-1]
    triangles = np.stack([a, b, c, a, c, d], axis=2).reshape(-1, 3, 3)
    mesh = Mesh.of(triangles)
    if not isinstance(colours, list):
        return mesh.paint(colours)
    painted = np.repeat([rgb(colour) for colour in colours], len(triangles) // len(colours), axis=0)
    has_area = np.linalg.norm(face_areas(triangles), axis=1) > 1e-10
    return replace(mesh, colours=np.repeat(painted[has_area], 3, axis=0))


def split_colours(rows, colour, steps):
    """Parts rows of numbers from the colours that some of them end in. A colour holds until the next one."""
    numbers, colours = [], []
    for row in rows:
        has_colour = not np.isscalar(row[-1]) or isinstance(row[-1], str)
        colour = row[-1] if has_colour else colour
        numbers.append(row[:-1] if has_colour else row)
        colours += [colour] * steps
    return spline(numbers, steps), colours[:-steps]


def lathe(profile, colour, sides=12, steps=1, shape=None):
    """Turns rows of (radius, height[, colour]), from the bottom up, round the y axis.

    `shape(radius, height, angle)` may return another radius and height, for pleats and scallops.
    """
    rows, colours = split_colours(profile, colour, steps)
    shape = shape or (lambda radius, height, angle: (radius, height))

    def point(radius, height, angle):
        radius, height = shape(max(radius, 0), height, angle)
        return polar(radius, angle, height)

    return loft([[point(*row, 360 * side / sides) for side in range(sides)] for row in rows], colours)


def tube(path, colour, sides=6, steps=1, flat=1.0, up=FORWARD):
    """Sweeps a circle along rows of (x, y, z, radius[, colour]). A radius of 0 closes an end.

    The circle is squashed to `flat` along `up`, which may be a function of the position.
    """
    rows, colours = split_colours(path, colour, steps)
    rings, normal = [], None if callable(up) else vec(up)
    for row, tangent in zip(rows, unit(np.gradient(rows[:, :3], axis=0))):
        side = np.cross(tangent, up(row[:3]) if callable(up) else normal)
        side = unit(side) if np.linalg.norm(side) > 1e-4 else RIGHT
        normal = np.cross(side, tangent)
        angles = np.arange(sides)[:, None] * 360 / sides
        rings.append(row[:3] + max(row[3], 0) * (side * sin(angles) + normal * cos(angles) * flat))
    return loft(rings, colours)


def rod(start, end, radius, colour, sides=6, end_radius=None):
    """A straight stick with closed ends."""
    start, end = vec(start), vec(end)
    nudge = unit(end - start) * radius * 0.3
    end_radius = radius if end_radius is None else end_radius
    return tube([(*start - nudge, 0), (*start, radius), (*end, end_radius), (*end + nudge, 0)], colour, sides)


def blob(size, colour, sides=10, rings=None, square=1.0):
    """An ellipsoid of one radius or three. With `square` below 1 it swells towards a rounded box."""
    def swell(value):
        return np.sign(value) * np.abs(np.round(value, 9)) ** square

    heights = np.linspace(-90, 90, (rings or max(3, round(sides * 0.6))) + 1)
    angles = np.arange(sides) * 360 / sides
    points = vec([[(swell(cos(height)) * swell(sin(angle)), swell(sin(height)), swell(cos(height)) * swell(cos(angle)))
                   for angle in angles] for height in heights])
    return loft(points * vec(size), colour)


def hoop(radius, thickness, colour, sides=14, section=5, tall=1.0):
    """A ring that lies flat."""
    angles = np.linspace(-90, 270, section + 1)
    return lathe([(radius + thickness * cos(angle), thickness * tall * sin(angle)) for angle in angles], colour, sides)


def block(width, height, depth, colour, taper=1.0):
    """A sharp-edged box that stands on the origin, narrowed to `taper` at its top."""
    bottom = vec([polar(0.5 ** 0.5, angle) for angle in range(45, 360, 90)])
    top = bottom * taper + UP
    ends = Mesh.of([top[[0, 1, 2]], top[[0, 2, 3]], bottom[[2, 1, 0]], bottom[[3, 2, 0]]]).paint(colour)
    return (loft([bottom, top], colour) + ends).scale(width, height, depth).faceted()


def plate(outline, thickness, colour, steps=1, edge=None):
    """A cushion facing +z inside a counter-clockwise outline of (x, y): a leaf or a wing. `edge` colours its rim."""
    outline = vec(outline)
    count = len(outline)
    border = spline(np.concatenate([outline[-1:], outline, outline[:2]]), steps)[steps:steps * (count + 1)]
    centre = border.mean(axis=0)
    levels = [(0, -1), (0.78, -0.7), (1, 0), (0.78, 0.7), (0, 1)] if edge else [(0, -1), (1, 0), (0, 1)]
    rings = [[(*centre + (point - centre) * share, depth * thickness / 2) for point in border]
             for share, depth in levels]
    return loft(rings, [colour, edge, edge, colour] if edge else colour)


def leaf(length, width, colour, steps=2):
    """A leaf that grows up from the origin."""
    return plate([(0, 0), (width / 2, length * 0.42), (0, length), (-width / 2, length * 0.42)], width * 0.25, colour,
                 steps)


def disc(width, height, colour, sides=12, bulge=0.25):
    """A low dome facing +z, without an outline: an eye, a spot or a button."""
    dome = lathe([(1, 0), (0.65, 0.75), (0, 1)] if sides > 8 else [(1, 0), (0, 1)], colour, sides)
    return dome.turn(x=90).scale(width, height, min(width, height) * bulge).outline(0)


def star(outer, inner, points):
    """The outline of a star, for `plate`."""
    return [((inner if index % 2 else outer) * -sin(180 * index / points),
             (inner if index % 2 else outer) * cos(180 * index / points))
            for index in range(points * 2)]


def oval(width, height, lid=1.0, slant=0.0, sides=14):
    """The outline of an ellipse, cut off above `lid` of its height by a line that rises by `slant` towards +x."""
    points = [(width * cos(angle), height * sin(angle)) for angle in np.arange(sides) * 360 / sides]
    return [(x, min(y, lid * height + slant * x)) for x, y in points]


def patch(outline, colour):
    """A flat shape facing +z, without thickness or outline."""
    border = vec([(x, y, 0) for x, y in outline])
    centre = border.mean(axis=0)
    return loft([border, (border + centre) / 2, border * 0 + centre], colour).outline(0)


class Globe:
    """An ellipsoid on which things are placed by bearing (0 is ahead) and elevation."""

    def __init__(self, centre, radii):
        self.centre, self.radii = vec(centre), vec(radii) * np.ones(3)

    def point(self, bearing, elevation, lift=0.0):
        return self.centre + polar(cos(elevation), bearing, sin(elevation)) * (self.radii + lift)

    def normal(self, point):
        return unit((point - self.centre) / self.radii ** 2)

    def mesh(self, colour, sides=16, rings=None):
        return blob(self.radii, colour, sides, rings).at(self.centre)

    def stick(self, mesh, bearing, elevation, lift=0.0):
        """Lays a mesh that faces +z on the surface."""
        point = self.point(bearing, elevation, lift)
        return mesh.facing(self.normal(point)).at(point)

    def wrap(self, mesh, bearing, elevation, lift=0.008):
        """Like `stick`, but bends the mesh to follow the surface, as paint would."""
        directions = unit((self.stick(mesh, bearing, elevation).points - self.centre) / self.radii)
        points = self.centre + directions * (self.radii + lift + mesh.points[:, 2:])
        return replace(mesh, points=points, normals=self.normal(points))

    def strand(self, path, colour, flat=0.4, sides=6, steps=2):
        """A lock of hair, a feather or a stripe along rows of (bearing, elevation, lift, radius)."""
        rows = [(*self.point(*row[:3]), row[3]) for row in spline(path, steps)]
        return tube(rows, colour, sides, flat=flat, up=self.normal)
