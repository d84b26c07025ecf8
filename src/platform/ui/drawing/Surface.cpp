/*
 * Narrows what a surface lets through, by cutting at half-planes and by fading, and tests points
 * against the cuts. `ClipTo` and `FadeTowards` turn local points into screen lines with the
 * placement and nudge as they stand, so both must be set first.
 */
#include "platform/ui/drawing/Surface.h"

namespace Platform {

void Surface::ClipTo(std::span<const Vector2> outline)
{
    const bool isMirrored = placement.right.x * placement.up.y < placement.right.y * placement.up.x;
    // Drops what others left on the shared stack past this surface's own entries, so that `Clips`
    // stays one unbroken run.
    clipStack->resize(clipCount);
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = placement.ToScreen(outline[i]) + nudge;
        const Vector2 to = placement.ToScreen(outline[(i + 1) % outline.size()]) + nudge;
        clipStack->push_back(isMirrored ? HalfPlane::LeftOf(to, from) : HalfPlane::LeftOf(from, to));
    }
    clipCount = clipStack->size();
    visibleBounds = visibleBounds.Intersection(placement.Bounds(rect));
}

void Surface::FadeTowards(Vector2 from, Vector2 to, float length)
{
    if (length <= 0 || fadeCount == fades.size() || from == to)
        return;
    HalfPlane ramp = HalfPlane::LeftOf(placement.ToScreen(from) + nudge, placement.ToScreen(to) + nudge);
    const Vector2 along = glm::normalize(to - from);
    // Dividing by the depth of the fade's inner end also turns the ramp round where the plane is mirrored.
    const float inner = ramp.Depth(placement.ToScreen(from + Vector2(-along.y, along.x) * length) + nudge);
    if (inner == 0 || !std::isfinite(inner))
        return;
    // If the inner end lies 20 pixels deep, a point 5 pixels in now has a depth of 0.25.
    fades[fadeCount++] = {ramp.normal / inner, ramp.offset / inner};
}

bool Surface::Shows(Vector2 screenPoint) const
{
    return visibleBounds.Contains(screenPoint) &&
           std::ranges::all_of(Clips(), [&](const HalfPlane& keep) { return keep.Depth(screenPoint) >= 0; });
}

} // namespace Platform
