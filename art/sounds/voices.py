"""The heroes' wordless cries: a buzzing throat, sung through the resonances of the vowels."""

from dataclasses import dataclass

import numpy as np

from effects import mix
from signals import RATE, contour, filtered, reverberation, samples

# The first three resonances of a man's voice, in hertz.
VOWELS = {
    "a": (780, 1250, 2650),
    "e": (480, 1900, 2550),
    "i": (300, 2250, 2950),
    "o": (480, 830, 2550),
    "u": (340, 1150, 2300),
    "w": (310, 680, 2300),
    "m": (250, 1000, 2200),
}
BANDWIDTHS = (130, 150, 220)


@dataclass(frozen=True)
class Throat:
    pitch: float
    size: float  # Scales the resonances: a smaller throat has higher ones.
    pace: float
    swing: float  # Scales the tunes of the lines.
    breath: float
    vowel: str  # What "*" stands for in a line.


THROATS = {
    "Luka": Throat(330, 1.24, 1, 1, 0.06, "a"),
    "Boldo": Throat(125, 0.94, 1.18, 0.85, 0.07, "o"),
    "Neri": Throat(285, 1.17, 0.95, 0.7, 0.1, "e"),
    "Mimosa": Throat(420, 1.36, 1.12, 0.9, 0.12, "u"),
}

# A line is its syllables: (sounds, seconds, tune in semitones). A leading h is a breath.
LINES = {
    "Attack1": [("h**", 0.2, (3, 7, 2))],
    "Attack2": [("ee", 0.09, (1, 3)), ("iaaa", 0.26, (5, 9, 8, 3))],
    "Damaged1": [("uu", 0.15, (7, 3, -3))],
    "Damaged2": [("waaa", 0.32, (5, 10, 4, -2))],
    "Buff": [("hmm", 0.1, (0, 1)), ("hmm", 0.2, (3, 7))],
    "WhenAwaking": [("h****", 0.66, (-1, 1, 4, 8, 10, 9))],
    "Win": [("iaa", 0.15, (3, 5)), ("h**", 0.1, (5, 4)), ("hoo", 0.3, (9, 12, 8))],
    "BattleStart": [("ioo", 0.14, (0, 3)), ("h**i", 0.22, (5, 8, 6))],
    "ChangeWave": [("hoo", 0.1, (2, 3)), ("h**", 0.14, (5, 7))],
    "BossWaveStart": [("mm", 0.14, (-1, -2)), ("woo", 0.36, (-2, 0, 5))],
    "BeatEnemy": [("h**", 0.09, (7, 6)), ("h**", 0.16, (9, 5))],
    "Stunned": [("hwaauu", 0.62, (6, 5, 1, 2, -3, -6))],
    "HomeVoice": [("mm", 0.12, (4, 4)), ("hmm", 0.1, (2, 2)), ("m**", 0.26, (5, 9, 9))],
}


def smooth(values):
    window = np.hanning(samples(0.04))
    return np.convolve(np.pad(values, len(window), "edge"), window / window.sum(), "same")[len(window) : -len(window)]


def resonance(frequency, formants):
    response = 1
    for centre, width in zip(formants, BANDWIDTHS):
        response = response * centre**2 / np.hypot(centre**2 - frequency**2, width * frequency)
    # Stands in for the higher resonances, without which the voice is muffled.
    return response * (1 + (frequency / 3000) ** 2)


def syllable(throat, sounds, seconds, tune):
    sounds = sounds.replace("*", throat.vowel)
    vowels = sounds.lstrip("h")
    count = samples(seconds * throat.pace)
    time = np.arange(count) / RATE
    random = np.random.RandomState(count)
    waver = 0.25 * np.sin(2 * np.pi * 6.5 * time) * np.clip(time / 0.25, 0, 1) + 0.14 * contour(
        count, *random.randn(count // 500)
    )
    pitch = throat.pitch * 2 ** ((smooth(contour(count, *tune)) * throat.swing + waver) / 12)
    formants = [smooth(contour(count, *(VOWELS[vowel][i] for vowel in vowels))) * throat.size for i in range(3)]
    phase = 2 * np.pi * np.cumsum(pitch) / RATE
    strengths = [resonance(pitch * n, formants) / n**1.15 for n in range(1, int(6500 / pitch.max()))]
    # Without this the voice would flare whenever a harmonic crosses a resonance.
    voiced = sum(s * np.sin(phase * n) for n, s in enumerate(strengths, 1)) / np.sqrt(sum(s * s for s in strengths))
    breath = filtered(
        random.randn(count), lambda f: resonance(f, [formant.mean() for formant in formants]) * f / (f + 1500)
    )
    breath /= breath.std()
    shape = (
        np.sin(np.clip(time / 0.025, 0, 1) * np.pi / 2)
        * np.clip(time[::-1] / (time[-1] * 0.4), 0, 1)
        * contour(count, 1, 0.8)
    )
    sung = (voiced + breath * throat.breath) * shape * (0.6 if set(vowels) == {"m"} else 1)
    if vowels == sounds:
        return sung
    onset = samples(0.07)
    return mix(breath[:onset] * np.hanning(onset) * 0.16, (0.04, sung))


def render(throat, line):
    dry = np.concatenate([np.pad(syllable(throat, *parts), (0, samples(0.02))) for parts in line])
    return mix(dry, reverberation(dry, 0.3) * 0.1), -16
