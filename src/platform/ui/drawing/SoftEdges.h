#pragma once

#include "platform/ui/drawing/Geometry.h"

namespace Platform {

/// The slanting edges of a polygon on the screen, faded over the width of a pixel so that they do not step.
/// A polygon is widened half a pixel past each, and every pixel keeps the share of it that lies inside.
/// Edges that run along the screen's rows or columns stay hard, so that upright pictures keep their pixels.
class SoftEdges {
public:
    static constexpr size_t capacity = 4;

    /// Takes the sides of a rectangle of screen points, listed in turn, as edges that the polygon may have.
    void AddOutline(const std::array<Vector2, 4>& corners);
    /// Takes a line that the polygon may have been cut along; its inside is where `Depth` is positive.
    void AddCut(const HalfPlane& cut);
    /// Keeps the slanting lines along which the polygon has an edge, the longest first, and pushes those edges out.
    /// False when it has none.
    bool Widen(Polygon& polygon);
    /// How far a screen point lies outside each kept edge, in widths of the pixel across it, where 0 leaves the
    /// pixel whole and 1 clears it.
    std::array<float, capacity> Outside(Vector2 point) const;

private:
    struct Line {
        /// Its normal has unit length, so depths are in pixels.
        HalfPlane plane;
        /// Half the width of a pixel measured across the line.
        float halfPixel;
        float edgeLength;
    };

    /// A rounded mask may cut a polygon along many short lines; those beyond this are left hard.
    static constexpr size_t candidateCapacity = 12;

    void Add(const HalfPlane& plane);
    /// The kept line that the polygon's edge from `from` to `to` lies along, if any.
    Line* LineUnder(Vector2 from, Vector2 to);

    std::array<Line, candidateCapacity> lines;
    size_t count = 0;
};

} // namespace Platform
