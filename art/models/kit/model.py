"""What one file holds."""

from dataclasses import dataclass, field
from typing import Callable, Optional

import numpy as np

from .mesh import Mesh
from .rig import Posture, Rig


@dataclass
class Part:
    """One draw call. `look` holds the material's extras and `extras` the node's."""

    name: str
    mesh: Mesh
    look: dict
    extras: dict = field(default_factory=dict)
    texture: Optional[bytes] = None
    uvs: Optional[np.ndarray] = None


@dataclass
class Marker:
    """An empty node: a place that the game looks up, or a halo."""

    name: str
    position: tuple
    bone: Optional[str] = None
    turn: float = 0
    extras: dict = field(default_factory=dict)


@dataclass
class Model:
    parts: list = field(default_factory=list)
    markers: list = field(default_factory=list)
    rig: Optional[Rig] = None
    clips: list = field(default_factory=list)
    solve: Callable = Posture

    def halo(self, position, size, colour="#FFB547", bone=None):
        """Adds a soft glow of a diameter."""
        self.markers.append(Marker(f"halo{len(self.markers)}", position, bone,
                                   extras={"halo": colour, "size": round(size, 2)}))

    def posture(self, clip_name, time):
        clip = next(clip for clip in self.clips if clip.name == clip_name)
        return self.solve(self.rig, clip.pose_at(time))
