"""Motions: poses over time. A pose maps channels to three numbers each, and a missing channel is at rest."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from .maths import sin, vec


@dataclass
class Clip:
    name: str
    seconds: float
    pose_at: Callable
    loops: bool = False


def combine(*poses):
    """The sum of poses."""
    total = {}
    for pose in poses:
        for channel, value in pose.items():
            total[channel] = total.get(channel, 0) + vec(value)
    return total


def squash(amount):
    """A change of scale that flattens (or, below 0, stretches) and keeps the volume."""
    return (amount / 2, -amount, amount / 2)


def ease_through(times, values, time):
    """A smooth curve through keys that comes to rest at each extreme, so that it never overshoots one."""
    slopes = np.diff(values, axis=0) / np.diff(times)[:, None]
    tangents = np.zeros_like(values)
    product = slopes[:-1] * slopes[1:]
    tangents[1:-1] = 2 * np.maximum(product, 0) / np.where(product > 0, slopes[:-1] + slopes[1:], 1)
    index = int(np.clip(np.searchsorted(times, time) - 1, 0, len(times) - 2))
    span = times[index + 1] - times[index]
    t = np.clip((time - times[index]) / span, 0, 1)
    blend = t * t * (3 - 2 * t)
    return (values[index] * (1 - blend) + values[index + 1] * blend
            + span * t * (1 - t) * ((1 - t) * tangents[index] - t * tangents[index + 1]))


def keyed(name, base, keys, lags=None):
    """A motion through {time: pose}. Each key is `base` with some channels replaced.

    `lags` makes channels follow late, by seconds.
    """
    times = vec(list(keys))
    poses = [{**base, **pose} for pose in keys.values()]
    channels = dict.fromkeys(channel for pose in poses for channel in pose)
    tracks = {channel: vec([pose.get(channel, (0, 0, 0)) for pose in poses]) for channel in channels}

    def pose_at(time):
        # A lag shrinks to nothing by the end, so that the last key is reached.
        remaining = 1 - (time / times[-1]) ** 4
        return {channel: ease_through(times, values, time - (lags or {}).get(channel, 0) * remaining)
                for channel, values in tracks.items()}

    return Clip(name, times[-1], pose_at)


def waves(seconds, swings):
    """A pose over time from rows of (channel, amplitude, cycles in `seconds`, phase)."""
    return lambda time: combine(*({channel: vec(amplitude) * sin(360 * cycles * time / seconds + phase)}
                                  for channel, amplitude, cycles, phase in swings))


def looped(name, seconds, base, swings):
    """An endless motion that swings about a pose; see `waves`."""
    wave = waves(seconds, swings)
    return Clip(name, seconds, lambda time: combine(base, wave(time)), loops=True)
