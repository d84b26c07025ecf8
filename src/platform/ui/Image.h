#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

#include <array>
#include <span>

namespace Platform {

class Material;
struct Brush;
struct Polygon;

/// The way in which an image grows as its fill amount rises. The turning ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, Anticlockwise);

/// Shows a sprite in its object's rectangle: stretched, nine-sliced if the sprite has borders, or keeping its shape.
/// With no sprite it shows nothing. An object that is given no size takes the sprite's.
class Image : public Graphic {
public:
    /// `Inside` shows all of the sprite; `Outside` fills the rectangle and crops the sprite.
    NESTED_NAMED_ENUM(KeepAspect, No, Inside, Outside);

    static void Describe(Fields<Image>& fields);

    /// Gives its object the size of the sprite.
    void SetNativeSize();

    void Draw(Painter& painter, const Surface& surface) override;
    bool Covers(const Surface& surface, const Rect& screen) const override;

    /// A part of its object's rectangle that it paints, with the part of the sprite that it shows there, in shares of
    /// the sprite's size.
    struct Piece {
        Rect rect;
        Rect shares;
    };
    /// The parts of `rect`, in its object's space, that it paints as it is drawn there: the inked part of a whole
    /// sprite, or the cells of a sliced one but a hollow middle. At most nine.
    struct Painted {
        std::array<Piece, 9> pieces;
        size_t count = 0;

        std::span<const Piece> Pieces() const { return {pieces.data(), count}; }
    };
    Painted PaintedIn(const Rect& rect) const;

    Asset<Sprite> sprite;
    KeepAspect keepAspect = KeepAspect::No;
    /// How much of it shows, from 0 to 1.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
    /// Makes the sliced borders finer or bolder.
    float borderScale = 1;
    /// Adds light, as a glow does.
    bool additive = false;
    /// A material whose shader builds on Ui.glsl. It costs a draw call of its own.
    Asset<Material> material;

private:
    void OnCreate() override;

    /// Where the whole sprite lies when the object has this rectangle.
    Rect SpriteRect(const Rect& rect) const;
    /// The part of a whole sprite that is drawn in `rect`.
    Rect InkedPart(const Rect& rect) const;
    /// Screen-independent units for each unit of a sliced sprite in `rect`.
    float SliceScale(const Rect& rect) const;
    /// Where the cells of a sliced sprite meet, from the bottom left to the top right, at that scale.
    std::array<Vector2, 4> SliceCuts(const Rect& rect, float scale) const;
    /// Whether the cell in column `x` and row `y` of a sliced sprite is painted.
    bool PaintsCell(const Rect& cell, int x, int y) const;
    void DrawWhole(Painter& painter, const Surface& surface) const;
    void DrawSliced(Painter& painter, const Surface& surface) const;
    Polygon PolygonOf(const Rect& piece, const Rect& uv, const Rect& whole) const;
    void PaintFilled(Polygon& polygon, Painter& painter, const Surface& surface, const Brush& brush) const;
};

} // namespace Platform
