/*
 * Maps rectangles between their own plane and the screen, and cuts convex polygons by half planes
 * while recording what each edge lies along. A rectangle's corners run from the bottom left
 * through the bottom right, and a corner's edge describes the way to the next one. SetOutline
 * relies on that order and on local positions, so it belongs before any placing or clipping.
 */
#include "platform/ui/drawing/Geometry.h"

namespace Platform {
namespace {

constexpr float uprightTolerance = 0.002f;
/// An axis that leans less than this off a row or column runs a pixel aside only over a thousand.
constexpr float slantTolerance = 0.001f;

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

bool Leans(Vector2 way)
{
    // Comparing with the sum makes the test independent of length: (1000, 2) leans, (1000, 1) does
    // not, and neither does a zero vector.
    return std::min(std::abs(way.x), std::abs(way.y)) > slantTolerance * (std::abs(way.x) + std::abs(way.y));
}

Corner Between(const Corner& from, const Corner& to, float t)
{
    return {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)};
}

} // namespace

Vector2 Placement::ToLocal(Vector2 screenPoint) const
{
    const Vector2 offset = screenPoint - origin;
    // Solves offset = right * x + up * y by Cramer's rule. With right (2, 0), up (0, 4) and offset
    // (6, 8) this is (24, 16) / 8 = (3, 2).
    return Vector2(Cross(offset, up), Cross(right, offset)) / Cross(right, up);
}

Rect Placement::Bounds(const Rect& rect) const
{
    const Vector2 center = ToScreen(rect.Center());
    // Taking the axes' absolute parts gives the farthest reach of the corners, so turned and
    // mirrored planes work too.
    const Vector2 reach = (glm::abs(right) * rect.Width() + glm::abs(up) * rect.Height()) / 2.0f;
    return {center - reach, center + reach};
}

bool Placement::IsUprightAt(float scale) const
{
    // The four deviations are added up, so across 100 units a picture drifts by less than 0.2
    // pixels.
    return std::abs(right.x - scale) + std::abs(up.y - scale) + std::abs(right.y) + std::abs(up.x) < uprightTolerance;
}

bool Placement::IsSlanted() const
{
    return Leans(right) || Leans(up);
}

HalfPlane HalfPlane::LeftOf(Vector2 from, Vector2 to)
{
    // The way turned a quarter to the left, not normalized, so Depth is the distance times its
    // length: from (0, 0) to (10, 0), the point (3, 2) has depth 20.
    const Vector2 normal(from.y - to.y, to.x - from.x);
    return {normal, glm::dot(normal, from)};
}

bool HalfPlane::IsSlanted() const
{
    return Leans(normal);
}

Polygon::Polygon(const Rect& rect, const Rect& uv, Color bottom, Color top) : count(4), outline(rect)
{
    corners[0] = {rect.min, uv.min, bottom.ToVector(), EdgeLine::Bottom};
    corners[1] = {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, bottom.ToVector(), EdgeLine::Right};
    corners[2] = {rect.max, uv.max, top.ToVector(), EdgeLine::Top};
    corners[3] = {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, top.ToVector(), EdgeLine::Left};
}

void Polygon::SetOutline(const Rect& whole)
{
    const Rect own{corners[0].position, corners[2].position};
    const bool isSoft = !whole.IsEmpty();
    const auto sideIf = [&](bool isOnSide, std::uint8_t side) { return isSoft && isOnSide ? side : EdgeLine::none; };
    // The comparison is exact, so a piece must take its outer sides from the whole unchanged; a
    // rounded one loses that outer edge.
    corners[0].edge = sideIf(own.min.y == whole.min.y, EdgeLine::Bottom);
    corners[1].edge = sideIf(own.max.x == whole.max.x, EdgeLine::Right);
    corners[2].edge = sideIf(own.max.y == whole.max.y, EdgeLine::Top);
    corners[3].edge = sideIf(own.min.x == whole.min.x, EdgeLine::Left);
    outline = whole;
}

void Polygon::Clip(const HalfPlane& keep, std::uint8_t line)
{
    if (std::all_of(begin(), end(), [&](const Corner& corner) { return keep.Depth(corner.position) >= 0; }))
        return;
    std::array<Corner, capacity> kept;
    size_t keptCount = 0;
    // One turn can add two corners, so the loop goes on only while both would fit.
    for (size_t i = 0; i < count && keptCount + 2 <= capacity; ++i) {
        const Corner& from = corners[i];
        const Corner& to = corners[(i + 1) % count];
        const float fromDepth = keep.Depth(from.position);
        const float toDepth = keep.Depth(to.position);
        // Where the outline leaves the inside, its next edge runs along the cut to where it comes back in.
        if (fromDepth >= 0) {
            kept[keptCount] = from;
            kept[keptCount++].edge = fromDepth == 0 && toDepth < 0 ? line : from.edge;
        }
        // A corner exactly on the line makes the product 0, so it is not added twice. Depths 3 and
        // -1 cut the edge at 3 / 4 of its way.
        if (fromDepth * toDepth < 0) {
            kept[keptCount] = Between(from, to, fromDepth / (fromDepth - toDepth));
            kept[keptCount++].edge = fromDepth > 0 ? line : from.edge;
        }
    }
    count = keptCount;
    std::copy_n(kept.begin(), count, corners.begin());
}

} // namespace Platform
