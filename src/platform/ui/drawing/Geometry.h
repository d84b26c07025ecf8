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

/// What an edge of a polygon lies along: a side of its outline, a cut, or nothing whose edge shows.
struct EdgeLine {
    enum Side : std::uint8_t { Bottom, Right, Top, Left };
    static constexpr std::uint8_t none = 0xFF;
    static constexpr std::uint8_t firstCut = 4;

    /// The line of the `index`th cut, or none when there are too many to tell apart.
    static std::uint8_t Cut(size_t index) { return index < none - firstCut ? firstCut + index : none; }
};

/// A corner of something drawn. Its colour has straight alpha.
struct Corner {
    Vector2 position;
    Vector2 uv;
    Vector4 color;
    /// What the edge from this corner to the next lies along, as `EdgeLine` tells it. Left unset by default, so that
    /// a polygon's spare corners cost nothing to make.
    std::uint8_t edge;
};

/// A convex outline, small enough to live on the stack.
struct Polygon {
    static constexpr size_t capacity = 48;

    /// A rectangle that shows the texture area `uv`, shaded from the colour `bottom` to `top`.
    Polygon(const Rect& rect, const Rect& uv, Color bottom, Color top);

    /// Makes the polygon one piece of the local rectangle `whole`, so that only those of its edges that lie along
    /// the sides of `whole` are outer edges. An empty one leaves it none, for a picture that fades out by itself.
    void SetOutline(const Rect& whole);
    /// Cuts off what lies outside. The edge that the cut leaves lies along `line`.
    void Clip(const HalfPlane& keep, std::uint8_t line = EdgeLine::none);

    Corner* begin() { return corners.data(); }
    Corner* end() { return corners.data() + count; }

    std::array<Corner, capacity> corners;
    size_t count = 0;
    /// The local rectangle whose sides are the outer edges, which are smoothed where they slant.
    Rect outline;
};

} // namespace Platform
