/*
 * Softens the slanting edges of a screen polygon in two steps. `Widen` merges corners that
 * coincide, lets `ChooseLines` pick up to four lines by the length of the edges on them, moves
 * those edges out and carries texture places and colours to the new corners through `AffineMap`.
 * `Outside` then measures points against the lines that `Widen` left behind, so it has to come
 * second. `count` is not cleared when `Widen` begins, so each polygon needs a fresh object,
 * whereas one `Outline` can serve many.
 */
#include "platform/ui/drawing/SoftEdges.h"

namespace Platform {
namespace {

/// Ways closer to parallel than this meet too far off to be worth the corner.
constexpr float parallelTolerance = 0.001f;
/// Lines whose offsets differ by less than this, in pixels, are one.
constexpr float sameLineTolerance = 0.01f;
/// Corners closer than this, in pixels, are one.
constexpr float sameCornerTolerance = 0.001f;

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

float LengthSquared(Vector2 way)
{
    return glm::dot(way, way);
}

/// Gives the corners' texture places and colours at other points of their plane.
class AffineMap {
public:
    /// False when the corners lie on one line.
    bool Fit(const Polygon& polygon)
    {
        // Takes the corner farthest from the first, then the one that spans the largest triangle
        // with both, so that dividing by its area loses little precision. The map keeps pointers
        // into the polygon, whose corners must stay unchanged while `At` is in use.
        origin = &polygon.corners[0];
        first = second = origin;
        const std::span others(polygon.corners.data() + 1, polygon.count - 1);
        for (const Corner& corner : others) {
            if (LengthSquared(corner.position - origin->position) > LengthSquared(first->position - origin->position))
                first = &corner;
        }
        const Vector2 along = first->position - origin->position;
        for (const Corner& corner : others) {
            if (const float area = Cross(along, corner.position - origin->position);
                std::abs(area) > std::abs(determinant)) {
                second = &corner;
                determinant = area;
            }
        }
        perDeterminant = 1 / determinant;
        return std::abs(determinant) > sameCornerTolerance;
    }

