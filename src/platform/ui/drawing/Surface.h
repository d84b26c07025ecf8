#pragma once

#include "platform/ui/drawing/Geometry.h"

#include <array>
#include <span>
#include <vector>

namespace Platform {

/// What an object inherits from its canvas and from the groups, masks and buttons above it.
struct Surface {
    /// Keeps only the inside of a convex outline of local points, listed anticlockwise.
    void ClipTo(std::span<const Vector2> outline);
    std::span<const HalfPlane> Clips() const { return {clipStack->data(), clipCount}; }
    /// Fades what is drawn to nothing towards the edge from `from` to `to`, local points with the inside on the left,
    /// over `length` local units inside it.
    void FadeTowards(Vector2 from, Vector2 to, float length);
    /// Each fades what it is drawn with to the share of opacity that its depth at a screen point gives, from 0 at the
    /// edge to 1 where the fade ends, and leaves it whole beyond.
    std::span<const HalfPlane> Fades() const { return {fades.data(), fadeCount}; }
    /// Whether the masks leave this screen point showing.
    bool Shows(Vector2 screenPoint) const;
    /// False when nothing of a local rectangle can be seen.
    bool MayShow(const Rect& local) const { return !placement.Bounds(local).Intersection(visibleBounds).IsEmpty(); }

    Placement placement;
    /// The object's rectangle, in its own space.
    Rect rect;
    /// Screen pixels for each unit of the canvas.
    float canvasScale = 1;
    /// Multiplies every colour.
    Color tint;
    /// How far every colour fades to the grey of its brightness, from 0 to 1.
    float grey = 0;
    /// Moves what is drawn, in screen pixels, without moving where it is touched.
    Vector2 nudge{0};
    bool takesTouches = true;
    bool isInteractable = true;
    /// No pixel outside this screen rectangle shows.
    Rect visibleBounds;
    /// Shared by a whole walk of the tree; the first `clipCount` entries are this object's.
    std::vector<HalfPlane>* clipStack = nullptr;
    size_t clipCount = 0;
    /// Enough for a list with soft edges inside another.
    std::array<HalfPlane, 4> fades{};
    size_t fadeCount = 0;
};

} // namespace Platform
