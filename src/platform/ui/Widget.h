#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class Painter;
struct Surface;

/// Which sides of a rectangle follow the size of what it holds.
NAMED_ENUM(Fit, None, Width, Height, Both);

/// A component that takes part in laying out, drawing or touching the canvas above it (docs/layouts.md).
/// The hooks are called while the tree is being walked, so none may add, move or destroy an object.
class Widget : public Component {
public:
    Widget() { isWidget = true; }

    /// Sets sizes that its children depend on, before they are laid out.
    virtual void PrepareLayout() {}
    /// Places its children, which now have their sizes.
    virtual void FinishLayout() {}

    /// Changes what its object and all below it inherit.
    virtual void Enclose(Surface&) const {}
    virtual void Draw(Painter&, const Surface&) {}
    /// Whether it draws over every pixel of `screen`.
    virtual bool Covers(const Surface&, const Rect& /*screen*/) const { return false; }
    /// Whether a touch at this point of its object stops here.
    virtual bool Catches(Vector2 /*localPoint*/) const { return false; }

protected:
    /// Gives its object the size of `content` along the sides that `fit` names.
    void FitTo(Vector2 content, Fit fit) const;
};

} // namespace Platform