    Corner At(Vector2 point, std::uint8_t edge) const
    {
        const Vector2 along = first->position - origin->position;
        const Vector2 across = second->position - origin->position;
        const Vector2 offset = point - origin->position;
        // The point is the origin plus `a` times `along` plus `b` times `across`. With `along` (4,
        // 0), `across` (0, 2) and an offset of (5, 1), the determinant is 8, `a` is 10 / 8 = 1.25
        // and `b` is 4 / 8 = 0.5. Shares outside 0 to 1 carry the values on past the corners.
        const float a = Cross(offset, across) * perDeterminant;
        const float b = Cross(along, offset) * perDeterminant;
        return {point, origin->uv + a * (first->uv - origin->uv) + b * (second->uv - origin->uv),
                origin->color + a * (first->color - origin->color) + b * (second->color - origin->color), edge};
    }

private:
    const Corner* origin = nullptr;
    const Corner* first = nullptr;
    const Corner* second = nullptr;
    float determinant = 0;
    float perDeterminant = 0;
};

/// Where a corner goes when the edges before and after it move by `before` and `after`, sliding along an edge
/// that stays.
Vector2 MovedCorner(Vector2 corner, Vector2 wayIn, Vector2 wayOut, Vector2 before, Vector2 after)
{
    const float turn = Cross(wayIn, wayOut);
    // Compares the squared sine of the angle, which spares the roots. Edges that nearly run on
    // have no usable crossing, so a shared move counts once and differing moves add up.
    if (turn * turn <= parallelTolerance * parallelTolerance * LengthSquared(wayIn) * LengthSquared(wayOut))
        return corner + (before == after ? after : before + after);
    // Slides along the moved first edge until it meets the moved second one. With ways (10, 0) and
    // (0, 10) and moves (0, -0.5) and (0.5, 0), the turn is 100 and the cross product 5, so the
    // corner ends up 0.5 lower and 0.5 further right.
    return corner + before + wayIn * (Cross(after - before, wayOut) / turn);
}

/// A cut along one of a polygon's own edges can leave corners on top of one another; each keeps the edge after it.
void DropRepeatedCorners(Polygon& polygon)
{
    constexpr float tolerance = sameCornerTolerance * sameCornerTolerance;
    size_t kept = 0;
    for (const Corner& corner : polygon) {
        // The edge between the two has no length, so the kept corner takes over the edge that
        // leaves the dropped one.
        if (kept > 0 && LengthSquared(corner.position - polygon.corners[kept - 1].position) <= tolerance)
            polygon.corners[kept - 1].edge = corner.edge;
        else
            polygon.corners[kept++] = corner;
    }
    while (kept > 1 && LengthSquared(polygon.corners[kept - 1].position - polygon.corners[0].position) <= tolerance)
        --kept;
    polygon.count = kept;
}

} // namespace

void SoftEdges::Outline::Place(const Rect& rect, const Placement& where, Vector2 moved)
{
    const auto isSame = [](Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; };
    if (rect == local && isSame(moved, nudge) && isSame(where.right, placement.right) &&
        isSame(where.up, placement.up) && isSame(where.origin, placement.origin))
        return;
    local = rect;
    placement = where;
    nudge = moved;
    // Two sides run along each axis and face along the other.
    const auto inward = [&](Vector2 along, Vector2 facing) {
        // Turned a quarter left, an axis may face either way, depending on which axis it is and on
        // mirroring, so the sign is checked.
        const Vector2 normal = glm::normalize(Vector2(-along.y, along.x));
        return glm::dot(normal, facing) < 0 ? -normal : normal;
    };
    const Vector2 acrossUp = inward(where.right, where.up);
    const Vector2 acrossRight = inward(where.up, where.right);
    const Vector2 origin = where.origin + moved;
    const auto side = [&](Vector2 normal, Vector2 facing, float at) {
        // The line runs through `origin + at * facing`. With an origin of (10, 20), `up` (0, 2)
        // and a bottom of 5, the normal is (0, 1) and the offset 20 + 5 * 2 = 30.
        return HalfPlane{normal, glm::dot(normal, origin) + at * glm::dot(normal, facing)};
    };
    const auto flipped = [](HalfPlane plane) { return HalfPlane{-plane.normal, -plane.offset}; };
    sides[EdgeLine::Bottom] = side(acrossUp, where.up, rect.min.y);
    sides[EdgeLine::Top] = flipped(side(acrossUp, where.up, rect.max.y));
    sides[EdgeLine::Left] = side(acrossRight, where.right, rect.min.x);
    sides[EdgeLine::Right] = flipped(side(acrossRight, where.right, rect.max.x));
}

bool SoftEdges::Add(const HalfPlane& unit)
{
    const auto isSame = [&](const Line& line) {
        // The cosine of a small angle falls short of 1 by half its square, hence the squared
        // tolerance. Lines that face opposite ways do not match.
        return glm::dot(line.plane.normal, unit.normal) > 1 - parallelTolerance * parallelTolerance &&
               std::abs(line.plane.offset - unit.offset) < sameLineTolerance;
    };
    if (!unit.IsSlanted() || std::any_of(lines.begin(), lines.begin() + count, isSame))
        return false;
    // Across the line, a pixel's square spans the sum of the normal's parts: for (0.6, 0.8) that
    // is 1.4, so half is 0.7.
    const float halfPixel = (std::abs(unit.normal.x) + std::abs(unit.normal.y)) / 2;
    lines[count++] = {unit, halfPixel, 1 / (2 * halfPixel)};
    return true;
}

void SoftEdges::ChooseLines(const Polygon& polygon, const Outline& outline, std::span<const HalfPlane> cuts,
                            std::array<std::uint8_t, Polygon::capacity>& places)
{
    // How far the polygon's outline runs along each line that its edges name.
    struct Run {
        std::uint8_t line;
        float length;
    };
    std::array<Run, Polygon::capacity> runs;
    size_t runCount = 0;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Corner& from = polygon.corners[i];
        if (from.edge == EdgeLine::none)
            continue;
        const Vector2 way = polygon.corners[(i + 1) % polygon.count].position - from.position;
        const auto run =
            std::find_if(runs.begin(), runs.begin() + runCount, [&](const Run& r) { return r.line == from.edge; });
        if (run == runs.begin() + runCount)
            runs[runCount++] = {from.edge, 0};
        run->length += std::abs(way.x) + std::abs(way.y);
    }
    std::sort(runs.begin(), runs.begin() + runCount, [](const Run& a, const Run& b) { return a.length > b.length; });

