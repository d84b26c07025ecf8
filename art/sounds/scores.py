"""Plays the ABC scores of music/ on sampled instruments and mixes them.

A score is an intro followed by one repeated section. Comments that start with "% bake:" steer the mix:
  in the header   intro and loop (their lengths in bars), loudness (LUFS) and room (the share of reverberation);
  in each voice   level (dB beside the other voices, while it plays) and pan (-1 to 1).
"""

import re
import subprocess
import tempfile
from fractions import Fraction
from pathlib import Path

import numpy as np

from signals import RATE, contour, filtered, gain, limited, loudness, padded, reverberation, samples

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
HALL_SECONDS = 2.2
# The loop starts this far into the repeated section, where nothing of the intro rings any more.
SETTLING_SECONDS = 4
# The player cross-fades a quarter of a second either side of the loop points, and may be a frame late.
OVERLAP_SECONDS = 0.6


def settings(text):
    return {name: float(value) for name, value in re.findall(r"(\w+)=(\S+)", re.search(r"% bake:(.*)", text)[1])}


def bar_seconds(header):
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", header, re.M).groups()
    return float(Fraction(re.search(r"^M:(\S+)", header, re.M)[1]) / Fraction(beat) * 60 / int(tempo))


def perform(score):
    with tempfile.TemporaryDirectory() as folder:
        abc, midi, raw = (Path(folder) / name for name in ("voice.abc", "voice.mid", "voice.raw"))
        abc.write_text(score, encoding="utf-8")
        report = subprocess.run(["abc2midi", abc, "-o", midi], capture_output=True, text=True, check=True).stdout
        if "Error" in report:
            raise ValueError(report)
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-g0.5", f"-r{RATE}", "-Traw", "-Ofloat", "-F", raw, SOUND_FONT, midi],
            stdout=subprocess.DEVNULL,
            check=True,
        )
        return np.fromfile(raw, np.float32).reshape(-1, 2)


def voice_track(header, voice, count):
    mix = settings(voice)
    track = padded(perform(header + re.sub(r"^V:\d+", "V:1", voice)), count)
    angle = (mix["pan"] + 1) * np.pi / 4
    track = track * [np.cos(angle), np.sin(angle)]
    return track * gain(mix["level"] - loudness(track))


def render(path):
    """The stereo signal of a score, and its two loop points in samples."""
    header, *voices = re.split(r"^(?=V:)", path.read_text(encoding="utf-8"), flags=re.M)
    header = header.rstrip() + "\n"
    piece, bar = settings(header), bar_seconds(header)
    # Whole hundredths of a second are whole samples too, and are written exactly in the track's record.
    start = samples(round(piece["intro"] * bar + SETTLING_SECONDS, 2))
    end = start + samples(round(piece["loop"] * bar, 2))
    overlap = samples(OVERLAP_SECONDS)
    dry = sum(voice_track(header, voice, end + overlap) for voice in voices)
    wet = np.stack([reverberation(dry[:, side], HALL_SECONDS, side)[: len(dry)] for side in (0, 1)], axis=1)
    music = filtered(dry + wet * piece["room"] * 1.5, lambda f: f * f / (f * f + 32**2))
    music = limited(music * gain(piece["loudness"] - loudness(music)))

    # The synthesizer never repeats itself exactly, so the end is blended into a copy of the loop's start.
    copy = music[start - 2 * overlap : start + overlap]
    share = contour(len(copy), 0, 1, 1, 1)[:, None]
    ending = music[-len(copy) :]
    likeness = max(0, np.corrcoef(ending[:overlap].ravel(), copy[:overlap].ravel())[0, 1])
    power = share**2 + (1 - share) ** 2 + 2 * likeness * share * (1 - share)
    music[-len(copy) :] = (ending * (1 - share) + copy * share) / np.sqrt(power)
    return limited(music), start, end
