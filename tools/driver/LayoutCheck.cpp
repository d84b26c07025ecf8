#include "driver/LayoutCheck.h"

#include "battle/stage/ui/BattleBanners.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "core/ui/Ticker.h"
#include "driver/Widgets.h"
#include "platform/system/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/drawing/Surface.h"

#include <map>

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// What a rounding of the layout, or a glyph's ink reaching past its advance, may add; in reference units.
constexpr float tolerance = 1.5f;
/// A backdrop at least this opaque, laid by the upper text's own layer, hides what lies beneath it.
constexpr float veilOpacity = 0.5f;
constexpr float inkRasterSize = 100;

/// The ink of a character at a font size of one, from the pen on the baseline.
Rect InkOf(const Letter& letter)
{
    static std::map<std::pair<char32_t, FontWeight>, Rect> known;
    const auto key = std::pair(letter.character, letter.weight);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const GlyphImage glyph = Fonts::Instance().Rasterize(letter.character, letter.weight, inkRasterSize);
    const Rect ink = glyph.width == 0 || glyph.height == 0
                         ? Rect{}
                         : Rect{Vector2(glyph.left, glyph.top - glyph.height) / inkRasterSize,
                                Vector2(glyph.left + glyph.width, glyph.top) / inkRasterSize};
    return known.emplace(key, ink).first->second;
}