    // Left unset, since the loop below fills the place of each line that the last loop looks up.
    std::array<std::uint8_t, 0x100> placeOfLine;
    for (const Run& run : std::span(runs.data(), runCount)) {
        placeOfLine[run.line] = EdgeLine::none;
        // Goes on rather than stopping, so that the lines left over are still marked as hard.
        if (count == capacity)
            continue;
        const size_t cut = run.line - EdgeLine::firstCut;
        HalfPlane unit;
        if (run.line < EdgeLine::firstCut) {
            unit = outline.Side(run.line);
        } else if (cut < cuts.size()) {
            // Cuts need not have unit normals. Dividing both parts keeps the line where it is:
            // normal (3, 4) with offset 10 becomes (0.6, 0.8) with 2.
            const float length = glm::length(cuts[cut].normal);
            unit = {cuts[cut].normal / length, cuts[cut].offset / length};
        } else {
            continue;
        }
        if (Add(unit))
            placeOfLine[run.line] = static_cast<std::uint8_t>(count - 1);
    }
    for (size_t i = 0; i < polygon.count; ++i) {
        const std::uint8_t edge = polygon.corners[i].edge;
        places[i] = edge == EdgeLine::none ? EdgeLine::none : placeOfLine[edge];
    }
}

bool SoftEdges::Widen(Polygon& polygon, const Outline& outline, std::span<const HalfPlane> cuts)
{
    DropRepeatedCorners(polygon);
    if (polygon.count < 3)
        return false;
    std::array<std::uint8_t, Polygon::capacity> places;
    ChooseLines(polygon, outline, cuts, places);
    AffineMap map;
    if (count == 0 || !map.Fit(polygon)) {
        // Leaves no lines, so `Outside` gives only zeros.
        count = 0;
        return false;
    }
    // How far each edge moves out: half a pixel past a soft one, so that the pixels it half covers are drawn.
    std::array<Vector2, Polygon::capacity> moves;
    for (size_t i = 0; i < polygon.count; ++i) {
        const Line* line = places[i] == EdgeLine::none ? nullptr : &lines[places[i]];
        moves[i] = line ? -line->plane.normal * line->halfPixel : Vector2(0);
    }
    // Kept apart until all are done, because the map points at the old corners and each corner
    // needs its neighbours' old positions.
    std::array<Corner, Polygon::capacity> widened;
    for (size_t i = 0; i < polygon.count; ++i) {
        const size_t before = i == 0 ? polygon.count - 1 : i - 1;
        const Corner& corner = polygon.corners[i];
        const Vector2 wayIn = corner.position - polygon.corners[before].position;
        const Vector2 wayOut = polygon.corners[(i + 1) % polygon.count].position - corner.position;
        widened[i] = moves[before] == Vector2(0) && moves[i] == Vector2(0)
                         ? corner
                         : map.At(MovedCorner(corner.position, wayIn, wayOut, moves[before], moves[i]), corner.edge);
    }
    std::copy_n(widened.begin(), polygon.count, polygon.corners.begin());
    return true;
}

std::array<float, SoftEdges::capacity> SoftEdges::Outside(Vector2 point) const
{
    std::array<float, capacity> outside{};
    for (size_t i = 0; i < count; ++i)
        outside[i] = 0.5f - lines[i].plane.Depth(point) * lines[i].perPixel;
    return outside;
}

} // namespace Platform
