"""Bakes the pictures: bake.py [NAME...], where a NAME is "ui/Panel", a folder ("ui") or a pattern ("menu/Luka*").

A picture comes from one of three kinds of source:
  FOLDER/Name.svg         a plain SVG, baked to assets/pictures/FOLDER/Name.png;
  FOLDER/any.sheet.svg    a sheet: each <svg id="Name"> in it is a picture, and its <defs> serve them all;
  painters/any.py         a module whose pictures() yields ("FOLDER/Name", SVG text).
"""

import fnmatch
import importlib
import io
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.etree import ElementTree

import numpy
from PIL import Image

SOURCES = Path(__file__).resolve().parent
OUTPUT = SOURCES.parents[1] / "assets" / "pictures"
SVG = "http://www.w3.org/2000/svg"
# The figures are large and flat-coloured, so a palette saves much and costs nothing. Skies and glows would band.
PALETTE_FOLDERS = {"battle", "menu", "people", "support"}

ElementTree.register_namespace("", SVG)


def sheet_pictures(path):
    root = ElementTree.parse(path).getroot()
    for picture in root.findall(f"{{{SVG}}}svg"):
        for shared in root.findall(f"{{{SVG}}}defs"):
            picture.insert(0, shared)
        for name, value in root.attrib.items():
            picture.attrib.setdefault(name, value)
        yield f"{path.parent.name}/{picture.get('id')}", ElementTree.tostring(picture, encoding="unicode")


def all_pictures():
    for path in sorted(SOURCES.glob("*/*.svg")):
        if path.name.endswith(".sheet.svg"):
            yield from sheet_pictures(path)
        else:
            yield f"{path.parent.name}/{path.stem}", path.read_text(encoding="utf-8")
    for path in sorted(SOURCES.glob("painters/*.py")):
        yield from importlib.import_module(f"painters.{path.stem}").pictures()


def run(command, data):
    # With several threads, pngquant picks a slightly different palette from run to run.
    environment = dict(os.environ, OMP_NUM_THREADS="1")
    return subprocess.run(command, input=data, stdout=subprocess.PIPE, check=True, env=environment).stdout


def without_dark_fringe(png):
    """Gives clear pixels the colour of the picture's edge, which texture filtering mixes them into."""
    pixels = numpy.array(Image.open(io.BytesIO(png)).convert("RGBA"))
    alpha = pixels[..., 3]
    edge = (alpha > 0) & (alpha < 255)
    if edge.any():
        pixels[alpha == 0, :3] = numpy.average(pixels[edge][:, :3], axis=0, weights=alpha[edge])
    result = io.BytesIO()
    Image.fromarray(pixels).save(result, "PNG", optimize=True)
    return result.getvalue()


def bake(name, svg):
    png = run(["rsvg-convert"], svg.encode())
    if name.split("/")[0] in PALETTE_FOLDERS:
        png = run(["pngquant", "--strip", "--speed", "3", "--floyd=0.6", "256", "-"], png)
    else:
        png = without_dark_fringe(png)
    target = OUTPUT / f"{name}.png"
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_bytes(png)


def write_borders(folder, pictures):
    """Lists the folder's nine-slice borders, which a source gives as data-border="left [top [right bottom]]"."""
    rows = []
    for name, svg in sorted(pictures.items()):
        border = name.startswith(f"{folder}/") and ElementTree.fromstring(svg).get("data-border")
        if border:
            sides = (border.split() * 4)[:4]
            rows.append(f'  <Sprite name="{name.split("/")[1]}" border="{" ".join(sides)}"/>\n')
    if rows:
        heading = "<!-- Written by tools/bake from the data-border attributes of the sources. -->\n"
        (OUTPUT / folder / "sprites.xml").write_text(f"{heading}<Sprites>\n{''.join(rows)}</Sprites>\n")


def matches(name, pattern):
    return fnmatch.fnmatchcase(name, pattern) or pattern in name.split("/")


def main(patterns):
    pictures = {}
    for name, svg in all_pictures():
        if name in pictures:
            sys.exit(f"bake: two sources make the picture {name}")
        pictures[name] = svg
    for pattern in patterns:
        if not any(matches(name, pattern) for name in pictures):
            sys.exit(f"bake: no picture is called {pattern}")
    names = [name for name in pictures if not patterns or any(matches(name, pattern) for pattern in patterns)]
    with ThreadPoolExecutor(4) as pool:
        list(pool.map(lambda name: bake(name, pictures[name]), names))
    for folder in {name.split("/")[0] for name in names}:
        write_borders(folder, pictures)
    print(f"Baked {len(names)} pictures.")


if __name__ == "__main__":
    main(sys.argv[1:])
