#pragma once

#include "platform/base/Result.h"
#include "platform/ui/Widget.h"

namespace Platform {

/// Two colours that shade something from its top to its bottom. In data: "#FFE3A3 #FFB547".
struct ColorGradient {
    Color top;
    Color bottom;

    bool operator==(const ColorGradient&) const = default;
};

Status ParseValue(std::string_view text, ColorGradient& value);

/// A widget with a colour. On its own it draws nothing, but it can still stop touches.
class Graphic : public Widget {
public:
    static void Describe(Fields<Graphic>& fields);
    bool Catches(Vector2 localPoint) const override { return blocksTouches && Object().GetRect().Contains(localPoint); }

    Color color;
    /// Multiplies the colour.
    std::optional<ColorGradient> gradient;
    /// Whether touches stop here. They go on to the nearest control above it in the tree, if there is one.
    bool blocksTouches = false;

protected:
    /// `base` under the gradient.
    ColorGradient Shaded(Color base) const;
};

} // namespace Platform
