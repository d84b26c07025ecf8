/*
 * Turns local polygons into screen vertices, batched by texture and material, and draws them in
 * Flush. Each polygon passes through Paint, which places and clips it, AppendFaded, which splits
 * it along the fades, AppendSoft, which widens slanted edges, and Append, which writes it out.
 * Between Begin with mayDraw false and Flush the painter is held: a full atlas then drops what was
 * gathered and raises hasDropped, so the caller has to gather again.
 */
#include "platform/ui/drawing/Painter.h"

#include "platform/base/Singletons.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Shader.h"

namespace Platform {
namespace {

/// Above the units that a material takes for its own textures.
constexpr int pictureUnit = 4;

Pixel Premultiplied(const Vector4& color, bool isAdditive)
{
    const auto toByte = [](float share) { return static_cast<std::uint8_t>(Clamp01(share) * 255 + 0.5f); };
    // Under premultiplied blending an alpha of 0 leaves the background at full strength, so an
    // additive colour is simply added to it. A red of 1 at alpha 0.5 becomes 128 either way.
    return {toByte(color.r * color.a), toByte(color.g * color.a), toByte(color.b * color.a),
            toByte(isAdditive ? 0 : color.a)};
}

} // namespace

Painter::Painter()
    : plainShader(Shader::Find("Ui")),
      buffer({{2, AttributeType::Float, offsetof(Vertex, position)},
              {2, AttributeType::Float, offsetof(Vertex, uv)},
              {4, AttributeType::UnitByte, offsetof(Vertex, color)},
              {1, AttributeType::Float, offsetof(Vertex, grey)},
              {2, AttributeType::Float, offsetof(Vertex, outside)},
              {2, AttributeType::Float, offsetof(Vertex, outside) + 2 * sizeof(float)}},
             sizeof(Vertex))
{
}

bool Painter::IsInUse()
{
    return ExistingSingleton<Painter>() != nullptr;
}

void Painter::Begin(Vector2Int size, bool mayDraw)
{
    // Polygons of an earlier gathering that was never flushed would otherwise be drawn twice.
    Forget();
    targetSize = size;
    isHeld = !mayDraw;
    hasDropped = false;
}

void Painter::Paint(Polygon& polygon, const Surface& surface, const Brush& brush)
{
    // Placing and snapping come before the cuts because clips and fades are measured in screen
    // points. Snapping afterwards would move the cut edges off their lines.
    for (Corner& corner : polygon) {
        corner.position = surface.placement.ToScreen(corner.position) + surface.nudge;
        if (brush.snaps)
            corner.position = glm::floor(corner.position + 0.5f);
    }
    const std::span<const HalfPlane> clips = surface.Clips();
    for (size_t i = 0; i < clips.size(); ++i)
        polygon.Clip(clips[i], EdgeLine::Cut(i));
    AppendFaded(polygon, surface, brush, surface.Fades());
}

void Painter::AppendFaded(Polygon& polygon, const Surface& surface, const Brush& brush,
                          std::span<const HalfPlane> fades)
{
    // Fewer than three corners enclose no area; this is what remains of a polygon that was clipped
    // away.
    if (polygon.count < 3)
        return;
    if (fades.empty())
        return AppendSoft(polygon, surface, brush);
    // Opacity that falls evenly across a part of the polygon is exact in its corners, so the part inside the ramp is
    // cut from the part beyond it, which is left whole.
    const HalfPlane& ramp = fades.front();
    const auto beyond = [&](const Corner& corner) { return ramp.Depth(corner.position) >= 1; };
    // At full opacity for this ramp, so only the remaining ones matter.
    if (std::all_of(polygon.begin(), polygon.end(), beyond))
        return AppendFaded(polygon, surface, brush, fades.subspan(1));
    if (std::any_of(polygon.begin(), polygon.end(), beyond)) {
        Polygon whole = polygon;
        // Raising the offset by 1 keeps depths of at least 1; the negated plane below keeps those
        // of at most 1. The two pieces meet on one line, and neither cut names an EdgeLine, so the
        // seam does not count as an outer edge.
        whole.Clip({ramp.normal, ramp.offset + 1});
        AppendFaded(whole, surface, brush, fades.subspan(1));
        polygon.Clip({-ramp.normal, -ramp.offset - 1});
    }
    // Ramps multiply: a corner at depth 0.5 in two of them keeps a quarter of its alpha.
    for (Corner& corner : polygon)
        corner.color.a *= Clamp01(ramp.Depth(corner.position));
    AppendFaded(polygon, surface, brush, fades.subspan(1));
}

void Painter::AppendSoft(Polygon& polygon, const Surface& surface, const Brush& brush)
{
    // Upright pictures keep their edges on whole pixels as they are; only slanting ones are smoothed.
    if (!surface.placement.IsSlanted())
        return Append(polygon, surface, brush, nullptr);
    if (!polygon.outline.IsEmpty())
        outline.Place(polygon.outline, surface.placement, surface.nudge);
    SoftEdges edges;
    Append(polygon, surface, brush, edges.Widen(polygon, outline, surface.Clips()) ? &edges : nullptr);
}

void Painter::Append(Polygon& polygon, const Surface& surface, const Brush& brush, const SoftEdges* edges)
{
    // Only the last batch is compared, because joining an earlier one would change what lies on
    // top. Textures A, B, A therefore make three batches.
    if (batches.empty() || batches.back().texture != brush.texture || batches.back().material != brush.material)
        batches.push_back({brush.texture, brush.material, indices.size(), 0});
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Corner& corner : polygon)
        vertices.push_back({corner.position, corner.uv,
                            Premultiplied(corner.color * surface.tint.ToVector(), brush.isAdditive), surface.grey,
                            edges ? edges->Outside(corner.position) : std::array<float, SoftEdges::capacity>{}});
    // A fan from the first corner, which works because the polygon is convex: five corners give
    // the triangles 0 1 2, 0 2 3 and 0 3 4.
    for (std::uint32_t i = 2; i < polygon.count; ++i)
        indices.insert(indices.end(), {first, first + i - 1, first + i});
    // Counted from the start of the batch, so it covers every polygon that has joined it so far.
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

void Painter::Flush()
{
    buffer.Upload(vertices, indices);
    for (const Batch& batch : batches) {
        const ShaderProgram& program = batch.material ? batch.material->Apply() : plainShader->Use();
        Gpu::SetState({.blend = BlendMode::Premultiplied});
        program.Set("targetSize", Vector2(targetSize));
        program.Set("picture", *batch.texture, pictureUnit);
        buffer.Draw(batch.firstIndex, batch.indexCount);
    }
    Forget();
    // From here until a Begin that forbids drawing, a full atlas may flush early.
    isHeld = false;
}

void Painter::Forget()
{
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::AddToAtlas(const Bitmap& picture, AtlasSlot& slot)
{
    if (atlas.Add(picture, slot))
        return;
    // What has been gathered still points at the old contents.
    if (isHeld) {
        Forget();
        hasDropped = true;
    } else {
        // Draws what lies beneath first, so the stacking holds across the two draws. It has to
        // happen before Clear, after which new pictures may overwrite the places that the gathered
        // vertices read.
        Flush();
    }
    atlas.Clear();
    atlas.Add(picture, slot);
}

} // namespace Platform