Rect Union(const Rect& a, const Rect& b)
{
    return a.IsEmpty() ? b : b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

/// A text as it is drawn: each letter's ink in its own space, and the part of it that shows on the screen.
struct DrawnText {
    const Text* text;
    size_t drawing;
    size_t canvas;
    /// Reference units for each screen pixel.
    float unit;
    /// Reference units for each unit of its own space.
    float scale;
    Rect inkHere;
    /// Of the letters that the masks above them let show, clipped to the screen.
    std::vector<Rect> shown;
    /// Around them all, not clipped to the screen.
    Rect shownBounds;
    float smallestLetter = std::numeric_limits<float>::infinity();
};

/// A picture, as it is drawn.
struct DrawnImage {
    const GameObject* object;
    size_t drawing;
    size_t canvas;
    /// Clipped to the masks above it.
    Rect area;
    /// Whether it hides what lies beneath it.
    bool isBackdrop;
};

struct ShownControl {
    const Control* control;
    size_t drawing;
    size_t canvas;
    /// Clipped to the masks above it.
    Rect area;
    bool isShown;
    /// Whether it stands square to the screen, so that the rectangle around it is its outline.
    bool isUpright;
    /// Around the solid pictures on it and below it: what the player sees of it.
    Rect face;
};

class Survey {
public:
    Survey()
    {
        canvases = UiSystem::Current().DrawnCanvases();
        // Masks are followed, but not the screen's edges, so that what runs off the screen can be told.
        constexpr float far = 1e6f;
        for (size_t canvas = 0; canvas < canvases.size(); ++canvas) {
            const Surface top{.canvasScale = canvases[canvas]->ScaleFactor(),
                              .visibleBounds = {Vector2(-far), Vector2(far)},
                              .clipStack = &clips};
            WalkWidgets(
                canvases[canvas]->Object(), top, [](const Surface&) { return true; },
                [&](Widget& widget, const Surface& surface) { Visit(widget, surface, canvas); });
        }
    }

    std::vector<Finding> Findings()
    {
        FindFaces();
        for (const DrawnText& text : texts)
            InspectAlone(text);
        for (size_t upper = 0; upper < texts.size(); ++upper) {
            for (size_t lower = 0; lower < upper; ++lower)
                InspectPair(texts[lower], texts[upper]);
            for (const ShownControl& control : controls)
                InspectEdges(texts[upper], control);
        }
        InspectBanner();
        return std::move(findings);
    }

private:
    void Visit(Widget& widget, const Surface& surface, size_t canvas)
    {
        ++drawings;
        const Rect area = surface.placement.Bounds(surface.rect).Intersection(surface.visibleBounds);
        if (auto* text = dynamic_cast<Text*>(&widget))
            AddText(*text, surface, canvas);
        else if (const auto* image = dynamic_cast<const Image*>(&widget))
            AddImage(*image, surface, canvas, area);
        else if (const auto* control = dynamic_cast<const Control*>(&widget))
            controls.push_back({control, drawings, canvas, area, surface.tint.a > 0,
                                surface.placement.right.y == 0 && surface.placement.up.x == 0});
    }

    void AddImage(const Image& image, const Surface& surface, size_t canvas, const Rect& area)
    {
        const float opacity = image.color.a * surface.tint.a;
        if (image.sprite && opacity > 0 && !area.IsEmpty())
            images.push_back({&image.Object(), drawings, canvas, area,
                              !image.additive && image.fillAmount >= 1 && opacity >= veilOpacity});
    }

    /// Every control has its face once all is gathered.
    void FindFaces()
    {
        for (ShownControl& control : controls) {
            for (const DrawnImage& image : images) {
                if (image.isBackdrop && image.object->IsWithin(control.control->Object()))
                    control.face = Union(control.face, image.area);
            }
        }
    }

    void AddText(Text& text, const Surface& surface, size_t canvas)
    {
        if (text.GetText().empty() || text.color.a <= 0 || surface.tint.a <= 0)
            return;
        const TextLayout& layout = text.LaidOut();
        DrawnText drawn{&text, drawings, canvas, 1 / surface.canvasScale,
                        glm::length(surface.placement.up) / surface.canvasScale};
        text.PlaceLetters(surface.rect, 0, [&](size_t index, Vector2 pen) {
            const Letter& letter = layout.Letters()[index];
            const float size = layout.FontSize() * letter.scale;
            if (const Rect ink = InkOf(letter); !ink.IsEmpty())
                AddLetter(drawn, surface, {pen + ink.min * size, pen + ink.max * size}, size);
        });
        if (!drawn.shownBounds.Intersection(Screen::Current().Area()).IsEmpty())
            texts.push_back(std::move(drawn));
    }

    static void AddLetter(DrawnText& drawn, const Surface& surface, const Rect& ink, float size)
    {
        drawn.inkHere = Union(drawn.inkHere, ink);
        const Rect shown = surface.placement.Bounds(ink).Intersection(surface.visibleBounds);
        if (shown.IsEmpty())
            return;
        if (const Rect onScreen = shown.Intersection(Screen::Current().Area()); !onScreen.IsEmpty())
            drawn.shown.push_back(onScreen);
        drawn.shownBounds = Union(drawn.shownBounds, shown);
        drawn.smallestLetter = std::min(drawn.smallestLetter, size * drawn.scale);
    }

    void Report(Fault fault, const GameObject& object, std::string measure)
    {
        findings.push_back({fault, object.Path(), std::move(measure)});
    }

    void InspectAlone(const DrawnText& drawn)
    {
        const GameObject& object = drawn.text->Object();
        if (drawn.smallestLetter < smallestFontSize - 0.05f)
            Report(Fault::Tiny, object, fmt::format("drawn at {:.1f} units", drawn.smallestLetter));

        // A ticker runs its text past a masked frame on purpose.
        constexpr std::string_view sides[] = {"left", "right", "top", "bottom"};
        const Rect rect = object.GetRect();
        const Rect& ink = drawn.inkHere;
        const float past[] = {rect.min.x - ink.min.x, ink.max.x - rect.max.x, ink.max.y - rect.max.y,
                              rect.min.y - ink.min.y};
        const auto worst = std::ranges::max_element(past);
        if (!object.GetComponent<Sorvanta::Ticker>() && *worst * drawn.scale > tolerance)
            Report(Fault::Overflow, object,
                   fmt::format("runs {:.0f} units past the {} of its {:.0f}x{:.0f} rectangle, at {:.1f} units",
                               *worst * drawn.scale, sides[worst - std::begin(past)], rect.Width() * drawn.scale,
                               rect.Height() * drawn.scale, drawn.smallestLetter));

        const Rect screen = Screen::Current().Area();
        const Rect& shown = drawn.shownBounds;
        const float off[] = {screen.min.x - shown.min.x, shown.max.x - screen.max.x, shown.max.y - screen.max.y,
                             screen.min.y - shown.min.y};
        if (const auto most = std::ranges::max_element(off); *most * drawn.unit > tolerance)
            Report(Fault::OffScreen, object,
                   fmt::format("runs {:.0f} units past the {} of the screen", *most * drawn.unit,
                               sides[most - std::begin(off)]));
    }

    void InspectPair(const DrawnText& lower, const DrawnText& upper)
    {
        const float least = tolerance / std::min(lower.unit, upper.unit);
        const Rect meeting = lower.shownBounds.Intersection(upper.shownBounds);
        if (meeting.Width() < least || meeting.Height() < least || IsMeantToLieOver(upper) || IsEcho(lower, upper))
            return;
        Rect overlap;
        for (const Rect& below : lower.shown) {
            for (const Rect& above : upper.shown) {
                const Rect both = below.Intersection(above);
                if (both.Width() >= least && both.Height() >= least &&
                    !IsHidden(lower.drawing, upper.drawing, upper.canvas, both))
                    overlap = Union(overlap, both);
            }
        }
        if (!overlap.IsEmpty())
            Report(Fault::Overlap, upper.text->Object(),
                   fmt::format("lies {:.0f}x{:.0f} units over {}", overlap.Width() * upper.unit,
                               overlap.Height() * upper.unit, lower.text->Object().Path()));
    }

    /// A text drawn across the edge of a button that it is no part of seems to belong to it and to stray from it at
    /// once, unless it lies on a plate of its own, as a tag does.
    void InspectEdges(const DrawnText& drawn, const ShownControl& shown)
    {
        const auto* button = dynamic_cast<const Button*>(shown.control);
        const GameObject& object = drawn.text->Object();
        if (!button || !shown.isShown || !shown.isUpright || shown.canvas != drawn.canvas ||
            shown.drawing > drawn.drawing || IsBackdrop(shown) || object.IsWithin(button->Object()) ||
            IsMeantToLieOver(drawn))
            return;
        const float least = tolerance / drawn.unit;
        const Rect ink = drawn.shownBounds.Intersection(Screen::Current().Area());
        const Rect& face = shown.face;
        const Rect inside = ink.Intersection(face);
        if (inside.Width() < least || inside.Height() < least ||
            IsHidden(shown.drawing, drawn.drawing, drawn.canvas, inside, &button->Object()))
            return;
        const float outside[] = {ink.max.y - face.max.y, face.min.y - ink.min.y, face.min.x - ink.min.x,
                                 ink.max.x - face.max.x};
        constexpr std::string_view edges[] = {"top", "bottom", "left", "right"};
        const auto most = std::ranges::max_element(outside);
        if (*most >= least)
            Report(Fault::Overlap, object,
                   fmt::format("lies {:.0f} units across the {} edge of {}", *most * drawn.unit,
                               edges[most - std::begin(outside)], button->Object().Path()));
    }

    /// A pop-up of the battle floats over the stage for a moment, whatever lies there.
    static bool IsMeantToLieOver(const DrawnText& upper)
    {
        const GameObject& object = upper.text->Object();
        return object.GetComponentInParent<Sorvanta::BattleUIEffect>() ||
               object.GetComponentInParent<Sorvanta::BattleBanner>();
    }

    /// A copy of a text that grows and fades over it is an effect of the text's own.
    static bool IsEcho(const DrawnText& lower, const DrawnText& upper)
    {
        return lower.text->GetText() == upper.text->GetText() &&
               glm::distance(lower.shownBounds.Center(), upper.shownBounds.Center()) * upper.unit < tolerance;
    }

    /// Whether the upper layer, drawn between the two, lays a backdrop over the lower one where they meet: a popup's
    /// veil or window, the closed curtain, a toast's plate. A backdrop that is part of `lower` does not count.
    bool IsHidden(size_t lower, size_t upper, size_t upperCanvas, const Rect& where,
                  const GameObject* part = nullptr) const
    {
        return std::ranges::any_of(images, [&](const DrawnImage& image) {
            return image.isBackdrop && image.canvas == upperCanvas && image.drawing > lower && image.drawing < upper &&
                   image.area.Intersection(where) == where && !(part && image.object->IsWithin(*part));
        });
    }

    /// A control across the whole of its canvas and over half of its height answers a tap anywhere, as a story's
    /// page or a popup's veil does.
    bool IsBackdrop(const ShownControl& shown) const
    {
        const Rect canvas = Ui::ScreenRect(canvases[shown.canvas]->Object()).Intersection(Screen::Current().Area());
        const Rect reach = shown.area.Intersection(canvas);
        return reach.Width() + 1 >= canvas.Width() && reach.Height() * 2 >= canvas.Height();
    }

    /// What the layers under the banner show or answer inside its strip, while it is on the screen.
    void InspectBanner()
    {
        const auto strips = Widgets::Match("AdBanner/Strip");
        const auto canvas = strips.empty() ? canvases.end()
                                           : std::ranges::find(canvases, strips.back()->GetComponentInParent<Canvas>());
        if (canvas == canvases.end())
            return;
        GameObject& banner = (*canvas)->Object();
        const Rect area = Ui::ScreenRect(*strips.back());
        const size_t bannerCanvas = static_cast<size_t>(canvas - canvases.begin());
        const auto depth = [&](const Rect& rect) { return rect.Intersection(area).Height(); };
        for (const DrawnText& text : texts) {
            const Rect shown = text.shownBounds.Intersection(Screen::Current().Area());
            if (text.canvas < bannerCanvas && depth(shown) * text.unit > tolerance)
                Report(Fault::UnderBanner, text.text->Object(),
                       fmt::format("reaches {:.0f} units under the banner", depth(shown) * text.unit));
        }

        // Whether a finger could work a control is asked with the banner away, since it stops every touch there.
        banner.SetActive(false);
        for (const ShownControl& shown : controls) {
            const float unit = 1 / canvases[shown.canvas]->ScaleFactor();
            const Rect reach = shown.area.Intersection(Screen::Current().Area());
            if (shown.canvas < bannerCanvas && !IsBackdrop(shown) && depth(reach) * unit > tolerance &&
                shown.control->IsRunning() && Widgets::Reach(shown.control->Object()))
                Report(Fault::UnderBanner, shown.control->Object(),
                       fmt::format("can be tapped {:.0f} units under the banner", depth(reach) * unit));
        }
        banner.SetActive(true);
    }

    std::vector<const Canvas*> canvases;
    std::vector<HalfPlane> clips;
    size_t drawings = 0;
    std::vector<DrawnText> texts;
    std::vector<DrawnImage> images;
    std::vector<ShownControl> controls;
    std::vector<Finding> findings;
};

} // namespace

std::vector<Finding> Inspect()
{
    return Survey().Findings();
}

std::string Describe(const Finding& finding)
{
    return fmt::format("{} {}: {}", NameOf(finding.fault), finding.path, finding.measure);
}

std::vector<std::string> Summarize(const std::vector<Finding>& findings)
{
    std::vector<std::string> lines;
    for (auto first = findings.begin(); first != findings.end(); ++first) {
        const auto isAlike = [&](const Finding& other) {
            return other.fault == first->fault && other.path == first->path;
        };
        if (std::any_of(findings.begin(), first, isAlike))
            continue;
        const auto count = std::count_if(first, findings.end(), isAlike);
        lines.push_back(count == 1 ? Describe(*first)
                                   : fmt::format("{} (and {} more alike)", Describe(*first), count - 1));
    }
    return lines;
}

} // namespace Harness::LayoutCheck
