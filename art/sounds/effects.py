"""The sounds of the UI and the battle, synthesized from wood, bells, air and water.

Pitches are MIDI note numbers, mostly from D major, the key of the valley's tune.
"""

import numpy as np

from signals import RATE, contour, filtered, padded, reverberation, samples, timeline

D5, E5, FS5, A5, B5, D6, E6, FS6, A6, B6, D7 = 74, 76, 78, 81, 83, 86, 88, 90, 93, 95, 98
PENTATONIC = (D5, E5, FS5, A5, B5, D6, E6, FS6, A6, B6, D7)


def hertz(note):
    return 440 * 2 ** ((note - 69) / 12)


def struck(note, seconds, partials):
    """Something that rings; a partial is (ratio, strength, share of the ringing time)."""
    time = timeline(seconds)
    return np.clip(time / 0.0015, 0, 1) * sum(
        strength * np.sin(2 * np.pi * hertz(note) * ratio * time) * np.exp(-6.5 * time / (seconds * life))
        for ratio, strength, life in partials
        if hertz(note) * ratio < 15000
    )


def wood(note, seconds=0.18):
    return struck(note, seconds, ((1, 1, 1), (2.57, 0.22, 0.35), (3.93, 0.25, 0.25), (6.1, 0.08, 0.12)))


def chime(note, seconds=0.7):
    return struck(note, seconds, ((1, 1, 1), (1.003, 0.3, 1), (2, 0.16, 0.6), (2.76, 0.16, 0.35), (5.4, 0.05, 0.15)))


def bell(note, seconds=1.8):
    return struck(
        note,
        seconds,
        (
            (0.5, 0.45, 1),
            (1, 1, 0.9),
            (1.004, 0.4, 0.9),
            (1.19, 0.4, 0.6),
            (1.5, 0.25, 0.5),
            (2, 0.7, 0.55),
            (2.51, 0.25, 0.3),
            (3.01, 0.3, 0.25),
            (4.17, 0.2, 0.16),
            (5.43, 0.12, 0.1),
        ),
    )


def clang(note, seconds=0.5):
    return struck(
        note,
        seconds,
        ((1, 1, 1), (1.47, 0.7, 0.8), (2.09, 0.7, 0.6), (2.56, 0.5, 0.5), (3.41, 0.4, 0.3), (4.8, 0.3, 0.2)),
    )


def envelope(count, peak):
    """Swells until the given share of its length, then dies away."""
    position = np.linspace(0, 1, count)
    return np.where(position < peak, (position / peak) ** 1.5, (np.clip(1 - position, 0, 1) / (1 - peak)) ** 2.5)


def glide(seconds, *pitches, peak=0.02, harmonics=1, wobble=0):
    """A tone that slides through frequencies in hertz."""
    time = timeline(seconds)
    frequency = np.exp(contour(len(time), *np.log(pitches))) * (1 + wobble * np.sin(2 * np.pi * 11 * time))
    phase = 2 * np.pi * np.cumsum(frequency) / RATE
    return sum(np.sin(phase * n) / n for n in range(1, harmonics + 1)) * envelope(len(time), peak)


def air(seconds, *centres, peak=0.3, width=0.5):
    """Noise in a band, so many octaves wide, that slides through frequencies in hertz."""
    count = samples(seconds)
    noise = np.random.RandomState(count).randn(count)
    octave = contour(count, *np.log2(centres))
    result = np.zeros(count)
    for band in np.arange(octave.min() - 0.5, octave.max() + 0.6, 0.33):
        voiced = filtered(noise, lambda f: np.exp(-(((np.log2(f) - band) / width) ** 2)))
        result += voiced / voiced.std() * np.exp(-(((octave - band) / 0.33) ** 2))
    return result / result.std() * envelope(count, peak) * 0.4


def thump(pitch=170, seconds=0.22):
    """Overdriven a little, so that a phone's speaker has something to play."""
    return np.tanh(2.2 * glide(seconds, pitch * 1.6, pitch * 0.7, pitch * 0.45, pitch * 0.35))


def mix(*layers):
    """Layers are signals, or (start in seconds, signal)."""
    layers = [np.pad(layer[1], (samples(layer[0]), 0)) if isinstance(layer, tuple) else layer for layer in layers]
    count = max(map(len, layers))
    return sum(padded(layer, count) for layer in layers)


def run(instrument, notes, step, seconds):
    return mix(*((i * step, instrument(note, seconds)) for i, note in enumerate(notes)))


def shower(count, seconds, grain):
    """Grains at random moments, fading; a grain is made from a random number from 0 to 1."""
    random = np.random.RandomState(count)
    return mix(*((at * seconds, grain(random.rand()) * (1 - 0.75 * at)) for at in random.rand(count)))


