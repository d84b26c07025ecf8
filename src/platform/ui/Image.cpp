/*
 * Draws a sprite whole or, when it has a border and need not keep its aspect, as nine cells. Both
 * ways turn each piece into a polygon with its part of the texture and its gradient colours, which
 * `PaintFilled` cuts to the filled amount and paints. `PaintedIn` works out the same pieces
 * without painting, and `Covers` tells whether the image hides a whole screen. The geometry
 * helpers need a sprite, so these entry points check for one first.
 */
#include "platform/ui/Image.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Material.h"
#include "platform/ui/drawing/Painter.h"

namespace Platform {
namespace {

/// The part of `whole` that `shares` names.
Rect PartOf(const Rect& whole, const Rect& shares)
{
    return {whole.min + whole.Size() * shares.min, whole.min + whole.Size() * shares.max};
}

/// The part of a bar that is filled.
HalfPlane FilledSide(const Rect& rect, FillDirection direction, float amount)
{
    // Indexed by the direction's value, so the order must match the enum's. `PaintFilled` never
    // sends a turning direction here.
    constexpr Vector2 ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const Vector2 way = ways[ToInt(direction)];
    // An amount of 0.25 on a width of 200 puts the edge 50 from the side where the fill starts.
    const Vector2 edge = rect.Center() + way * rect.Size() * (amount - 0.5f);
    return {-way, glm::dot(-way, edge)};
}

/// The half turn that lies behind a hand which has turned from the top by `turns`.
HalfPlane BehindHand(const Rect& rect, FillDirection direction, float turns)
{
    const float angle = glm::two_pi<float>() * turns;
    // After a quarter turn clockwise the hand points right and the normal up, which keeps the
    // upper half.
    const Vector2 normal(direction == FillDirection::Clockwise ? -std::cos(angle) : std::cos(angle), std::sin(angle));
    return {normal, glm::dot(normal, rect.Center())};
}

/// The cell in column `x` and row `y` of a grid that `at` cuts.
Rect CellOf(const Vector2* at, int x, int y)
{
    return {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
}

} // namespace

void Image::Describe(Fields<Image>& fields)
{
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("keepAspect", &Image::keepAspect);
    fields.Add("fillAmount", &Image::fillAmount);
    fields.Add("fillDirection", &Image::fillDirection);
    fields.Add("borderScale", &Image::borderScale);
    fields.Add("additive", &Image::additive);
    fields.Add("material", &Image::material);
}

void Image::SetNativeSize()
{
    if (sprite)
        Object().SetSize(sprite->Size());
}

void Image::OnCreate()
{
    // A zero size without stretching anchors means that no size was given.
    if (Object().SizeDelta() == Vector2(0) && Object().Anchors().Size() == Vector2(0))
        SetNativeSize();
}

void Image::Draw(Painter& painter, const Surface& surface)
{
    if (!sprite || color.a <= 0 || fillAmount <= 0 || surface.rect.IsEmpty() || !surface.MayShow(surface.rect))
        return;
    if (sprite->HasBorder() && keepAspect == KeepAspect::No)
        DrawSliced(painter, surface);
    else
        DrawWhole(painter, surface);
}

bool Image::Covers(const Surface& surface, const Rect& screen) const
{
    // The surface's tint is included, so an opaque image in a half faded group does not count as
    // solid.
    const ColorGradient shade = Shaded(color * surface.tint);
    const bool isSolid = sprite && !additive && !material && fillAmount >= 1 && shade.top.a >= 1 && shade.bottom.a >= 1;
    const Placement& placement = surface.placement;
    if (!isSolid || surface.clipCount > 0 || placement.right.y != 0 || placement.up.x != 0)
        return false;
    const Rect bounds = placement.Bounds(SpriteRect(surface.rect).Intersection(surface.rect));
    // Half a pixel is allowed at each edge: bounds from 0.3 to 749.8 still cover a width of 750.
    return Rect{bounds.min - 0.5f, bounds.max + 0.5f}.Intersection(screen) == screen && sprite->IsOpaque();
}

Rect Image::SpriteRect(const Rect& rect) const
{
    if (keepAspect == KeepAspect::No)
        return rect;
    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4. Inside, it becomes 200 by
    // 100; otherwise 400 by 200, and `InkedPart` cuts off what spills over.
    const Vector2 ratio = rect.Size() / sprite->Size();
    const float scale = keepAspect == KeepAspect::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vector2 size = sprite->Size() * scale;
    return {-Object().Pivot() * size, (1.0f - Object().Pivot()) * size};
}

void Image::DrawWhole(Painter& painter, const Surface& surface) const
{
    const Rect whole = SpriteRect(surface.rect);
    const Rect shown = InkedPart(surface.rect);
    if (shown.IsEmpty())
        return;
    const Vector2 stretch = whole.Size() / sprite->Size();
    const TextureArea area = sprite->Area(painter, std::max(stretch.x, stretch.y) * surface.canvasScale);
    const Rect shares{(shown.min - whole.min) / whole.Size(), (shown.max - whole.min) / whole.Size()};
    Polygon polygon = PolygonOf(shown, PartOf(area.uv, shares), whole);
    PaintFilled(polygon, painter, surface, {area.texture, additive, false, material.get()});
}

Rect Image::InkedPart(const Rect& rect) const
{
    // Clear pixels cost as much to draw as any other, so only the inked part is drawn.
    return PartOf(SpriteRect(rect), sprite->Ink()).Intersection(rect);
}

float Image::SliceScale(const Rect& rect) const
{
    // Both borders of each axis together. If they are 40 by 40 and the rectangle is 100 by 30, a
    // `borderScale` of 1 is lowered to 30 / 40 = 0.75.
    const Vector2 borders = sprite->Size() * (1.0f - sprite->Middle().Size());
    // Caps without a top or bottom border keep their shape at any height, and borders never overlap.
    const float scale =
        borders.y == 0 ? rect.Height() / sprite->Size().y : std::min(borderScale, rect.Height() / borders.y);
    return borders.x == 0 ? scale : std::min(scale, rect.Width() / borders.x);
}

std::array<Vector2, 4> Image::SliceCuts(const Rect& rect, float scale) const
{
    const Rect& middle = sprite->Middle();
    const Vector2 native = sprite->Size() * scale;
    // The x values cut the columns and the y values the rows. A 60 by 60 sprite with borders of
    // 20, at scale 0.75 in 100 by 30, gives 0, 15, 85, 100 and 0, 15, 15, 30, so its middle row is
    // empty.
    return {rect.min, rect.min + native * middle.min, rect.max - native * (1.0f - middle.max), rect.max};
}

bool Image::PaintsCell(const Rect& cell, int x, int y) const
{
    return !cell.IsEmpty() && !(x == 1 && y == 1 && sprite->IsHollow());
}

void Image::DrawSliced(Painter& painter, const Surface& surface) const
{
    const Rect& rect = surface.rect;
    const Rect& middle = sprite->Middle();
    const float scale = SliceScale(rect);
    const std::array<Vector2, 4> cuts = SliceCuts(rect, scale);
    // These run parallel to `cuts`, so the same indices name a cell's place and its part of the
    // sprite.
    const Vector2 shares[] = {Vector2(0), middle.min, middle.max, Vector2(1)};
    const TextureArea area = sprite->Area(painter, scale * surface.canvasScale);
    const Brush brush{area.texture, additive, surface.placement.IsUprightAt(surface.canvasScale), material.get()};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell = CellOf(cuts.data(), x, y);
            if (!PaintsCell(cell, x, y))
                continue;
            Polygon polygon = PolygonOf(cell, PartOf(area.uv, CellOf(shares, x, y)), rect);
            // Only the frame's outer edges are softened; its cells meet with no seam.
            polygon.SetOutline(rect);
            PaintFilled(polygon, painter, surface, brush);
        }
    }
}

