#pragma once

#include "platform/assets/Asset.h"
#include "platform/graphics/models/GltfAccess.h"

namespace tinygltf {
struct Primitive;
} // namespace tinygltf

namespace Platform {

class Material;
class Mesh;

namespace Gltf {

/// A toon material for one of the file's materials, or for -1, the default one.
Asset<Material> MakeMaterial(const tinygltf::Model& file, int index);
/// `jointCount` is the size of the skin that moves the primitive, or 0.
Asset<Mesh> MakeMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive, size_t jointCount);

} // namespace Gltf
} // namespace Platform