def glitter(count, seconds):
    return shower(count, seconds, lambda r: chime(PENTATONIC[5 + int(r * 6)], 0.35)) * 0.2


def bubbles(count, seconds, pitch=500):
    return shower(count, seconds, lambda r: glide(0.07, pitch * (1 + r * 1.6), pitch * (1.9 + r * 3), peak=0.1)) * 0.45


def crackle(count, seconds, pitch=2500):
    return shower(count, seconds, lambda r: air(0.012 + r * 0.02, pitch * (0.6 + r), peak=0.05, width=1))


def rubble(count, seconds):
    return (
        shower(count, seconds, lambda r: mix(wood(50 + r * 22, 0.09), air(0.05, 500 + r * 900, peak=0.03, width=1)))
        * 0.5
    )


def chord(notes, seconds, peak=0.3):
    return (
        mix(
            *(
                glide(seconds, hertz(note) * detune, peak=peak, harmonics=3)
                for note in notes
                for detune in (0.997, 1.003)
            )
        )
        / len(notes)
        / 2
    )


def hit(weight=1):
    return mix(
        thump(210 / weight**0.5, 0.16 * weight),
        air(0.1 * weight, 2400, 600, peak=0.02, width=1) * 1.3,
        wood(62, 0.08) * 0.5,
    )


def fire(size):
    return mix(
        air(0.55 * size, 300, 1300, 700, 350, peak=0.12, width=1.1) * 1.4,
        crackle(16 * size, 0.5 * size) * 0.5,
        thump(150 / size**0.5, 0.22 * size) * 0.5,
    )


def water(size):
    return mix(
        air(0.45 * size, 900, 3200, 1800, 1200, peak=0.06 * size, width=1),
        bubbles(10 * size, 0.45 * size),
        thump(190, 0.14 * size) * 0.4,
    )


def leaves(size):
    return mix(
        air(0.2, 900, 4200, peak=0.5),
        (0.08, crackle(24 * size, 0.4 * size, 4200) * 0.5),
        (0.08, run(wood, (69, 62, 74, 66)[: size * 2], 0.07, 0.2) * 0.8),
        (0.08, hit() * 0.4),
    )


def earth(size):
    return mix(
        thump(130 / size**0.5, 0.32 * size),
        air(0.5 * size, 500, 200, 120, peak=0.04, width=1.1),
        rubble(9 * size, 0.45 * size),
    )


def growl(seconds):
    time = timeline(seconds)
    throat = glide(seconds, 70, 118, 104, 84, 56, peak=0.25, harmonics=30) * (1 + 0.6 * np.sin(2 * np.pi * 29 * time))
    return mix(
        filtered(
            throat, lambda f: 0.3 + 2 * np.exp(-(((f - 560) / 220) ** 2)) + 1.5 * np.exp(-(((f - 1000) / 200) ** 2))
        ),
        air(seconds, 400, 900, 300, width=1) * 0.7,
    )


def cheer(notes, step, seconds=1.1):
    """A rising run that lands on a glittering chord."""
    arrival = step * len(notes)
    return mix(
        run(chime, notes, step, 0.45) * 0.7,
        (arrival, run(chime, (D6, FS6, A6), 0.012, seconds) * 0.5),
        (arrival, glitter(9, seconds * 0.6)),
    )


