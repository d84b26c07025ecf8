/*
 * Sizes and places the children of rows, columns and grids. A line layout first shares its free
 * length among the flexing children in PrepareLayout. The FinishLayout passes then measure the
 * content, let PlaceContent fit the object around it, and set each child's position through Place.
 * Each pass gathers the children afresh with Items. Here y grows upwards, so whatever runs down
 * the screen starts from max.y.
 */
#include "platform/ui/Layouts.h"

#include "platform/data/Fields.h"
#include "platform/scene/Anchoring.h"

namespace Platform {

void LayoutItem::Describe(Fields<LayoutItem>& fields)
{
    fields.Add("ignore", &LayoutItem::ignore);
    fields.Add("flex", &LayoutItem::flex);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields)
{
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("spacing", &LayoutGroup::spacing);
    fields.Shorthand<Anchoring>("align", [](LayoutGroup& group, Anchoring at) { group.align = at.anchors.Center(); });
    fields.Add("fit", &LayoutGroup::fit);
    fields.Add("reverse", &LayoutGroup::reverse);
}

const std::vector<LayoutGroup::Item>& LayoutGroup::Items()
{
    // The same vector is refilled at each call, so a caller must not call this again while it
    // loops over the result.
    items.clear();
    for (GameObject& child : Object().Children()) {
        const LayoutItem* item = child.GetComponent<LayoutItem>();
        if (child.IsActive() && !(item && item->ignore))
            items.push_back({&child, item ? item->flex : 0});
    }
    if (reverse)
        std::ranges::reverse(items);
    return items;
}

Rect LayoutGroup::Room() const
{
    const Rect rect = Object().GetRect();
    return {rect.min + Vector2(padding.x, padding.w), rect.max - Vector2(padding.z, padding.y)};
}

Rect LayoutGroup::PlaceContent(Vector2 size) const
{
    // The fit comes first, because Room reads the rectangle that it may have changed. Content that
    // is larger than the room makes the difference negative and sticks out by `align`: with 0.5,
    // 20 units too many become 10 on each side.
    FitTo(size + Vector2(padding.x + padding.z, padding.y + padding.w), fit);
    const Vector2 corner = Room().min + (Room().Size() - size) * align;
    return {corner, corner + size};
}

void LayoutGroup::Place(GameObject& child, const Rect& cell, Vector2 share)
{
    const Vector2 corner = cell.min + (cell.Size() - child.Size()) * share;
    // The position is that of the child's pivot, not of its corner.
    child.SetLocalPosition({corner + child.Size() * child.Pivot(), 0});
}

void LineLayout::Describe(Fields<LineLayout>& fields)
{
    fields.Inherit<LayoutGroup>();
    fields.Add("stretch", &LineLayout::stretch);
}

void LineLayout::PrepareLayout()
{
    const Vector2 room = Room().Size();
    const auto& children = Items();
    // One spacing is added up front because the loop takes one away for each child, though there
    // is one gap fewer. In a room of 300 with spacing 10, a fixed child of 100 and flexes of 1 and
    // 3 leave 310 - 110 - 10 - 10 = 180, shared as 45 and 135.
    float spare = room[axis] + spacing[axis];
    float totalFlex = 0;
    for (const auto& [child, flex] : children) {
        spare -= spacing[axis] + (flex > 0 ? 0 : child->Size()[axis]);
        totalFlex += flex;
    }
    for (const auto& [child, flex] : children) {
        Vector2 size = child->Size();
        if (flex > 0)
            size[axis] = std::max(0.0f, spare * flex / totalFlex);
        if (stretch)
            size[1 - axis] = room[1 - axis];
        if (size != child->Size())
            child->SetSize(size);
    }
}

void LineLayout::FinishLayout()
{
    const auto& children = Items();
    Vector2 size(0);
    for (const auto& [child, flex] : children) {
        size[axis] += child->Size()[axis] + (child == children.front().object ? 0 : spacing[axis]);
        size[1 - axis] = std::max(size[1 - axis], child->Size()[1 - axis]);
    }
    Rect rest = PlaceContent(size);
    // PlaceContent has already aligned the line as a whole, so each child goes to the near end of
    // what is left, and `align` counts only across the line.
    const Vector2 share = axis == 0 ? Vector2(0, align.y) : Vector2(align.x, 1);
    for (const auto& [child, flex] : children) {
        Place(*child, rest, share);
        if (axis == 0)
            rest.min.x += child->Size().x + spacing.x;
        else
            rest.max.y -= child->Size().y + spacing.y;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields)
{
    fields.Inherit<LayoutGroup>();
    fields.Require("cell", &GridLayout::cell);
    fields.Add("columns", &GridLayout::columns);
    fields.Add("reserved", &GridLayout::reserved);
}

void GridLayout::FinishLayout()
{
    const auto& children = Items();
    const int count = static_cast<int>(children.size());
    // At least 1, so that the division below never meets a zero.
    const Vector2 pitch = glm::max(cell + spacing, Vector2(1));
    // The last column needs no spacing after it, hence the one added: a width of 320 holds (320 +
    // 10) / 110 = 3 cells of 100.
    const int across = columns > 0 ? columns : std::max(1, static_cast<int>((Room().Width() + spacing.x) / pitch.x));
    const int sized = std::max(count, reserved);
    const Vector2 cells(std::min(sized, across), (sized + across - 1) / across);
    const Rect content = PlaceContent(glm::max(cells * pitch - spacing, Vector2(0)));
    for (int i = 0; i < count; ++i) {
        const int row = i / across;
        // A short last row is aligned as the whole grid is.
        const float indent = (cells.x - std::min(across, count - row * across)) * align.x;
        // With 7 children in 3 columns and an `align.x` of 0.5, the last child gets an indent of
        // (3 - 1) * 0.5 = 1, the middle column.
        const Vector2 corner(content.min.x + (i % across + indent) * pitch.x, content.max.y - row * pitch.y - cell.y);
        Place(*children[i].object, {corner, corner + cell}, Vector2(0.5f));
    }
}

} // namespace Platform
