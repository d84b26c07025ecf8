#pragma once

#include "platform/graphics/CanvasPass.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/Ui.h"
#include "platform/ui/Widget.h"
#include "platform/ui/drawing/Geometry.h"
#include "platform/ui/drawing/Surface.h"

namespace Platform {

class Canvas;

/// The enabled widgets of one object, gathered without allocating.
class WidgetsOf {
public:
    explicit WidgetsOf(const GameObject& object);

    Widget* const* begin() const { return widgets.data(); }
    Widget* const* end() const { return widgets.data() + count; }

private:
    std::array<Widget*, 8> widgets;
    size_t count = 0;
};

/// Calls `visit(widget, surface)` for the enabled widgets of the object and of its active descendants, from the bottom
/// to the top, each on the surface that it is drawn on. An object whose surface fails `enters` is passed over with all
/// below it.
template <class Visit>
void WalkWidgets(const GameObject& object, Surface surface, bool (*enters)(const Surface&), const Visit& visit)
{
    const WidgetsOf widgets(object);
    surface.placement = Placement::From(object.LocalToWorld());
    surface.rect = object.GetRect();
    for (const Widget* widget : widgets)
        widget->Enclose(surface);
    if (surface.visibleBounds.IsEmpty() || !enters(surface))
        return;
    for (Widget* widget : widgets)
        visit(*widget, surface);
    for (const GameObject& child : object.Children()) {
        if (child.IsActive())
            WalkWidgets(child, surface, enters, visit);
    }
}

/// Knows the canvases, and in each frame routes touches to them, lays them out and draws them. Nothing is kept
/// between frames but the line breaks of texts and the atlas, so a widget has nothing to mark as changed.
class UiSystem final : public Owner, public CanvasPass {
public:
    UiSystem();
    ~UiSystem() override;
    static UiSystem& Current();

    void Add(Canvas& canvas);
    UiHit HitTest(Vector2 screenPoint);
    bool TookTouch() const { return router.TookTouch(); }

    void Draw(glm::ivec2 targetSize) override;
    bool HidesScene() override;
    void Prepare() override;
    /// The running canvases that are drawn, from the bottom to the top: the topmost that covers the whole screen and
    /// those above it.
    std::vector<const Canvas*> DrawnCanvases();

    /// In UI units. On a wider screen every canvas is a column of this width in its middle.
    float widestCanvas = std::numeric_limits<float>::infinity();

private:
    void LayOut();
    /// Hands the polygons of the canvases that show to the painter.
    void Gather(bool mayDraw);
    /// The place in `canvases` of the topmost one that covers the whole screen.
    std::optional<size_t> FindCover();
    /// Calls `visit(widget, surface)` for the widgets of a running canvas, from the bottom to the top. An object
    /// whose surface fails `enters` is passed over with all below it.
    template <class Visit>
    void Walk(const Ref<Canvas>& canvas, bool (*enters)(const Surface&), const Visit& visit);

    /// From the bottom to the top.
    std::vector<Ref<Canvas>> canvases;
    std::vector<HalfPlane> clipStack;
    /// What `HidesScene` found, for the drawing that follows it.
    std::optional<size_t> cover;
    /// Whether `Prepare` has gathered the frame's polygons.
    bool isGathered = false;
    TouchRouter router;
};

} // namespace Platform
