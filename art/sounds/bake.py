"""Bakes the sounds: bake.py [NAME...], where a NAME is "music/Title", a folder ("ui") or a pattern ("voices/Luka*")."""

import fnmatch
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from functools import partial
from pathlib import Path

import numpy as np

import effects
import scores
import voices
from signals import RATE, mastered

SOURCES = Path(__file__).resolve().parent
OUTPUT = SOURCES.parents[1] / "assets" / "sounds"


def encode(name, signal, quality):
    target = OUTPUT / f"{name}.ogg"
    target.parent.mkdir(parents=True, exist_ok=True)
    # A fixed serial number makes the file the same from bake to bake.
    subprocess.run(
        [
            "oggenc",
            "--quiet",
            "--raw",
            f"--raw-chan={signal.ndim}",
            f"--raw-rate={RATE}",
            "--serial=1",
            f"--quality={quality}",
            "-o",
            target,
            "-",
        ],
        input=np.round(signal * 32767).astype("<i2").tobytes(),
        check=True,
    )


def bake_music(path, name):
    signal, start, end = scores.render(path)
    encode(name, signal, 3)
    (OUTPUT / f"{name}.xml").write_text(
        "<!-- Written by tools/bake from the score. -->\n"
        f'<BgmDataAsset bgm="{name}" introLength="{start / RATE:.2f}" endLength="{end / RATE:.2f}" volume="1"/>\n'
    )


def bake_one_shot(render, name):
    encode(name, mastered(*render()), 4)


def all_sounds():
    for path in sorted(SOURCES.glob("music/*.abc")):
        yield f"music/{path.stem}", partial(bake_music, path)
    for folder, recipes in (("ui", effects.UI), ("effects", effects.EFFECTS)):
        for name, recipe in recipes.items():
            yield f"{folder}/{name}", partial(bake_one_shot, partial(effects.render, *recipe))
    for hero, throat in voices.THROATS.items():
        for name, line in voices.LINES.items():
            yield f"voices/{hero}{name}", partial(bake_one_shot, partial(voices.render, throat, line))


def matches(name, pattern):
    return fnmatch.fnmatchcase(name, pattern) or pattern in name.split("/")


def main(patterns):
    sounds = dict(all_sounds())
    for pattern in patterns:
        if not any(matches(name, pattern) for name in sounds):
            sys.exit(f"bake: no sound is called {pattern}")
    names = [name for name in sounds if not patterns or any(matches(name, pattern) for pattern in patterns)]
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(lambda name: sounds[name](name), names))
    print(f"Baked {len(names)} sounds.")


if __name__ == "__main__":
    main(sys.argv[1:])
