#include "platform/ui/drawing/SoftEdges.h"

namespace Platform {
namespace {

/// Ways closer to parallel than this meet too far off to be worth the corner.
constexpr float parallelTolerance = 0.001f;
/// How far from a line, in pixels, a corner may lie and still count as on it, for the rounding of cuts.
constexpr float onLineTolerance = 0.01f;
/// Corners closer than this, in pixels, are one.
constexpr float sameCornerTolerance = 0.001f;

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Gives the corners' texture places and colours at other points of their plane.
class AffineMap {
public:
    /// False when the corners lie on one line.
    bool Fit(const Polygon& polygon)
    {
        origin = &polygon.corners[0];
        const auto distance = [&](const Corner& corner) { return glm::length(corner.position - origin->position); };
        first = std::max_element(polygon.corners.begin() + 1, polygon.corners.begin() + polygon.count,
                                 [&](const Corner& a, const Corner& b) { return distance(a) < distance(b); });
        const auto area = [&](const Corner& corner) {
            return std::abs(Cross(first->position - origin->position, corner.position - origin->position));
        };
        second = std::max_element(polygon.corners.begin() + 1, polygon.corners.begin() + polygon.count,
                                  [&](const Corner& a, const Corner& b) { return area(a) < area(b); });
        determinant = Cross(first->position - origin->position, second->position - origin->position);
        return std::abs(determinant) > sameCornerTolerance;
    }

    Corner At(Vector2 point) const
    {
        const Vector2 along = first->position - origin->position;
        const Vector2 across = second->position - origin->position;
        const Vector2 offset = point - origin->position;
        const float a = Cross(offset, across) / determinant;
        const float b = Cross(along, offset) / determinant;
        return {point, origin->uv + a * (first->uv - origin->uv) + b * (second->uv - origin->uv),
                origin->color + a * (first->color - origin->color) + b * (second->color - origin->color)};
    }

private:
    const Corner* origin = nullptr;
    const Corner* first = nullptr;
    const Corner* second = nullptr;
    float determinant = 0;
};

/// Where a corner goes when the edges before and after it move by `before` and `after`, sliding along an edge
/// that stays.
Vector2 MovedCorner(Vector2 corner, Vector2 wayIn, Vector2 wayOut, Vector2 before, Vector2 after)
{
    const float turn = Cross(wayIn, wayOut);
    if (std::abs(turn) <= parallelTolerance * glm::length(wayIn) * glm::length(wayOut))
        return corner + (before == after ? after : before + after);
    return corner + before + wayIn * (Cross(after - before, wayOut) / turn);
}

void DropRepeatedCorners(Polygon& polygon)
{
    size_t kept = 0;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Corner& corner = polygon.corners[i];
        if (kept == 0 || glm::length(corner.position - polygon.corners[kept - 1].position) > sameCornerTolerance)
            polygon.corners[kept++] = corner;
    }
    while (kept > 1 &&
           glm::length(polygon.corners[kept - 1].position - polygon.corners[0].position) <= sameCornerTolerance)
        --kept;
    polygon.count = kept;
}

} // namespace

void SoftEdges::AddOutline(const std::array<Vector2, 4>& corners)
{
    const Vector2 center = (corners[0] + corners[1] + corners[2] + corners[3]) / 4.0f;
    for (size_t i = 0; i < corners.size(); ++i) {
        HalfPlane side = HalfPlane::LeftOf(corners[i], corners[(i + 1) % corners.size()]);
        if (side.Depth(center) < 0)
            side = {-side.normal, -side.offset};
        Add(side);
    }
}

void SoftEdges::AddCut(const HalfPlane& cut)
{
    Add(cut);
}

void SoftEdges::Add(const HalfPlane& plane)
{
    const float length = glm::length(plane.normal);
    if (!(length > 0) || count == candidateCapacity)
        return;
    const HalfPlane unit{plane.normal / length, plane.offset / length};
    if (!unit.IsSlanted())
        return;
    const auto isSame = [&](const Line& line) {
        return glm::dot(line.plane.normal, unit.normal) > 1 - parallelTolerance * parallelTolerance &&
               std::abs(line.plane.offset - unit.offset) < onLineTolerance;
    };
    if (std::any_of(lines.begin(), lines.begin() + count, isSame))
        return;
    lines[count++] = {unit, (std::abs(unit.normal.x) + std::abs(unit.normal.y)) / 2, 0};
}

SoftEdges::Line* SoftEdges::LineUnder(Vector2 from, Vector2 to)
{
    const auto holds = [&](const Line& line) {
        return std::abs(line.plane.Depth(from)) < onLineTolerance && std::abs(line.plane.Depth(to)) < onLineTolerance;
    };
    const auto found = std::find_if(lines.begin(), lines.begin() + count, holds);
    return found == lines.begin() + count ? nullptr : &*found;
}

bool SoftEdges::Widen(Polygon& polygon)
{
    DropRepeatedCorners(polygon);
    AffineMap map;
    if (count == 0 || polygon.count < 3 || !map.Fit(polygon)) {
        count = 0;
        return false;
    }
    const auto cornerAt = [&](size_t i) { return polygon.corners[i % polygon.count].position; };
    for (Line& line : std::span(lines.data(), count))
        line.edgeLength = 0;
    for (size_t i = 0; i < polygon.count; ++i) {
        if (Line* line = LineUnder(cornerAt(i), cornerAt(i + 1)))
            line->edgeLength += glm::length(cornerAt(i + 1) - cornerAt(i));
    }
    const auto end =
        std::remove_if(lines.begin(), lines.begin() + count, [](const Line& l) { return l.edgeLength == 0; });
    std::sort(lines.begin(), end, [](const Line& a, const Line& b) { return a.edgeLength > b.edgeLength; });
    count = std::min<size_t>(end - lines.begin(), capacity);
    if (count == 0)
        return false;

    // How far each edge moves out: half a pixel past a soft one, so that the pixels it half covers are drawn.
    std::array<Vector2, Polygon::capacity> moves;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Line* line = LineUnder(cornerAt(i), cornerAt(i + 1));
        moves[i] = line ? -line->plane.normal * line->halfPixel : Vector2(0);
    }
    std::array<Corner, Polygon::capacity> widened;
    for (size_t i = 0; i < polygon.count; ++i) {
        const size_t before = (i + polygon.count - 1) % polygon.count;
        widened[i] = map.At(MovedCorner(cornerAt(i), cornerAt(i) - cornerAt(before), cornerAt(i + 1) - cornerAt(i),
                                        moves[before], moves[i]));
    }
    std::copy_n(widened.begin(), polygon.count, polygon.corners.begin());
    return true;
}

std::array<float, SoftEdges::capacity> SoftEdges::Outside(Vector2 point) const
{
    std::array<float, capacity> outside{};
    for (size_t i = 0; i < count; ++i)
        outside[i] = 0.5f - lines[i].plane.Depth(point) / (2 * lines[i].halfPixel);
    return outside;
}

} // namespace Platform
