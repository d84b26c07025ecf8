#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

/// `Byte` reaches the shader as 0 to 255, `UnitByte` as 0 to 1.
enum class AttributeType { Float, Byte, UnitByte };

/// One member of a vertex. The shader finds it at `layout(location = N)`, N being its place in the list.
struct VertexAttribute {
    int components;
    AttributeType type;
    std::size_t offset;
};

/// Vertices and triangle indices on the device.
class VertexBuffer {
public:
    VertexBuffer(std::vector<VertexAttribute> attributes, std::size_t stride);
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    /// Replaces the contents with any contiguous range of vertices; cheap enough for every frame.
    template <typename Vertices>
    void Upload(const Vertices& vertices, std::span<const std::uint32_t> indices)
    {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Draws a run of indices with the program and state in force.
    void Draw(std::size_t firstIndex, std::size_t count) const;
    void Draw() const { Draw(0, indexCount); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    void Create();

    std::vector<VertexAttribute> attributes;
    std::size_t stride;
    std::size_t indexCount = 0;
    unsigned array = 0;
    unsigned vertexStore = 0;
    unsigned indexStore = 0;
};

} // namespace Platform
