"""Writes a model as binary glTF. The same model always gives the same bytes."""

import json
import struct

import numpy as np

from .maths import quaternion, rotation, unit, vec

FRAME_RATE = 30
LOOP_FRAME_RATE = 15
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def encode(model):
    return Writer(model).finish()


def floats(values, digits=4):
    """Rounded, so that the last bits of a maths library cannot change the file."""
    return (np.round(vec(values), digits) + 0.0).astype(np.float32)


def numbers(values):
    return [round(float(value), 4) + 0.0 for value in values]


def linear(colours):
    colours = np.round(np.clip(colours, 0, 1) * 255) / 255
    return np.where(colours <= 0.04045, colours / 12.92, ((colours + 0.055) / 1.055) ** 2.4)


def skin_attributes(mesh, bones):
    table = np.stack([mesh.weights.get(bone, np.zeros(len(mesh))) for bone in bones] + [np.zeros(len(mesh))] * 3,
                     axis=1)
    if not np.allclose(table.sum(axis=1), 1):
        raise ValueError("part of a skinned mesh is bound to no bone of its rig")
    joints = np.argsort(-np.round(table, 6), axis=1, kind="stable")[:, :4]
    weights = np.take_along_axis(table, joints, axis=1)
    weights = np.floor(weights / weights.sum(axis=1, keepdims=True) * 255 + 1e-6)
    weights[:, 0] += 255 - weights.sum(axis=1)
    return {"JOINTS_0": np.where(weights > 0, joints, 0).astype(np.uint8), "WEIGHTS_0": weights.astype(np.uint8)}


def weld(attributes):
    """Shares equal corners, in the order of their first use. Returns the vertices and the indices."""
    rows = np.concatenate([values.astype(float) for values in attributes.values()], axis=1)
    _, first, inverse = np.unique(rows, axis=0, return_index=True, return_inverse=True)
    order = np.argsort(first)
    indices = np.argsort(order)[inverse.ravel()].astype(np.uint16 if len(first) < 0xFFFF else np.uint32)
    return {name: values[first[order]] for name, values in attributes.items()}, indices


