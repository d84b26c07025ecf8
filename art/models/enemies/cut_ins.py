"""The close-ups that sweep across the screen when an enemy casts a great spell, one for each colour variant."""

import io
import subprocess
from string import Template
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from kit.maths import polar, rotation
from kit.render import Camera, Canvas

from .creature import WHITE

WIDTH, HEIGHT = 750, 420
OVERSAMPLING = 2
FOV = 16
BEARING = 18
ROLL = 7


def variants(templates, name):
    """The attributes of each variant in an enemy's template, which may build on one other."""
    root = ElementTree.parse(templates / "enemies" / f"{name}.xml").getroot()
    base = ElementTree.parse(templates / f"{root.get('use')}.xml").getroot() if root.get("use") else root
    return [{key: Template(value).substitute(root.attrib) for key, value in variant.items()}
            for variant in base.iter("Variant")]


def png(model, variant, eye_level, framed):
    """Draws `framed` metres of the enemy's height about `eye_level`."""
    part = model.parts[0]
    points, normals = model.posture("Idle", 0).deform(part.mesh)
    tilt = rotation(z=ROLL)
    eye = polar(framed / 2 / np.tan(np.radians(FOV / 2)), BEARING)
    canvas = Canvas(Camera(eye, (0, 0, 0), FOV, WIDTH * OVERSAMPLING, HEIGHT * OVERSAMPLING))
    canvas.draw(part, (points - (0, eye_level, 0.2)) @ tilt.T, normals @ tilt.T, variant.get("mainColor", WHITE),
                variant.get("emissionColor", WHITE))
    file = io.BytesIO()
    canvas.image().resize((WIDTH, HEIGHT), Image.LANCZOS).save(file, "PNG")
    return (subprocess.run(["pngquant", "--nofs", "--strip", "96", "-"], input=file.getvalue(), capture_output=True,
                           check=True).stdout)