# Name: (loudness of its loudest moment, share of reverberation, recipe)
UI = {
    "Select": (-20, 0.05, lambda: wood(A5, 0.12)),
    "Ok": (-17, 0.1, lambda: mix(wood(D5), (0.06, wood(A5) * 0.6), (0.06, chime(D6, 0.32) * 0.6))),
    "Cancel": (-20, 0.05, lambda: run(wood, (E5, 69), 0.065, 0.15)),
    "Detailed": (-20, 0.1, lambda: mix(air(0.1, 1800, 4500, peak=0.6) * 0.3, (0.04, run(chime, (A5, E6), 0.05, 0.26)))),
    "TurnStart": (-20, 0.12, lambda: mix(run(wood, (D5, FS5, A5), 0.045, 0.12) * 0.6, (0.13, chime(D6, 0.28)))),
    "CommandSelect": (
        -16,
        0.1,
        lambda: mix(
            air(0.09, 1500, 5000, peak=0.7) * 0.6, (0.05, wood(D5)), (0.05, run(chime, (A5, FS6), 0.04, 0.32) * 0.6)
        ),
    ),
}
EFFECTS = {
    "Cast": (-17, 0.3, lambda: mix(air(0.5, 600, 4000, peak=0.7) * 0.5, run(chime, PENTATONIC[:6], 0.06, 0.4) * 0.5)),
    "CastBig": (
        -15,
        0.35,
        lambda: mix(
            air(1.1, 250, 5000, peak=0.8) * 0.7,
            chord((50, 57, 62, 69), 1.2, 0.7),
            run(chime, PENTATONIC, 0.08, 0.5) * 0.4,
        ),
    ),
    "Swing": (-18, 0.05, lambda: air(0.24, 450, 2200, 700, peak=0.45)),
    "Bell": (-14, 0.25, lambda: bell(D5, 2)),
    "Awaken": (
        -13,
        0.35,
        lambda: mix(
            air(0.6, 300, 5000, peak=0.92),
            (0.5, thump(130, 0.5) * 0.7),
            (0.5, bell(62, 2) * 0.5),
            (0.45, chord((62, 69, 74, 78), 1.5, 0.1)),
            (0.5, glitter(18, 1)),
        ),
    ),
    "CutIn": (
        -15,
        0.25,
        lambda: mix(
            air(0.22, 700, 6000, peak=0.85),
            (0.17, clang(D6, 0.5) * 0.22),
            (0.17, run(chime, (A5, A6), 0.02, 0.7) * 0.5),
        ),
    ),
    "EnemyCast": (
        -17,
        0.35,
        lambda: mix(
            air(0.7, 1400, 300, 900, peak=0.6) * 0.6,
            run(chime, (74, 73, 68, 65, 62), 0.09, 0.5) * 0.5,
            glide(0.8, 147, 208, peak=0.6, harmonics=4, wobble=0.03) * 0.3,
        ),
    ),
    "Roar": (-13, 0.3, lambda: growl(1.3)),
    "Hit": (-15, 0.08, hit),
    "HitHeavy": (-13, 0.15, lambda: mix(hit(2.2), (0.03, rubble(4, 0.2) * 0.5))),
    "Critical": (-12, 0.2, lambda: mix(hit(1.8), clang(A5, 0.45) * 0.3, (0.06, hit() * 0.6), (0.06, chime(A6) * 0.4))),
    "Fire": (-15, 0.12, lambda: fire(1)),
    "FireBig": (-13, 0.22, lambda: mix(fire(2), (0.22, fire(1) * 0.6))),
    "Water": (-15, 0.15, lambda: water(1)),
    "WaterBig": (-13, 0.25, lambda: mix(water(2), air(1.3, 250, 900, 400, peak=0.25, width=1))),
    "Wood": (-15, 0.12, lambda: leaves(1)),
    "WoodBig": (-13, 0.22, lambda: mix(leaves(2), air(1.1, 600, 2400, 1100, 2800, peak=0.3) * 0.6)),
    "Metal": (-15, 0.2, lambda: mix(clang(D5, 0.7) * 0.5, hit() * 0.6)),
    "MetalBig": (-12, 0.3, lambda: mix(bell(57, 2.2) * 0.7, clang(69) * 0.3, hit(2) * 0.7)),
    "Earth": (-15, 0.1, lambda: earth(1)),
    "EarthBig": (-13, 0.2, lambda: mix(earth(2), (0.2, earth(1) * 0.7), (0.42, earth(1) * 0.5))),
    "Soot": (-16, 0.15, lambda: mix(air(0.4, 1300, 500, 260, peak=0.06, width=0.9), glide(0.2, 330, 110) * 0.6)),
    "Miss": (-20, 0.1, lambda: mix(air(0.22, 3200, 900, peak=0.3), (0.04, glide(0.2, 900, 560, peak=0.2) * 0.25))),
    "Guard": (-16, 0.25, lambda: mix(clang(A5, 0.25) * 0.3, wood(57), chord((69, 76), 0.6, 0.08))),
    "Heal": (-17, 0.4, lambda: mix(run(chime, (D5, FS5, A5, D6, FS6), 0.085, 0.8) * 0.5, chord((62, 66, 69), 1) * 0.6)),
    "Revive": (-15, 0.45, lambda: mix(chord((62, 69, 74, 78), 1.8, 0.45), cheer(PENTATONIC[:8], 0.08, 1.3) * 0.7)),
    "Buff": (
        -17,
        0.25,
        lambda: mix(
            *((i * 0.11, glide(0.24, f, f * 1.5, peak=0.3, harmonics=3) * 0.5) for i, f in enumerate((294, 392, 587))),
            (0.36, chime(A6) * 0.4)
        ),
    ),
    "Debuff": (
        -17,
        0.25,
        lambda: mix(
            *(
                (i * 0.13, glide(0.3, f, f * 0.66, peak=0.15, harmonics=3, wobble=0.02))
                for i, f in enumerate((622, 494, 370))
            )
        ),
    ),
    "Poison": (
        -17,
        0.2,
        lambda: mix(bubbles(15, 0.65, 190), glide(0.7, 185, 156, peak=0.3, harmonics=3, wobble=0.06) * 0.2),
    ),
    "Paralysis": (
        -18,
        0.1,
        lambda: mix(
            shower(9, 0.45, lambda r: glide(0.07, 110 + r * 60, harmonics=40)) * 0.4, crackle(21, 0.5, 4000) * 0.6
        ),
    ),
    "Depression": (
        -18,
        0.3,
        lambda: mix(
            glide(0.35, 392, 370, peak=0.2, harmonics=3),
            (0.3, glide(0.7, 349, 277, peak=0.15, harmonics=3, wobble=0.015)),
            bubbles(7, 0.9, 1100) * 0.3,
        ),
    ),
    "EnemyDown": (
        -15,
        0.3,
        lambda: mix(
            glide(0.1, 300, 900), (0.06, air(0.5, 1800, 400, peak=0.05, width=0.9)), (0.16, glitter(7, 0.45) * 1.4)
        ),
    ),
    "AllyDown": (-16, 0.25, lambda: mix(run(wood, (69, 65, 62, 57), 0.11, 0.3), (0.4, thump(130, 0.3) * 0.7))),
    "WaveStart": (
        -16,
        0.3,
        lambda: mix(
            air(0.3, 500, 3000, peak=0.7) * 0.5,
            thump(170) * 0.5,
            (0.2, thump(170) * 0.6),
            (0.2, run(bell, (69, D5), 0.14, 1) * 0.4),
        ),
    ),
    "BossWarning": (
        -13,
        0.35,
        lambda: mix(
            *((i * 0.55, mix(bell(note, 1.7) * 0.6, thump(110, 0.4) * 0.6)) for i, note in enumerate((55, 56, 55))),
            air(1.9, 120, 320, peak=0.6) * 0.6
        ),
    ),
    "Drop": (-19, 0.15, lambda: mix(glide(0.07, 500, 1100), (0.05, chime(FS6, 0.35) * 0.6))),
    "MissionClear": (-16, 0.3, lambda: cheer((A5, B5), 0.08, 0.8)),
    "LevelUp": (-15, 0.3, lambda: cheer((D5, FS5, A5, B5), 0.06, 0.8)),
    "Rebirth": (
        -13,
        0.4,
        lambda: mix(
            air(0.8, 300, 4500, peak=0.9) * 0.6,
            cheer(PENTATONIC[:9], 0.08, 1.5),
            (0.72, bell(62, 2.2) * 0.6),
            (0.6, chord((62, 69, 78), 1.8, 0.15)),
        ),
    ),
    "Sorcery": (-16, 0.35, lambda: mix(bubbles(8, 0.35), (0.2, cheer((E5, B5, E6), 0.07, 0.8)))),
    "Coin": (-18, 0.12, lambda: shower(6, 0.22, lambda r: clang(92 + r * 7, 0.2))),
    "GetItem": (
        -16,
        0.25,
        lambda: mix(run(wood, (D5, FS5, A5), 0.07, 0.2), (0.21, run(chime, (A5, D6), 0.01, 0.8) * 0.6)),
    ),
    "GachaCharge": (
        -16,
        0.35,
        lambda: mix(
            air(1.4, 250, 5000, peak=0.92) * 0.6,
            glide(1.4, 147, 587, peak=0.9, harmonics=3, wobble=0.012) * 0.4,
            run(chime, PENTATONIC, 0.115, 0.4) * 0.4,
        ),
    ),
    "GachaReveal": (
        -15,
        0.3,
        lambda: mix(air(0.4, 4000, 1500, peak=0.03) * 0.5, thump(220) * 0.5, cheer((A5,), 0.04, 0.9)),
    ),
    "GachaRare": (
        -13,
        0.4,
        lambda: mix(
            cheer((D5, A5, D6, E6), 0.09, 1.6),
            (0.36, bell(D5, 2) * 0.5),
            (0.3, chord((62, 69, 74, 78), 1.6, 0.1)),
            (0.5, glitter(20, 1.2)),
        ),
    ),
    "Achievement": (
        -15,
        0.3,
        lambda: mix(
            run(chime, (A5, D6, D6, E6), 0.11, 0.35),
            (0.44, cheer((FS6,), 0.02)),
            (0.44, chord((62, 69, 78), 0.9, 0.08) * 0.7),
        ),
    ),
    "LampLight": (
        -17,
        0.35,
        lambda: mix(
            crackle(5, 0.08) * 0.6,
            (0.05, air(0.45, 300, 1100, 500, peak=0.25, width=1)),
            (0.2, run(chime, (A5, D6), 0.09, 1) * 0.5),
        ),
    ),
}


def render(level, room, recipe):
    dry = recipe()
    return mix(dry, reverberation(dry, 0.3 + room * 3) * room), level
