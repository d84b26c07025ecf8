/*
 * Keeps vertices and indices in two OpenGL buffers, with a vertex array object that remembers how
 * attributes are read. The first upload creates all three; until then `array` is zero.
 * `indexCount` is zero until then too, so `Draw` does nothing before an upload.
 */
#include "platform/graphics/VertexBuffer.h"

#include "platform/graphics/GlContext.h"

namespace Platform {

VertexBuffer::VertexBuffer(std::vector<VertexAttribute> attributes, std::size_t stride)
    : attributes(std::move(attributes)), stride(stride)
{
}

VertexBuffer::~VertexBuffer()
{
    if (!array)
        return;
    glDeleteVertexArrays(1, &array);
    glDeleteBuffers(1, &vertexStore);
    glDeleteBuffers(1, &indexStore);
}

void VertexBuffer::Create()
{
    GlContext::Current();
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &vertexStore);
    glGenBuffers(1, &indexStore);
    glBindVertexArray(array);
    // Both buffers are bound while the array is: it records the index buffer itself, and each
    // attribute pointer records the vertex buffer bound at that moment.
    glBindBuffer(GL_ARRAY_BUFFER, vertexStore);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexStore);
    for (GLuint location = 0; location < attributes.size(); ++location) {
        const auto& [components, type, offset] = attributes[location];
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, components, type == AttributeType::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == AttributeType::UnitByte, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));
    }
}

void VertexBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices)
{
    // Chosen before `Create` sets `array`: a first upload counts as static, a repeated one as
    // changing often.
    const GLenum usage = array ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!array)
        Create();
    glBindVertexArray(array);
    // The array brings back its index buffer, but not this binding.
    glBindBuffer(GL_ARRAY_BUFFER, vertexStore);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    indexCount = indices.size();
}

void VertexBuffer::Draw(std::size_t firstIndex, std::size_t count) const
{
    // Of 36 indices, a run of 6 from 30 is drawn and one from 33 is dropped whole.
    if (count == 0 || firstIndex + count > indexCount)
        return;
    glBindVertexArray(array);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++GlContext::Current().drawCalls;
}

} // namespace Platform
