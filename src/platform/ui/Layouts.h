#pragma once

#include "platform/ui/Widget.h"

namespace Platform {

/// Tells the layout of its object's parent how to treat it.
class LayoutItem : public Component {
public:
    static void Describe(Fields<LayoutItem>& fields);

    /// Leaves the object where its anchors put it, as for a background.
    bool ignore = false;
    /// When above 0, its length is this share, against its siblings', of what the others leave of a row or column.
    float flex = 0;
};

/// Places the active children of its object, in their order, whatever their own positions say.
class LayoutGroup : public Widget {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// Left, top, right and bottom.
    Vector4 padding{0};
    Vector2 spacing{0};
    /// Where the children lie when there is room to spare, in shares of the rectangle: 0 1 is the top left.
    Vector2 align{0.5f};
    Fit fit = Fit::None;
    /// Places the last child first.
    bool reverse = false;

protected:
    struct Item {
        GameObject* object;
        float flex;
    };

    /// The children to place; good until the next call.
    const std::vector<Item>& Items();
    /// The rectangle inside the padding.
    Rect Room() const;
    /// Fits the object around content of that size, and gives the content's place.
    Rect PlaceContent(Vector2 size) const;
    /// Puts a child within `cell` as `share` says.
    static void Place(GameObject& child, const Rect& cell, Vector2 share);

private:
    std::vector<Item> items;
};

/// A row or a column.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);
    void PrepareLayout() override;
    void FinishLayout() override;

    /// Makes the children as high as a row, or as wide as a column.
    bool stretch = false;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    /// 0 for x and 1 for y.
    int axis;
};

/// Children from left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Children from top to bottom.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in the middle of equal cells, in reading order. They keep their own sizes.
class GridLayout : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);
    void FinishLayout() override;

    Vector2 cell{100};
    /// With 0, as many as there is room for.
    int columns = 0;
    /// It is sized as though it held at least this many children, so that a grid that fills one by one is as large
    /// from the start as it will be.
    int reserved = 0;
};

} // namespace Platform
