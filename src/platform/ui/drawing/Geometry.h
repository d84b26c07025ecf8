#pragma once

#include "platform/base/Math.h"

#include <array>

namespace Platform {

/// Takes the points of a rectangle's plane to the screen.
struct Placement {
    /// The plane as it looks from straight ahead.
    static Placement From(const Matrix4& matrix) { return {matrix[0], matrix[1], matrix[3]}; }

    Vector2 ToScreen(Vector2 point) const { return origin + right * point.x + up * point.y; }
    /// Not a number when the plane has been scaled to nothing.
    Vector2 ToLocal(Vector2 screenPoint) const;
    /// The upright screen rectangle around a local one.
    Rect Bounds(const Rect& rect) const;
    /// Whether it only moves and magnifies by `scale`, so that pixels can be matched one to one.
    bool IsUprightAt(float scale) const;
    /// Whether its axes lean off the screen's rows and columns, so that its straight edges would step.
    bool IsSlanted() const;

    Vector2 right{1, 0};
    Vector2 up{0, 1};
    Vector2 origin{0};
};

/// The side of a line on which things are kept.
struct HalfPlane {
    /// Everything to the left of the way from `from` to `to`.
    static HalfPlane LeftOf(Vector2 from, Vector2 to);

    /// Positive inside, negative outside.
    float Depth(Vector2 point) const { return normal.x * point.x + normal.y * point.y - offset; }
    /// Whether the line leans off the screen's rows and columns, so that an edge along it would step.
    bool IsSlanted() const;

    Vector2 normal;
    float offset;
};

/// A corner of something drawn. Its colour has straight alpha.
struct Corner {
    Vector2 position;
    Vector2 uv;
    Vector4 color;
};

/// A convex outline, small enough to live on the stack.
struct Polygon {
    static constexpr size_t capacity = 48;

    /// A rectangle that shows the texture area `uv`, shaded from the colour `bottom` to `top`.
    Polygon(const Rect& rect, const Rect& uv, Color bottom, Color top);

    /// Cuts off what lies outside; false when nothing does.
    bool Clip(const HalfPlane& keep);

    Corner* begin() { return corners.data(); }
    Corner* end() { return corners.data() + count; }

    std::array<Corner, capacity> corners;
    size_t count = 0;
    /// The local rectangle whose sides are the outer edges, which are smoothed where they slant: the polygon's own,
    /// a whole picture's where the polygon is one piece of it, or none where the picture fades out by itself.
    Rect outline;
};

} // namespace Platform
