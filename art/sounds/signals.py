"""What music, effects and voices share: signals are numpy arrays of samples, with a column for each channel if stereo."""

import numpy as np

RATE = 44100
CEILING = -1.5  # In dB; the encoder overshoots by up to about 1.


def gain(decibels):
    return 10 ** (decibels / 20)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def contour(count, *values):
    """A line of so many samples through evenly spaced values."""
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values)


def padded(signal, count):
    return np.pad(signal[:count], [(0, max(0, count - len(signal)))] + [(0, 0)] * (signal.ndim - 1))


def filtered(signal, response):
    """Shapes the spectrum by a function of the frequency."""
    size = 1 << (len(signal) + 2048).bit_length()
    weights = response(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1e-3))
    return np.fft.irfft(np.fft.rfft(signal.T, size) * weights, size).T[: len(signal)]


def block_powers(signal, seconds):
    """Mean power of each stretch, weighted roughly as the ear weighs it."""
    weighted = filtered(signal, lambda f: f * f / (f * f + 50**2) * (1 + 0.58 * f * f / (f * f + 1500**2)))
    power = (weighted**2).reshape(len(signal), -1).sum(axis=1)
    size = samples(seconds)
    return padded(power, -(-len(power) // size) * size).reshape(-1, size).mean(axis=1)


def loudness(signal):
    """Close to LUFS: rests do not count."""
    powers = block_powers(signal, 0.4)
    powers = powers[powers > 1e-7]
    return 10 * np.log10(powers[powers > powers.mean() / 10].mean()) - 0.7


def loudest_moment(signal):
    return 10 * np.log10(block_powers(signal, 0.1).max()) - 0.7


def reverberation(signal, seconds, seed=0):
    """The wet sound of a soft hall, about as loud as the dry one."""
    time = timeline(seconds)
    noise = np.random.RandomState(seed).randn(len(time))
    dark = filtered(noise, lambda f: f / (f + 200) / (1 + (f / 2500) ** 2))
    response = (dark * np.exp(-6.9 * time / seconds) + 0.25 * noise * np.exp(-20 * time / seconds)) * np.clip(
        (time - 0.015) / 0.02, 0, 1
    )
    count = len(signal) + len(time)
    size = 1 << count.bit_length()
    return np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(response / np.linalg.norm(response), size), size)[
        :count
    ]


def limited(stereo):
    """Eases the gain down round each peak that would pass the ceiling."""
    step = 256
    peaks = padded(np.abs(stereo).max(axis=1), -(-len(stereo) // step) * step).reshape(-1, step).max(axis=1)
    allowed = np.minimum(1, gain(CEILING) / np.maximum(peaks, 1e-9))
    windows = np.lib.stride_tricks.sliding_window_view
    eased = windows(np.pad(windows(np.pad(allowed, 5, "edge"), 11).min(axis=1), 4, "edge"), 9).mean(axis=1)
    return stereo * np.interp(np.arange(len(stereo)), (np.arange(len(eased)) + 0.5) * step, eased)[:, None]


def mastered(signal, level):
    """A one-shot at the wanted loudness or as near as the ceiling allows, trimmed, and silent at both ends."""
    signal = filtered(signal, lambda f: f * f / (f * f + 35**2))
    signal = signal * min(gain(level - loudest_moment(signal)), gain(CEILING) / np.abs(signal).max())
    signal = signal[: np.nonzero(np.abs(signal) > gain(-50))[0][-1] + 1]
    index = np.arange(len(signal))
    return signal * np.clip(index / samples(0.001), 0, 1) * np.clip(index[::-1] / samples(0.02), 0, 1)
