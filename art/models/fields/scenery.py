"""Puts a field together in four draw calls, and paints lamplight and contact shade into its colours."""

from dataclasses import replace

import numpy as np

from kit.maths import UP, mix, noise, polar, ramp, rgb, unit, vec
from kit.mesh import join
from kit.model import Model, Part
from kit.shapes import lathe, loft

LAMPLIGHT = "#FFB547"
# The ground lies just below zero, so that what is laid on it stays under the figures' shadows.
GROUND_LEVEL = -0.04
GROUND_RADII = [*np.arange(0, 9, 0.6), 9, 9.8, 10.8, 12, 13.5, 15.5, 18, 21, 25, 31, 40, 54, 72]
ANY_WAY = None
LOOKS = {
    "props": {"outline": 0.025, "rim": 0.5, "shade": 0.72},
    "plants": {"rim": 0, "sway": 0.09, "shade": 0.6},
    "ground": {"rim": 0, "shade": 0.6},
    "distance": {"rim": 0.2, "shade": 0.72},
}


class Scenery:
    def __init__(self, seed):
        self.random = np.random.RandomState(seed)
        self.model = Model()
        self.layers = {name: [] for name in LOOKS}
        self.lights = []
        self.shades = []

    def between(self, low, high):
        return self.random.uniform(low, high)

    def pick(self, options):
        return options[self.random.randint(len(options))]

    def spots(self, count, inner, outer, start=0, end=360):
        """Places spread round a ring, between two bearings."""
        step = (end - start) / count
        return [polar(self.between(inner, outer), start + step * (index + self.between(0.15, 0.85)))
                for index in range(count)]

    def put(self, layer, mesh, position=(0, 0, 0), turn=0, shade=0):
        """Adds a mesh. `turn` is an angle or ANY_WAY; `shade` is the radius of the dark patch under it."""
        self.layers[layer].append(mesh.turn(y=self.between(0, 360) if turn is ANY_WAY else turn).at(position))
        if shade:
            self.shades.append((vec(position), shade))

    def strew(self, layer, make, positions, shade=0):
        for position in positions:
            self.put(layer, make(), position, ANY_WAY, shade)

    def light(self, position, halo, reach=0, colour=LAMPLIGHT):
        """A halo of a diameter, and a pool of its light on whatever lies within `reach`."""
        if halo:
            self.model.halo(position, halo, colour)
        if reach:
            self.lights.append((vec(position), reach, rgb(colour), 1.0))

    def spotlight(self, reach):
        """Lifts the middle of the stage a little, so that the eye rests on the figures."""
        self.lights.append((vec((0, 1.5, -0.5)), reach, rgb("#FFE0B8"), 0.42))

    def lamp(self, lamp, position, turn=0, reach=4.0, halo=2.0):
        """Adds a (mesh, place of its flame) pair, lit."""
        mesh, flame = lamp
        self.put("props", mesh, position, turn)
        self.light(vec(position) + polar(flame[0], turn + 90) + polar(flame[2], turn, flame[1]), halo, reach)

    def lit(self, mesh):
        colours, glows = mesh.colours, mesh.glows
        is_matte = glows < 0.5
        for position, radius in self.shades:
            dark = ramp(radius, radius * 0.25, np.linalg.norm(mesh.points - position, axis=1)) * is_matte
            colours = colours * mix("#FFFFFF", "#8F92BC", dark)
        for position, reach, colour, strength in self.lights:
            rays = position - mesh.points
            facing = ramp(-0.5, 0.4, (unit(rays) * mesh.normals).sum(axis=1))
            share = strength * ramp(reach, reach * 0.25, np.linalg.norm(rays, axis=1)) * facing * is_matte
            warmed = mesh.colours * (0.45 + colour * 0.7) + colour * 0.16
            colours = mix(colours, warmed / np.maximum(warmed.max(axis=1, keepdims=True), 1), share)
            glows = np.maximum(glows, share * 0.65)
        return replace(mesh, colours=colours, glows=glows)

    def finish(self):
        props = join(self.layers["props"])
        # The outline pass would ink the backs of leaves and other single faces, so those are drawn without one.
        layers = dict(self.layers, props=[props.corners(props.outlines > 0)],
                      distance=[*self.layers["distance"], props.corners(props.outlines == 0)])
        self.model.parts = [Part(name, self.lit(join(meshes)), LOOKS[name]) for name, meshes in layers.items()
                            if meshes]
        return self.model


def ground(colour, patches, level=GROUND_LEVEL):
    """The flat land out to the horizon, with soft patches of each (colour, size)."""
    land = lathe([(radius, level) for radius in reversed(GROUND_RADII)], colour, sides=44)
    for seed, (patch_colour, size) in enumerate(patches):
        land = land.wash(patch_colour, lambda *point: ramp(0, 0.7, noise(np.stack(point, axis=1) * 3 / size, seed)))
    return land


def puddle(radius, colour, level, seed=0, wobble=0.12, sides=28, rings=2, centre=None):
    """A flat patch with a wandering edge, shading to the colour `centre`."""
    edge = vec([polar(1, angle) for angle in np.arange(sides) * 360 / sides])
    edge *= radius * (1 + wobble * noise(edge * 2.5, seed) + wobble * 0.35 * noise(edge * 9, seed))[:, None]
    patch = loft([edge * share + UP * level for share in np.linspace(1, 0, rings + 1)], colour)
    return patch.wash(centre or colour, lambda x, y, z: ramp(radius, radius * 0.2, np.hypot(x, z)))


def trail(points, width, colour, level):
    """A flat ribbon along points of (x, z)."""
    line = vec([(x, level, z) for x, z in points])
    side = unit(np.cross(UP, np.gradient(line, axis=0))) * (width / 2 * (1 + 0.2 * noise(line * 2)))[:, None]
    return loft(np.stack([line + side, line, line - side], axis=1), colour, closed=False)


def paver(corners, colour, joint, top=0.0):
    """A flat stone with a darker bevel inside counter-clockwise corners (seen from above)."""
    corners = vec(corners)
    inset = corners + unit(corners.mean(axis=0) - corners) * 0.06
    face = inset + UP * top
    return loft([corners + UP * (top - 0.02), face, face * 0 + face.mean(axis=0)], [joint, colour]).lit_as(UP)


def stepping_stone(radius, colour, joint, random):
    return paver([polar(radius * random.uniform(0.8, 1.15), angle + random.uniform(-12, 12))
                  for angle in range(0, 360, 60)], colour, joint)


def paved_ring(inner, outer, count, colours, joint, random, missing=0.0):
    """A course of wedge-shaped stones, of which a share is missing."""
    step, start = 360 / count, random.uniform(0, 360)
    stones = [paver([polar(outer, angle), polar(outer, angle + step), polar(inner, angle + step), polar(inner, angle)],
                    mix(*colours, random.uniform()), joint) for angle in start + np.arange(count) * step
              if random.uniform() >= missing]
    return join(stones)
