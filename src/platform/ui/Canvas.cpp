/*
 * Fits the outermost canvases to the screen and limits how widgets are shown and touched. A canvas
 * scales its object so that one UI unit covers `ScaleFactor` pixels, then registers with the
 * `UiSystem`. Groups and masks act through `Enclose`, which changes the surface for what they
 * hold.
 */
#include "platform/ui/Canvas.h"

#include "platform/data/Fields.h"
#include "platform/system/Screen.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/drawing/Surface.h"

namespace Platform {

void Canvas::Describe(Fields<Canvas>& fields)
{
    fields.Add("order", &Canvas::order);
    fields.Add("match", &Canvas::match);
}

float Canvas::ScaleFactor() const
{
    const Vector2 ratio = Vector2(Screen::Current().size) / Vector2(Screen::referenceSize);
    // With ratios 2 and 3, a match of 0 gives 2, 1 gives 3 and 0.5 about 2.45; with no match the
    // smaller one, 2, is used.
    return match ? ratio.x * std::pow(ratio.y / ratio.x, *match) : std::min(ratio.x, ratio.y);
}

void Canvas::FitToScreen()
{
    const Vector2 screen = Screen::Current().size;
    const float scale = ScaleFactor();
    // Size times scale gives the screen's pixels again, unless the width is capped; the pivot then
    // decides where the spare width goes.
    Object().SetSizeDelta({std::min(screen.x / scale, UiSystem::Current().widestCanvas), screen.y / scale});
    Object().SetLocalScale(Vector3(scale));
    Object().SetLocalPosition({screen * Object().Pivot(), 0});
}

// This early, so that the creation hooks below it already see their true sizes.
void Canvas::OnAttach()
{
    if (Object().Parent()->GetComponentInParent<Canvas>())
        return;
    FitToScreen();
    UiSystem::Current().Add(*this);
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields)
{
    fields.Add("alpha", &CanvasGroup::alpha);
    fields.Add("takesTouches", &CanvasGroup::takesTouches);
    fields.Add("interactable", &CanvasGroup::interactable);
}

void CanvasGroup::Enclose(Surface& surface) const
{
    // Nested groups multiply, so 0.5 inside 0.5 gives 0.25, and a flag that is off stays off
    // further down.
    surface.tint.a *= Clamp01(alpha);
    surface.takesTouches &= takesTouches;
    surface.isInteractable &= interactable;
}

void Mask::Describe(Fields<Mask>& fields)
{
    fields.Add("radius", &Mask::radius);
}

void Mask::Enclose(Surface& surface) const
{
    Clip(surface);
    const Rect& rect = surface.rect;
    // Each fade gets at most half the height, so that the two never overlap.
    const float most = rect.Height() / 2;
    surface.FadeTowards({rect.max.x, rect.max.y}, {rect.min.x, rect.max.y}, std::min(topFade, most));
    surface.FadeTowards({rect.min.x, rect.min.y}, {rect.max.x, rect.min.y}, std::min(bottomFade, most));
}

void Mask::Clip(Surface& surface) const
{
    constexpr int pointsPerCorner = 7;
    const Rect& rect = surface.rect;
    // A radius of 30 on a 100 by 40 mask is cut to 20, half the shorter side.
    const float rounding = std::clamp(radius, 0.0f, std::max(0.0f, std::min(rect.Width(), rect.Height()) / 2));
    const Rect inner{rect.min + rounding, rect.max - rounding};
    // Counterclockwise from the top right, in step with the angles below. Without rounding these
    // are the rectangle's own corners.
    const Vector2 centers[] = {inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
    if (rounding == 0)
        return surface.ClipTo(centers);

    // The points lie half a step inside each quarter turn, so that no two of them meet when the mask is a circle.
    std::array<Vector2, 4 * pointsPerCorner> outline;
    for (size_t i = 0; i < outline.size(); ++i) {
        const float angle = glm::two_pi<float>() * (i + 0.5f) / outline.size();
        outline[i] = centers[i / pointsPerCorner] + rounding * Vector2(std::cos(angle), std::sin(angle));
    }
    surface.ClipTo(outline);
}

} // namespace Platform