Image::Painted Image::PaintedIn(const Rect& rect) const
{
    Painted painted;
    if (!sprite || rect.IsEmpty())
        return painted;
    // This is the reverse of the test in `Draw`; the two must stay in step, or the pieces would
    // differ from those painted. Fill and colour are not considered.
    if (!sprite->HasBorder() || keepAspect != KeepAspect::No) {
        const Rect whole = SpriteRect(rect);
        if (const Rect shown = InkedPart(rect); !shown.IsEmpty())
            painted.pieces[painted.count++] = {
                shown, {(shown.min - whole.min) / whole.Size(), (shown.max - whole.min) / whole.Size()}};
        return painted;
    }
    const std::array<Vector2, 4> cuts = SliceCuts(rect, SliceScale(rect));
    const Vector2 shares[] = {Vector2(0), sprite->Middle().min, sprite->Middle().max, Vector2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (const Rect cell = CellOf(cuts.data(), x, y); PaintsCell(cell, x, y))
                painted.pieces[painted.count++] = {cell, CellOf(shares, x, y)};
        }
    }
    return painted;
}

Polygon Image::PolygonOf(const Rect& piece, const Rect& uv, const Rect& whole) const
{
    const ColorGradient shade = Shaded(color);
    // The height within the whole sets the colour, so one gradient runs through all the cells
    // instead of starting anew in each.
    const auto colorAt = [&](float y) {
        return Lerp(shade.bottom, shade.top, InverseLerp(whole.min.y, whole.max.y, y));
    };
    return {piece, uv, colorAt(piece.min.y), colorAt(piece.max.y)};
}

// Cuts `polygon` in place, so each call needs a fresh one. The cuts are measured on the surface's
// rectangle, not on the piece, so that all cells share one edge or hand.
void Image::PaintFilled(Polygon& polygon, Painter& painter, const Surface& surface, const Brush& brush) const
{
    const bool turns = fillDirection == FillDirection::Clockwise || fillDirection == FillDirection::Anticlockwise;
    if (fillAmount < 1 && turns) {
        // More than half a turn is not convex, so the first half is painted on its own.
        if (fillAmount > 0.5f) {
            // At 0.75 clockwise this paints the right half, and the two cuts below leave the lower
            // left quarter.
            Polygon firstHalf = polygon;
            firstHalf.Clip(BehindHand(surface.rect, fillDirection, 0.5f));
            painter.Paint(firstHalf, surface, brush);
        }
        polygon.Clip(BehindHand(surface.rect, fillDirection, fillAmount > 0.5f ? 0 : 0.5f));
        polygon.Clip(BehindHand(surface.rect, fillDirection, fillAmount));
    } else if (fillAmount < 1) {
        polygon.Clip(FilledSide(surface.rect, fillDirection, fillAmount));
    }
    painter.Paint(polygon, surface, brush);
}

} // namespace Platform
