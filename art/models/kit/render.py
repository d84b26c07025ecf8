"""Draws models into pictures, toon-shaded and outlined much as the game does. The enemies' cut-ins are made with it."""

import io
from dataclasses import dataclass

import numpy as np
from PIL import Image

from .maths import look_rotation, mix, ramp, rgb, unit, vec

NEAR = 0.2
SHADE = rgb("#A79FCF")
RIM = rgb("#FFC978")
INK = rgb("#1E1630")
WHITE = np.ones(3)


@dataclass
class Camera:
    position: tuple
    aim: tuple
    fov: float
    width: int
    height: int

    def project(self, points):
        """Pixel x, pixel y and depth."""
        view = (points - vec(self.position)) @ look_rotation(vec(self.aim) - vec(self.position))
        zoom = self.height / 2 / np.tan(np.radians(self.fov / 2)) / np.maximum(view[:, 2], 1e-6)
        return np.column_stack([self.width / 2 - view[:, 0] * zoom, self.height / 2 - view[:, 1] * zoom, view[:, 2]])


def spread(starts, ends, limit):
    """For ranges of pixel centres: which range each pixel belongs to, and the pixel."""
    starts, ends = (np.clip(np.ceil(bound - 0.5), 0, limit).astype(int) for bound in (starts, ends))
    counts = np.maximum(ends - starts, 0)
    owners = np.repeat(np.arange(len(counts)), counts)
    return owners, starts[owners] + np.arange(len(owners)) - (np.cumsum(counts) - counts)[owners]


def rasterise(camera, points):
    """For each covered pixel: its index, its depth, the nearest triangle's three corners and their shares."""
    triangles = camera.project(points).reshape(-1, 3, 3)
    a, b = triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0]
    shown = np.flatnonzero((a[:, 0] * b[:, 1] - a[:, 1] * b[:, 0] < -1e-6) & (triangles[:, :, 2].min(axis=1) > NEAR))
    triangles = triangles[shown]
    planes = np.linalg.inv(np.concatenate([triangles[:, :, :2], np.ones((len(shown), 3, 1))], axis=2))
    owners, rows = spread(triangles[:, :, 1].min(axis=1), triangles[:, :, 1].max(axis=1), camera.height)
    slopes, offsets = planes[owners, 0], planes[owners, 1] * (rows[:, None] + 0.5) + planes[owners, 2]
    crossings = -offsets / np.where(slopes == 0, 1e-12, slopes)
    spans, columns = spread(np.where(slopes >= 0, crossings, -np.inf).max(axis=1),
                            np.where(slopes < 0, crossings, np.inf).min(axis=1), camera.width)
    shares = (slopes[spans] * (columns[:, None] + 0.5) + offsets[spans]) / triangles[owners[spans], :, 2]
    depths = 1 / shares.sum(axis=1)
    pixels = rows[spans] * camera.width + columns
    order = np.lexsort((depths, pixels))
    nearest = order[np.diff(pixels[order], prepend=-1) != 0]
    corners = shown[owners[spans[nearest]], None] * 3 + np.arange(3)
    return pixels[nearest], depths[nearest], corners, shares[nearest] * depths[nearest, None]


class Canvas:
    def __init__(self, camera, light=(-0.5, 0.7, 0.6)):
        self.camera, self.light = camera, unit(light)
        self.colours = np.tile(INK, (camera.width * camera.height, 1))
        self.depths = np.full(camera.width * camera.height, np.inf)
        self.glows = np.zeros(camera.width * camera.height)

    def draw(self, part, points, normals, main=WHITE, emission=WHITE):
        """Draws a part at the given points, with the colours of an enemy's variant."""
        mesh = part.mesh
        colours = mesh.colours * mix(WHITE, mix(main, emission, mesh.glows), mesh.tints)
        pixels, sample = self.cover(points)
        base = sample(colours) * (self.texels(part, sample(part.uvs)) if part.texture else 1)
        normal = unit(sample(normals))
        lit = mix(base, base * SHADE, ramp(0.12, 0.06, normal @ self.light) * part.look.get("shade", 1))
        grazing = (normal * unit(vec(self.camera.position) - sample(points))).sum(axis=1)
        lit += RIM * (ramp(0.34, 0.26,
                           grazing) * ramp(-0.2, 0.4, normal[:, 1]) * 0.22 * part.look.get("rim", 1))[:, None]
        self.glows[pixels] = sample(mesh.glows[:, None])[:, 0]
        self.colours[pixels] = mix(lit, base, self.glows[pixels])
        if part.look.get("outline"):
            inside_out = np.arange(len(mesh)).reshape(-1, 3)[mesh.outlines[::3] > 0, ::-1].ravel()
            pixels, sample = self.cover((points + normals * mesh.outlines[:, None] * part.look["outline"])[inside_out])
            self.colours[pixels] = mix(INK, sample(colours[inside_out]), 0.22)

    def cover(self, points):
        """The pixels that triangles win, and a function that interpolates corner values over them."""
        pixels, depths, corners, shares = rasterise(self.camera, points)
        won = depths < self.depths[pixels]
        self.depths[pixels[won]] = depths[won]
        corners, shares = corners[won], shares[won]
        return pixels[won], lambda values: np.einsum("pc,pcv->pv", shares, values[corners])

    @staticmethod
    def texels(part, uvs):
        texture = np.asarray(Image.open(io.BytesIO(part.texture)).convert("RGB")) / 255
        x, y = np.clip(uvs * len(texture), 0, len(texture) - 1).astype(int).T
        return texture[y, x]

    def image(self):
        pixels = np.column_stack([np.clip(self.colours, 0, 1), np.isfinite(self.depths)])
        return Image.fromarray(np.round(pixels * 255).astype(np.uint8).reshape(self.camera.height,
                                                                               self.camera.width, 4))
