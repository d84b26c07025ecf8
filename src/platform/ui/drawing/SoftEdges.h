#pragma once

#include "platform/ui/drawing/Geometry.h"

#include <span>

namespace Platform {

/// The slanting edges of a polygon on the screen, faded over the width of a pixel so that they do not step.
/// A polygon is widened half a pixel past each, and every pixel keeps the share of it that lies inside.
/// Edges that run along the screen's rows or columns stay hard, so that upright pictures keep their pixels.
class SoftEdges {
public:
    static constexpr size_t capacity = 4;

    /// The sides of a local rectangle on the screen, worked out once for all the pieces of a picture.
    class Outline {
    public:
        /// Puts the rectangle where `placement` puts it and `nudge` moves it, unless it is there already.
        void Place(const Rect& local, const Placement& placement, Vector2 nudge);
        /// Keeps what lies inside, with a normal of unit length.
        const HalfPlane& Side(std::uint8_t side) const { return sides[side]; }

    private:
        Rect local;
        Placement placement{{0, 0}, {0, 0}, Vector2(0)};
        Vector2 nudge{0};
        std::array<HalfPlane, 4> sides;
    };

    /// Finds the longest slanting lines that the edges of a polygon, put on the screen and cut, lie along, and pushes
    /// those edges out. `outline` holds the sides of its outline, `cuts` the lines that `EdgeLine::Cut` names.
    /// False when it has none.
    bool Widen(Polygon& polygon, const Outline& outline, std::span<const HalfPlane> cuts);
    /// How far a screen point lies outside each soft edge, in widths of the pixel across it, where 0 leaves the
    /// pixel whole and 1 clears it.
    std::array<float, capacity> Outside(Vector2 point) const;

private:
    struct Line {
        /// Its normal has unit length, so depths are in pixels.
        HalfPlane plane;
        /// Half the width of a pixel measured across the line, and one over the whole width.
        float halfPixel;
        float perPixel;
    };

    /// Takes the lines that the polygon's longest edges lie along, and gives each edge the place of its line among
    /// them, or `EdgeLine::none`.
    void ChooseLines(const Polygon& polygon, const Outline& outline, std::span<const HalfPlane> cuts,
                     std::array<std::uint8_t, Polygon::capacity>& places);
    /// Adds a line, whose normal has unit length, unless it is one already taken or runs along a row or column.
    bool Add(const HalfPlane& unitPlane);

    std::array<Line, capacity> lines;
    size_t count = 0;
};

} // namespace Platform
