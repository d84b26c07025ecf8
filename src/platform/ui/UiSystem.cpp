/*
 * Keeps the canvases ordered from bottom to top and runs the frame over them: touches are routed
 * in the input phase, sizes are settled in the layout phase, and polygons are gathered for the
 * renderer's canvas pass. Hit tests, cover searches and gathering all go through Walk and differ
 * in which surfaces they enter. HidesScene leaves its result in cover and Prepare leaves its own
 * in isGathered, so hidden canvases are skipped only if HidesScene comes first, then Prepare, then
 * Draw.
 */
#include "platform/ui/UiSystem.h"

#include "platform/graphics/Renderer.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/drawing/Painter.h"
#include "platform/ui/text/GlyphCache.h"

namespace Platform {
namespace {

int OrderOf(const Ref<Canvas>& canvas)
{
    return canvas->order;
}

bool TakesTouches(const Surface& surface)
{
    return surface.takesTouches;
}

bool IsVisible(const Surface& surface)
{
    return surface.tint.a > 0;
}

/// A backdrop that is missed inside something narrow only costs the drawing of what it hides.
bool MayHoldBackdrop(const Surface& surface)
{
    // The one pixel of slack forgives rounding: on a screen 1080 wide, bounds of 1079.5 still
    // count as full width. An empty rect is entered too, since its children may reach beyond it.
    const bool isNarrow = surface.placement.Bounds(surface.rect).Width() + 1 < Screen::Current().Area().Width();
    return surface.tint.a >= 1 && (surface.rect.IsEmpty() || !isNarrow);
}

Control* NearestControl(const GameObject* object)
{
    for (; object; object = object->Parent()) {
        if (Control* control = object->GetComponent<Control>(); control && control->IsRunning())
            return control;
    }
    return nullptr;
}

} // namespace

WidgetsOf::WidgetsOf(const GameObject& object)
{
    for (const auto& component : object.Components()) {
        auto* widget =
            component->IsWidget() && component->IsEnabled() ? static_cast<Widget*>(component.get()) : nullptr;
        // Widgets past the eighth are left out rather than written beyond the array. Slots from
        // count on stay unset.
        if (widget && count < widgets.size())
            widgets[count++] = widget;
    }
}

UiSystem::UiSystem()
{
    Renderer::Instance().SetCanvasPass(this);
    Listen(EveryFrame(Phase::Input), [this] { router.Route(); });
    Listen(EveryFrame(Phase::Layout), [this] { LayOut(); });
}

UiSystem::~UiSystem()
{
    Renderer::Instance().SetCanvasPass(nullptr);
}

UiSystem& UiSystem::Current()
{
    return Singleton<UiSystem>();
}

void UiSystem::Add(Canvas& canvas)
{
    // OrderOf reads through each reference, so empty ones have to go before the search.
    std::erase(canvases, Ref<Canvas>());
    // The upper bound puts a canvas above those of equal order: with 0, 1, 1 and 2 present, a new
    // 1 goes to index 3.
    canvases.emplace(std::ranges::upper_bound(canvases, canvas.order, {}, OrderOf), canvas);
}

UiHit UiSystem::HitTest(Vector2 screenPoint)
{
    UiHit hit;
    bool isAnswered = false;
    // Canvases are tried from the top, and the first with a hit ends the search. Within a canvas
    // the walk goes upwards, so a later catch overwrites an earlier one and the topmost wins.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !hit; ++canvas) {
        Walk(*canvas, TakesTouches, [&](const Widget& widget, const Surface& surface) {
            if (widget.Catches(surface.placement.ToLocal(screenPoint)) && surface.Shows(screenPoint)) {
                hit.object = &widget.Object();
                isAnswered = surface.isInteractable;
            }
        });
    }
    // A surface that is not interactable still stops the touch, so object is set while control
    // stays null.
    hit.control = isAnswered ? NearestControl(hit.object) : nullptr;
    return hit;
}

void UiSystem::Draw(glm::ivec2)
{
    Painter& painter = Singleton<Painter>();
    // The exchange lets the polygons from Prepare serve one Draw only. They are gathered afresh if
    // Prepare put it off or a full atlas made the painter drop them.
    if (!std::exchange(isGathered, false) || painter.HasDropped())
        Gather(true);
    // Without this, a later Draw that had no HidesScene before it would skip canvases by an old
    // index.
    cover.reset();
    painter.Flush();
}

bool UiSystem::HidesScene()
{
    cover = FindCover();
    return cover.has_value();
}

// The canvases' objects are still in the processor's caches from their layout, until the cameras' drawing takes
// them out again: the software renderer's work on this thread alone costs the walk several times over. Letters that
// are still being rendered on their own thread are left to finish while the cameras draw.
void UiSystem::Prepare()
{
    isGathered = !Singleton<GlyphCache>().IsRendering();
    if (isGathered)
        Gather(false);
}

void UiSystem::Gather(bool mayDraw)
{
    // World positions are screen points, whatever the size of the target.
    Painter& painter = Singleton<Painter>();
    painter.Begin(Screen::Current().size, mayDraw);
    for (const Ref<Canvas>& canvas : std::span(canvases).subspan(cover.value_or(0)))
        Walk(canvas, IsVisible, [&](Widget& widget, const Surface& surface) { widget.Draw(painter, surface); });
}

void UiSystem::LayOut()
{
    std::erase(canvases, Ref<Canvas>());
    // A canvas's order may change after Add. The stable sort leaves canvases of equal order as
    // they were stacked.
    if (!std::ranges::is_sorted(canvases, {}, OrderOf))
        std::ranges::stable_sort(canvases, {}, OrderOf);
    for (const Ref<Canvas>& canvas : canvases) {
        canvas->FitToScreen();
        if (canvas->IsRunning())
            Ui::LayOut(canvas->Object());
    }
}

std::vector<const Canvas*> UiSystem::DrawnCanvases()
{
    std::vector<const Canvas*> drawn;
    // Searches anew instead of reading cover, which Draw has emptied by the end of its work.
    for (const Ref<Canvas>& canvas : std::span(canvases).subspan(FindCover().value_or(0))) {
        if (canvas && canvas->IsRunning())
            drawn.push_back(canvas.Get());
    }
    return drawn;
}

std::optional<size_t> UiSystem::FindCover()
{
    const Rect screen = Screen::Current().Area();
    // Counts down from the last index to 0 without the unsigned value wrapping inside the loop;
    // with no canvases the body never runs.
    for (size_t i = canvases.size(); i-- > 0;) {
        bool covers = false;
        // The walk cannot be stopped early, so the first success is kept and further Covers calls
        // are skipped.
        Walk(canvases[i], MayHoldBackdrop,
             [&](const Widget& widget, const Surface& surface) { covers = covers || widget.Covers(surface, screen); });
        if (covers)
            return i;
    }
    return std::nullopt;
}

template <class Visit>
void UiSystem::Walk(const Ref<Canvas>& canvas, bool (*enters)(const Surface&), const Visit& visit)
{
    if (!canvas || !canvas->IsRunning())
        return;
    // WalkWidgets takes the surface by value, so what Enclose changes in it reaches descendants
    // but not siblings. The clip stack is shared through the pointer.
    const Surface top{
        .canvasScale = canvas->ScaleFactor(), .visibleBounds = Screen::Current().Area(), .clipStack = &clipStack};
    WalkWidgets(canvas->Object(), top, enters, visit);
}

} // namespace Platform
