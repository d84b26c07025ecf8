/*
 * Copies accessors out of a parsed file as plain floats and finds embedded images, checking bounds
 * before raw bytes are touched. `Read` picks a converter by component type, checks the whole range
 * once and then converts number by number. Indices are looked up with `at`, so an absent one,
 * which the parser stores as -1, throws as well.
 */
#include "platform/graphics/models/GltfAccess.h"

#include <tiny_gltf.h>

#include <cstring>

namespace Platform::Gltf {
namespace {

// Copies the bytes because they need not be aligned for `T`. A normalized integer is divided by
// the largest `T`, so that an unsigned byte of 255 becomes 1.
template <class T>
float ReadAs(const unsigned char* bytes, bool isNormalized)
{
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const float unit = isNormalized ? static_cast<float>(std::numeric_limits<T>::max()) : 1;
    return static_cast<float>(value) / unit;
}

auto ReaderOf(int componentType)
{
    switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadAs<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadAs<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadAs<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadAs<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadAs<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadAs<float>;
    default: throw std::runtime_error("an accessor has an unknown component type");
    }
}

} // namespace

// With a width of 3, element 2 takes values 6 to 8 and keeps the fourth number of `rest`.
Vector4 Numbers::At(size_t index, Vector4 rest) const
{
    for (size_t i = 0; i < std::min<size_t>(width, 4); ++i)
        rest[static_cast<int>(i)] = values.at(index * width + i);
    return rest;
}

Numbers Read(const tinygltf::Model& file, int accessor)
{
    const tinygltf::Accessor& source = file.accessors.at(accessor);
    if (source.sparse.isSparse)
        throw std::runtime_error("sparse accessors are not supported");
    const tinygltf::BufferView& view = file.bufferViews.at(source.bufferView);
    const std::vector<unsigned char>& bytes = file.buffers.at(view.buffer).data;
    const auto read = ReaderOf(source.componentType);
    const size_t componentSize = tinygltf::GetComponentSizeInBytes(source.componentType);
    const size_t width = tinygltf::GetNumComponentsInType(source.type);
    const int stride = source.ByteStride(view);
    const size_t start = view.byteOffset + source.byteOffset;
    // A count of zero would wrap in `count - 1` below, and the three sizes are bounded first
    // because huge ones could overflow the sum.
    const bool isPlausible =
        stride > 0 && source.count > 0 && std::max({source.count, view.byteOffset, source.byteOffset}) <= bytes.size();
    // The last element needs just its own numbers, not a full stride: three elements of three
    // floats at stride 16 take 2 * 16 + 12 = 44 bytes.
    if (!isPlausible || start + (source.count - 1) * stride + width * componentSize > bytes.size())
        throw std::runtime_error("an accessor reaches beyond its buffer");

    Numbers numbers{width, std::vector<float>(source.count * width)};
    for (size_t i = 0; i < numbers.values.size(); ++i)
        numbers.values[i] = read(&bytes[start + i / width * stride + i % width * componentSize], source.normalized);
    return numbers;
}

std::span<const unsigned char> ImageBytes(const tinygltf::Model& file, int image)
{
    const tinygltf::BufferView& view = file.bufferViews.at(file.images.at(image).bufferView);
    const std::span<const unsigned char> bytes = file.buffers.at(view.buffer).data;
    // Subtracting, once the offset is known to fit, avoids a sum that could wrap.
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset)
        throw std::runtime_error("an image reaches beyond its buffer");
    return bytes.subspan(view.byteOffset, view.byteLength);
}

float Extra(const tinygltf::Value& extras, const char* name, float fallback)
{
    if (!extras.Has(name))
        return fallback;
    const tinygltf::Value& value = extras.Get(name);
    return value.IsBool() ? value.Get<bool>() : static_cast<float>(value.GetNumberAsDouble());
}

} // namespace Platform::Gltf