class Writer:
    def __init__(self, model):
        self.model = model
        self.data = bytearray()
        self.json = {"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": []}]}
        self.bones = {}
        if model.rig:
            self.add_rig(model.rig)
        for part in model.parts:
            self.add_part(part)
        for marker in model.markers:
            self.add_marker(marker)
        self.add_clips(model.clips)

    def finish(self):
        self.json["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.json, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN\0")
                  + self.data)
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def add(self, kind, entry):
        self.json.setdefault(kind, []).append(entry)
        return len(self.json[kind]) - 1

    def add_view(self, content):
        view = self.add("bufferViews", {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(content)})
        self.data += content + bytes(-len(content) % 4)
        return view

    def add_accessor(self, values, normalized=False, bounded=False):
        values = values.reshape(len(values), -1)
        accessor = {"bufferView": self.add_view(values.tobytes()), "componentType": COMPONENT_TYPES[values.dtype.name],
                    "count": len(values), "type": ELEMENT_TYPES[values.shape[1]]}
        if normalized:
            accessor["normalized"] = True
        if bounded:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self.add("accessors", accessor)

    def add_node(self, node, bone=None):
        index = self.add("nodes", {key: value for key, value in node.items() if value != {}})
        siblings = self.json["nodes"][self.bones[bone]].setdefault("children",
                                                                   []) if bone else self.json["scenes"][0]["nodes"]
        siblings.append(index)
        return index

    def add_rig(self, rig):
        for bone, parent in rig.parents.items():
            self.bones[bone] = self.add_node({"name": bone, "translation": numbers(rig.offset(bone))}, parent)
        inverses = np.tile(np.eye(4), (len(self.bones), 1, 1))
        inverses[:, 3, :3] = -vec(list(rig.rest.values()))
        self.add("skins",
                 {"joints": list(self.bones.values()), "inverseBindMatrices": self.add_accessor(floats(inverses))})

    def add_material(self, part):
        surface = {"metallicFactor": 0}
        if part.texture:
            image = self.add("images", {"bufferView": self.add_view(part.texture), "mimeType": "image/png"})
            surface["baseColorTexture"] = {"index": self.add("textures", {"source": image})}
        return self.add("materials", {"name": part.name, "pbrMetallicRoughness": surface, "extras": part.look})

    def add_part(self, part):
        mesh = part.mesh
        attributes = {
            "POSITION": floats(mesh.points),
            "NORMAL": floats(unit(np.round(mesh.normals, 3))),
            "COLOR_0": np.round(np.column_stack([linear(mesh.colours), mesh.outlines]) * 0xFFFF).astype(np.uint16),
            **({"TEXCOORD_0": floats(part.uvs)} if part.texture else {}),
            "TEXCOORD_1": floats(np.column_stack([mesh.glows, mesh.tints]), 2),
            **(skin_attributes(mesh, self.bones) if self.bones else {}),
        }
        vertices, indices = weld(attributes)
        accessors = {name: self.add_accessor(values, name in ("COLOR_0", "WEIGHTS_0"), name == "POSITION")
                     for name, values in vertices.items()}
        # glTF numbers its sets from 0, though a mesh without a texture has no use for the first.
        accessors.setdefault("TEXCOORD_0", accessors["TEXCOORD_1"])
        primitive = {"attributes": accessors, "indices": self.add_accessor(indices),
                     "material": self.add_material(part)}
        node = {"name": part.name, "mesh": self.add("meshes", {"name": part.name, "primitives": [primitive]}),
                "extras": part.extras}
        self.add_node({**node, "skin": 0} if self.bones else node)

    def add_marker(self, marker):
        position = vec(marker.position) - (self.model.rig.rest[marker.bone] if marker.bone else 0)
        node = {"name": marker.name, "translation": numbers(position), "extras": marker.extras}
        if marker.turn:
            node["rotation"] = numbers(quaternion(rotation(y=marker.turn)))
        self.add_node(node, marker.bone)

    def sample(self, clip):
        """The times of a clip's frames, and its values by (bone, path)."""
        times = np.linspace(0, clip.seconds, round(clip.seconds * (LOOP_FRAME_RATE if clip.loops else FRAME_RATE)) + 1)
        postures = [self.model.solve(self.model.rig, clip.pose_at(time)) for time in times]
        tracks = {}
        for bone in self.bones:
            turns = vec([quaternion(posture.rotations[bone]) for posture in postures])
            # Neighbours must lie in one hemisphere, or blending them takes the long way round.
            turns[1:] *= np.cumprod(np.where((turns[1:] * turns[:-1]).sum(axis=1) < 0, -1, 1))[:, None]
            tracks[bone, "rotation"] = floats(turns)
            tracks[bone, "translation"] = floats([posture.positions[bone] for posture in postures])
            tracks[bone, "scale"] = floats([posture.scales[bone] for posture in postures])
        return floats(times), tracks

    def is_at_rest(self, bone, path, values):
        rest = {"rotation": (0, 0, 0, 1), "translation": self.model.rig.offset(bone), "scale": 1}[path]
        return np.allclose(values, rest, atol=2e-4)

    def add_clips(self, clips):
        sampled = [self.sample(clip) for clip in clips]
        # What one clip moves, all must key, or a cross-fade would leave it where it was.
        moved = sorted({key for _, tracks in sampled for key, values in tracks.items()
                        if not self.is_at_rest(*key, values)})
        for clip, (times, tracks) in zip(clips, sampled):
            clock = self.add_accessor(times, bounded=True)
            samplers = [{"input": clock, "output": self.add_accessor(tracks[key])} for key in moved]
            channels = [{"sampler": index, "target": {"node": self.bones[bone], "path": path}}
                        for index, (bone, path) in enumerate(moved)]
            self.add("animations",
                     {"name": clip.name, "samplers": samplers, "channels": channels, "extras": {"loop": clip.loops}})
