#pragma once

#include "platform/base/Math.h"

#include <span>
#include <stdexcept>
#include <vector>

namespace tinygltf {
class Model;
class Value;
} // namespace tinygltf

/// Checked reading of a parsed glTF file. Whatever is out of range or unsupported throws a `std::exception`, which
/// `Model::Load` turns into a failure.
namespace Platform::Gltf {

/// An accessor's elements as floats, one after another.
struct Numbers {
    size_t Count() const { return values.size() / width; }
    /// An element, filled up from `rest` when it has fewer than four numbers.
    Vector4 At(size_t index, Vector4 rest = Vector4(0)) const;

    size_t width = 1;
    std::vector<float> values;
};

Numbers Read(const tinygltf::Model& file, int accessor);

/// An embedded image, still encoded.
std::span<const unsigned char> ImageBytes(const tinygltf::Model& file, int image);

/// A number or a flag among an object's extras.
float Extra(const tinygltf::Value& extras, const char* name, float fallback = 0);

// glTF is right-handed and the engine left-handed: x changes sign.
inline Vector3 Mirrored(Vector3 vector)
{
    return {-vector.x, vector.y, vector.z};
}

inline Quaternion MirroredRotation(Vector4 xyzw)
{
    return {xyzw.w, xyzw.x, -xyzw.y, -xyzw.z};
}

} // namespace Platform::Gltf
