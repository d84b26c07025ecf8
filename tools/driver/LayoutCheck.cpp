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
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/drawing/Surface.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <unordered_map>

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// What a rounding of the layout, or a glyph's ink reaching past its advance, may add; in reference units.
constexpr float tolerance = 1.5f;
/// A picture at least this opaque hides part of what lies beneath it.
constexpr float coverOpacity = 0.3f;
/// A picture as large as its canvas and at least this opaque is a layer over all that was drawn before it, such as a
/// popup's veil or the curtain.
constexpr float veilOpacity = 0.5f;
/// Beneath a layer and its windows at least this opaque together, a text can no longer be read.
constexpr float unreadableOpacity = 0.85f;
/// Copies of one text at least this opaque are two texts, and not a copy that fades as it grows.
constexpr float solidOpacity = 0.9f;
/// Letters drawn narrower than this share of their height's scale look squashed.
constexpr float narrowestLetters = 0.8f;
/// A list at rest shows at least this share of each row that it shows at all.
constexpr float leastRowShown = 0.5f;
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

bool Encloses(const Rect& outer, const Rect& inner)
{
    return outer.Intersection(inner) == inner;
}

bool IsUpright(const Placement& placement)
{
    return placement.right.y == 0 && placement.up.x == 0;
}

/// How far `inner` runs past each side of `outer`: left, right, top, bottom.
std::array<float, 4> Past(const Rect& outer, const Rect& inner)
{
    return {outer.min.x - inner.min.x, inner.max.x - outer.max.x, inner.max.y - outer.max.y, outer.min.y - inner.min.y};
}

constexpr std::string_view sides[] = {"left", "right", "top", "bottom"};

/// A mask, by the edges that it adds to those of the masks above it.
struct MaskArea {
    const GameObject* object;
    std::vector<HalfPlane> edges;
    /// Whether it is the window of a scroll list, whose rows it cuts as they scroll.
    bool isScrollEdge;
};

/// A text as it is drawn: each letter's ink in its own space, and the part of it that shows on the screen.
struct DrawnText {
    Text* text;
    size_t drawing;
    size_t canvas;
    /// Reference units for each screen pixel.
    float unit;
    /// Reference units for each unit of its own space.
    float scale;
    /// How wide its letters are drawn, as a share of their height's scale.
    float squeeze;
    float opacity;
    Rect inkHere;
    /// Of the letters that the masks above them let show, clipped to the screen.
    std::vector<Rect> shown;
    /// Around them all, not clipped to the screen.
    Rect shownBounds;
    float smallestLetter = std::numeric_limits<float>::infinity();
    /// The most that a mask cuts from a letter that it lets show in part, in screen pixels.
    float deepestCut = 0;
    const GameObject* cutBy = nullptr;
};

/// A part of a picture as it is drawn, with the part of its sprite that it shows.
struct DrawnPiece {
    /// On the screen, clipped to the masks above it.
    Rect shown;
    /// On the screen, whole.
    Rect whole;
    Rect shares;
    /// Whether the sprite is drawn turned over, along x and along y.
    glm::bvec2 isMirrored;

    /// The part of the sprite that shows over a part of the screen.
    Rect SharesOver(const Rect& where) const
    {
        Vector2 from = (where.min - whole.min) / whole.Size();
        Vector2 to = (where.max - whole.min) / whole.Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (isMirrored[axis])
                std::tie(from[axis], to[axis]) = std::pair(1 - to[axis], 1 - from[axis]);
        }
        return {shares.min + shares.Size() * from, shares.min + shares.Size() * to};
    }
};

/// A picture, as it is drawn.
struct DrawnImage {
    const Image* image;
    size_t drawing;
    size_t canvas;
    std::vector<DrawnPiece> pieces;
    /// Around its pieces.
    Rect area;
    float opacity;
    /// Whether it paints over what lies beneath, as a glow or a partly filled bar does not.
    bool isSolid;
    /// How opaque it is on average over its area.
    float meanOpacity = 0;

    const GameObject& Object() const { return image->Object(); }

    /// How opaque its piece is over a part of the screen that lies within it, from 0 to 1.
    float OpacityOver(const DrawnPiece& piece, const Rect& where) const
    {
        return isSolid ? opacity * image->sprite->Opacity(piece.SharesOver(where)) : 0;
    }

    /// How opaque it is on average over a part of the screen.
    float OpacityOver(const Rect& where) const
    {
        float painted = 0;
        for (const DrawnPiece& piece : pieces) {
            if (const Rect both = piece.shown.Intersection(where); !both.IsEmpty())
                painted += both.Width() * both.Height() * OpacityOver(piece, both);
        }
        return where.IsEmpty() ? 0 : painted / (where.Width() * where.Height());
    }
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

    const Rect& Seen() const { return face.IsEmpty() ? area : face; }
};

/// A picture across its canvas, such as a popup's veil or the curtain, with all that its canvas draws after it: the
/// popups' windows, or the curtain's panels.
struct Layer {
    size_t drawing;
    size_t canvas;
};

class Survey {
public:
    Survey()
    {
        canvases = UiSystem::Current().DrawnCanvases();
        if (const auto strips = Widgets::Match("AdBanner/Strip"); !strips.empty())
            banner = &strips.back()->GetComponentInParent<Canvas>()->Object();
        // Masks are followed, but not the screen's edges, so that what runs off the screen can be told.
        constexpr float far = 1e6f;
        Widgets::WalkDrawn(
            canvases, {Vector2(-far), Vector2(far)},
            [&](Widget& widget, const Surface& surface, size_t canvas) { Visit(widget, surface, canvas); });
    }

    std::vector<Finding> Findings()
    {
        FindFaces();
        FindLayers();
        for (const DrawnText& text : texts) {
            InspectAlone(text);
            InspectBoxes(text);
        }
        for (size_t upper = 0; upper < texts.size(); ++upper) {
            for (size_t lower = 0; lower < upper; ++lower)
                InspectPair(texts[lower], texts[upper]);
            for (const ShownControl& control : controls)
                InspectEdges(texts[upper], control);
            InspectCovers(texts[upper]);
        }
        for (const ShownControl& control : controls) {
            InspectReach(control);
            InspectRows(control);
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
            AddImage(*image, surface, canvas);
        else if (const auto* control = dynamic_cast<const Control*>(&widget))
            controls.push_back({control, drawings, canvas, area, surface.tint.a > 0, IsUpright(surface.placement)});
        else if (const auto* mask = dynamic_cast<const Mask*>(&widget))
            AddMask(*mask, surface);
    }

    void AddMask(const Mask& mask, const Surface& surface)
    {
        const GameObject& object = mask.Object();
        const auto above = MasksAbove(object);
        const size_t inherited = above.empty() ? 0 : maskEdgeCounts.at(above.front()->object);
        const auto* list = object.GetComponentInParent<ScrollView>();
        masks.push_back({&object,
                         {surface.Clips().begin() + static_cast<std::ptrdiff_t>(inherited), surface.Clips().end()},
                         list && list->Content().Parent() == &object});
        maskEdgeCounts[&object] = surface.clipCount;
        maskOf[&object] = masks.size() - 1;
    }

    /// The masks on the object and above it, the nearest first.
    std::vector<const MaskArea*> MasksAbove(const GameObject& object) const
    {
        std::vector<const MaskArea*> found;
        for (const GameObject* at = &object; at; at = at->Parent()) {
            if (const auto mask = maskOf.find(at); mask != maskOf.end())
                found.push_back(&masks[mask->second]);
        }
        return found;
    }

    static float SqueezeOf(const Placement& placement)
    {
        return glm::length(placement.right) / std::max(glm::length(placement.up), 1e-6f);
    }

    /// The object on or above a text whose scale narrows its letters. A card that turns over narrows its pictures
    /// with them, and only letters narrowed alone look squashed.
    static const GameObject& NarrowingOf(const GameObject& text)
    {
        const GameObject* narrowing = &text;
        for (const GameObject* at = text.Parent(); at; at = at->Parent()) {
            if (SqueezeOf(Placement::From(at->LocalToWorld())) >= narrowestLetters)
                break;
            narrowing = at;
        }
        return *narrowing;
    }

    bool IsSquashed(const DrawnText& drawn) const
    {
        if (drawn.squeeze >= narrowestLetters)
            return false;
        const GameObject& narrowing = NarrowingOf(drawn.text->Object());
        return std::ranges::none_of(images,
                                    [&](const DrawnImage& image) { return image.Object().IsWithin(narrowing); });
    }

    void AddImage(const Image& image, const Surface& surface, size_t canvas)
    {
        const float opacity = image.color.a * surface.tint.a;
        if (!image.sprite || opacity <= 0)
            return;
        DrawnImage drawn{&image, drawings, canvas, {}, {}, opacity, !image.additive && image.fillAmount >= 1};
        // A turned picture is left out, since the rectangle around it is not what it paints.
        if (!IsUpright(surface.placement))
            drawn.isSolid = false;
        const Placement& placement = surface.placement;
        const Image::Painted painted = image.PaintedIn(surface.rect);
        for (const Image::Piece& piece : painted.Pieces()) {
            const Rect whole = placement.Bounds(piece.rect);
            if (const Rect shown = whole.Intersection(surface.visibleBounds); !shown.IsEmpty()) {
                drawn.pieces.push_back({shown, whole, piece.shares, {placement.right.x < 0, placement.up.y < 0}});
                drawn.area = Union(drawn.area, shown);
            }
        }
        drawn.meanOpacity = drawn.OpacityOver(drawn.area);
        if (!drawn.pieces.empty())
            images.push_back(std::move(drawn));
    }

    /// Every control has its face once all is gathered. A list is seen through its window, whatever it holds.
    void FindFaces()
    {
        for (ShownControl& control : controls) {
            if (dynamic_cast<const ScrollView*>(control.control))
                continue;
            for (const DrawnImage& image : images) {
                if (image.meanOpacity >= coverOpacity && image.Object().IsWithin(control.control->Object()))
                    control.face = Union(control.face, image.area);
            }
        }
    }

    /// A picture across the whole width of its canvas and most of its height, such as a popup's veil, the curtain or
    /// the dusk of an effect that plays below the header, lays a layer over what was drawn before it.
    void FindLayers()
    {
        constexpr float leastLayerHeight = 0.75f;
        for (const DrawnImage& image : images) {
            const Rect column = Column(image.canvas);
            const Rect spread = image.area.Intersection(column);
            if (spread.Width() >= column.Width() && spread.Height() >= column.Height() * leastLayerHeight &&
                image.OpacityOver(spread) >= veilOpacity)
                layers.push_back({image.drawing, image.canvas});
        }
    }

    /// The part of the screen that a canvas may use: the game's column on a wide screen.
    Rect Column(size_t canvas) const
    {
        const Rect column = Ui::ScreenRect(canvases[canvas]->Object()).Intersection(Screen::Current().Area());
        return {column.min + 1.0f, column.max - 1.0f};
    }

    void AddText(Text& text, const Surface& surface, size_t canvas)
    {
        const float opacity = text.color.a * surface.tint.a;
        if (text.GetText().empty() || opacity <= 0)
            return;
        const TextLayout& layout = text.LaidOut();
        const Placement& placement = surface.placement;
        DrawnText drawn{&text,
                        drawings,
                        canvas,
                        1 / surface.canvasScale,
                        glm::length(placement.up) / surface.canvasScale,
                        SqueezeOf(placement),
                        opacity};
        const auto masksAbove = MasksAbove(text.Object());
        const bool isTicker = text.Object().GetComponentInParent<Sorvanta::Ticker>() != nullptr;
        text.PlaceLetters(surface.rect, 0, [&](size_t index, Vector2 pen) {
            const Letter& letter = layout.Letters()[index];
            const float size = layout.FontSize() * letter.scale;
            if (const Rect ink = InkOf(letter); !ink.IsEmpty())
                AddLetter(drawn, surface, {pen + ink.min * size, pen + ink.max * size}, size, masksAbove, isTicker);
        });
        if (!drawn.shownBounds.Intersection(Screen::Current().Area()).IsEmpty())
            texts.push_back(std::move(drawn));
    }

    static void AddLetter(DrawnText& drawn, const Surface& surface, const Rect& ink, float size,
                          const std::vector<const MaskArea*>& masksAbove, bool isTicker)
    {
        drawn.inkHere = Union(drawn.inkHere, ink);
        const Placement& placement = surface.placement;
        const Vector2 corners[] = {placement.ToScreen(ink.min), placement.ToScreen({ink.max.x, ink.min.y}),
                                   placement.ToScreen(ink.max), placement.ToScreen({ink.min.x, ink.max.y})};
        float cut = 0;
        const GameObject* cutBy = nullptr;
        for (const MaskArea* mask : masksAbove) {
            for (const HalfPlane& edge : mask->edges) {
                const float length = glm::length(edge.normal);
                const auto [least, most] = std::ranges::minmax(
                    corners | std::views::transform([&](Vector2 corner) { return edge.Depth(corner) / length; }));
                if (most <= 0)
                    return;
                // A ticker slides its text past the sides of its frame on purpose.
                const bool isSide = std::abs(edge.normal.x) > std::abs(edge.normal.y);
                if (-least > cut && !mask->isScrollEdge && !(isTicker && isSide)) {
                    cut = -least;
                    cutBy = mask->object;
                }
            }
        }
        const Rect shown = placement.Bounds(ink).Intersection(surface.visibleBounds);
        if (shown.IsEmpty())
            return;
        if (const Rect onScreen = shown.Intersection(Screen::Current().Area()); !onScreen.IsEmpty())
            drawn.shown.push_back(onScreen);
        drawn.shownBounds = Union(drawn.shownBounds, shown);
        drawn.smallestLetter = std::min(drawn.smallestLetter, size * drawn.scale);
        if (cut > drawn.deepestCut) {
            drawn.deepestCut = cut;
            drawn.cutBy = cutBy;
        }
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

        // A ticker runs its text past a masked frame on purpose, and condenses a name that nearly fits.
        const bool isTicker = object.GetComponentInParent<Sorvanta::Ticker>() != nullptr;
        const Rect rect = object.GetRect();
        const auto past = Past(rect, drawn.inkHere);
        const auto worst = std::ranges::max_element(past);
        if (!isTicker && *worst * drawn.scale > tolerance)
            Report(Fault::Overflow, object,
                   fmt::format("runs {:.0f} units past the {} of its {:.0f}x{:.0f} rectangle, at {:.1f} units",
                               *worst * drawn.scale, sides[worst - past.begin()], rect.Width() * drawn.scale,
                               rect.Height() * drawn.scale, drawn.smallestLetter));
        if (!isTicker && IsSquashed(drawn))
            Report(Fault::Squashed, object,
                   fmt::format("its letters are {:.0f}% as wide as their height allows, at {:.1f} units",
                               drawn.squeeze * 100, drawn.smallestLetter));

        if (drawn.cutBy && drawn.deepestCut * drawn.unit > tolerance)
            Report(Fault::Cut, object,
                   fmt::format("loses {:.0f} units of its letters to the mask of {}", drawn.deepestCut * drawn.unit,
                               drawn.cutBy->Path()));

        const Rect screen = Column(drawn.canvas);
        const auto off = Past(screen, drawn.shownBounds);
        if (const auto most = std::ranges::max_element(off); *most * drawn.unit > tolerance)
            Report(Fault::OffScreen, object,
                   fmt::format("runs {:.0f} units past the {} of the screen", *most * drawn.unit,
                               sides[most - off.begin()]));
    }

    /// A text that lies mostly on a plate, a control or a row of a list belongs to it, and should stay on it.
    void InspectBoxes(const DrawnText& drawn)
    {
        const GameObject& object = drawn.text->Object();
        if (IsMeantToLieOver(drawn) || drawn.shown.empty())
            return;
        const Rect ink = drawn.shownBounds.Intersection(Screen::Current().Area());
        const auto check = [&](const Rect& box, const GameObject& holder) {
            if (!box.Contains(ink.Center()))
                return false;
            const auto past = Past(box, ink);
            const auto most = std::ranges::max_element(past);
            if (*most * drawn.unit <= tolerance)
                return false;
            Report(Fault::OutOfBox, object,
                   fmt::format("runs {:.0f} units past the {} of {}", *most * drawn.unit, sides[most - past.begin()],
                               holder.Path()));
            return true;
        };
        for (const DrawnImage& image : images) {
            if (image.drawing <= drawn.drawing && image.isSolid && image.opacity >= veilOpacity &&
                image.canvas == drawn.canvas && object.IsWithin(image.Object()) && !IsLayer(image) &&
                check(image.area, image.Object()))
                return;
        }
        for (const ShownControl& shown : controls) {
            if (shown.isShown && shown.isUpright && !shown.face.IsEmpty() && !IsBackdrop(shown) &&
                object.IsWithin(shown.control->Object()) && check(shown.face, shown.control->Object()))
                return;
        }
        for (const GameObject* at = &object; at->Parent(); at = at->Parent()) {
            const auto* list = at->Parent()->GetComponentInParent<ScrollView>();
            if (list && &list->Content() == at->Parent() && check(Ui::ScreenRect(*at), *at))
                return;
        }
    }

    void InspectPair(const DrawnText& lower, const DrawnText& upper)
    {
        const float least = tolerance / std::min(lower.unit, upper.unit);
        const Rect meeting = lower.shownBounds.Intersection(upper.shownBounds);
        if (meeting.Width() < least || meeting.Height() < least)
            return;
        if (IsCopy(lower, upper)) {
            if (lower.opacity >= solidOpacity && upper.opacity >= solidOpacity &&
                std::abs(lower.scale / upper.scale - 1) < 0.05f)
                Report(Fault::Doubled, upper.text->Object(),
                       fmt::format("lies {:.0f}x{:.0f} units over a copy of it, {}", meeting.Width() * upper.unit,
                                   meeting.Height() * upper.unit, lower.text->Object().Path()));
            return;
        }
        Rect overlap;
        for (const Rect& below : lower.shown) {
            for (const Rect& above : upper.shown) {
                const Rect both = below.Intersection(above);
                if (both.Width() >= least && both.Height() >= least && !IsHidden(lower, upper.drawing, both))
                    overlap = Union(overlap, both);
            }
        }
        if (!overlap.IsEmpty())
            Report(Fault::Overlap, upper.text->Object(),
                   fmt::format("lies {:.0f}x{:.0f} units over {}", overlap.Width() * upper.unit,
                               overlap.Height() * upper.unit, lower.text->Object().Path()));
    }

    /// The pictures drawn over a text that are no part of it, but for the layers that hide it whole.
    void InspectCovers(const DrawnText& drawn)
    {
        const GameObject& object = drawn.text->Object();
        const float least = tolerance / drawn.unit;
        std::map<const DrawnImage*, Rect> covered;
        for (const DrawnImage& image : images) {
            if (image.drawing <= drawn.drawing || !image.isSolid || image.Object().IsWithin(object) ||
                IsBanner(image) || image.area.Intersection(drawn.shownBounds).IsEmpty() || IsLayer(image))
                continue;
            // A popup's window hides a text beneath it as a whole, whatever its rim or ornaments let show; it may
            // only be too clear as a whole.
            const bool isWindow = IsInLayer(image, drawn.drawing);
            if (isWindow && image.meanOpacity < coverOpacity)
                continue;
            const auto cover = [&](const Rect& both, float opacity) {
                if (both.Width() >= least && both.Height() >= least && opacity >= coverOpacity &&
                    !IsHidden(drawn, image.drawing, both))
                    covered[&image] = Union(covered[&image], both);
            };
            for (const Rect& letter : drawn.shown) {
                if (isWindow)
                    cover(letter.Intersection(image.area), image.meanOpacity);
                for (const DrawnPiece& piece : isWindow ? std::span<const DrawnPiece>() : image.pieces) {
                    const Rect both = letter.Intersection(piece.shown);
                    cover(both, image.OpacityOver(piece, both));
                }
            }
        }
        for (const auto& [image, where] : covered) {
            const bool isWindow = IsInLayer(*image, drawn.drawing);
            Report(Fault::Covered, object,
                   fmt::format("{} {} lies {:.0f}x{:.0f} units over it",
                               isWindow ? "a window that it shows through," : "a picture of", image->Object().Path(),
                               where.Width() * drawn.unit, where.Height() * drawn.unit));
        }
    }

    /// A text drawn across the edge of a button that it is no part of seems to belong to it and to stray from it at
    /// once, unless it lies on a plate of its own, as a tag does. A button drawn over a text covers it instead.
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
        if (inside.Width() < least || inside.Height() < least || HasPlateBetween(shown, drawn, inside))
            return;
        const float outside[] = {ink.max.y - face.max.y, face.min.y - ink.min.y, face.min.x - ink.min.x,
                                 ink.max.x - face.max.x};
        constexpr std::string_view edges[] = {"top", "bottom", "left", "right"};
        const auto most = std::ranges::max_element(outside);
        if (*most >= least)
            Report(Fault::OutOfBox, object,
                   fmt::format("lies {:.0f} units across the {} edge of {}", *most * drawn.unit,
                               edges[most - std::begin(outside)], button->Object().Path()));
    }

    /// Whether a solid plate lies between a button and a text over it, other than the button's own.
    bool HasPlateBetween(const ShownControl& shown, const DrawnText& drawn, const Rect& where) const
    {
        return std::ranges::any_of(images, [&](const DrawnImage& image) {
            return image.isSolid && image.opacity >= veilOpacity && image.canvas == drawn.canvas &&
                   image.drawing > shown.drawing && image.drawing < drawn.drawing &&
                   image.OpacityOver(where) >= veilOpacity && !image.Object().IsWithin(shown.control->Object());
        });
    }

    /// A control that runs off the screen or its column, or under a bar that stops touches, is partly out of reach.
    void InspectReach(const ShownControl& shown)
    {
        const GameObject& object = shown.control->Object();
        const float unit = 1 / canvases[shown.canvas]->ScaleFactor();
        if (!shown.isShown || !shown.isUpright || shown.Seen().IsEmpty() || IsBackdrop(shown) ||
            !shown.control->IsRunning())
            return;
        const auto off = Past(Column(shown.canvas), shown.Seen());
        if (const auto most = std::ranges::max_element(off); *most * unit > tolerance) {
            Report(
                Fault::Lost, object,
                fmt::format("reaches {:.0f} units past the {} of the screen", *most * unit, sides[most - off.begin()]));
            return;
        }
        for (const DrawnImage& image : images) {
            if (image.drawing <= shown.drawing || !image.isSolid || image.Object().IsWithin(object) || IsLayer(image) ||
                IsInLayer(image, shown.drawing) || IsEffect(image.Object()) || IsBanner(image))
                continue;
            for (const DrawnPiece& piece : image.pieces) {
                const Rect both = piece.shown.Intersection(shown.Seen());
                if (both.Width() * unit <= tolerance || both.Height() * unit <= tolerance)
                    continue;
                // Within one canvas a picture over a control, such as a shadow, a tag or the note on an empty list, is
                // part of the screen's drawing; one from another layer, such as a toast or an effect, lies where it
                // does by chance.
                const float opacity = image.OpacityOver(piece, both);
                const bool stopsTouches = image.image->blocksTouches && opacity >= veilOpacity;
                const bool isList = dynamic_cast<const ScrollView*>(shown.control) != nullptr;
                if (opacity < coverOpacity || (image.canvas == shown.canvas && (!stopsTouches || isList)))
                    continue;
                Report(stopsTouches ? Fault::Lost : Fault::Covered, object,
                       fmt::format("{} lies {:.0f}x{:.0f} units over it{}", image.Object().Path(), both.Width() * unit,
                                   both.Height() * unit, stopsTouches ? " and stops touches" : ""));
                return;
            }
        }
    }

    /// A list at rest at its start shows each row that it shows at all for at least half of its height, unless its
    /// edge fades a row out where the content goes on.
    void InspectRows(const ShownControl& shown)
    {
        const auto* list = dynamic_cast<const ScrollView*>(shown.control);
        if (!list || !shown.isShown || list->Offset() > 0 || list->IsPressed() || list->softEdge > 0)
            return;
        const GameObject& content = list->Content();
        const Rect window = Ui::ScreenRect(*content.Parent()).Intersection(shown.area);
        const float unit = 1 / canvases[shown.canvas]->ScaleFactor();
        for (const GameObject& row : content.Children()) {
            const Rect rect = Ui::ScreenRect(row);
            const float seen = rect.Intersection(window).Height();
            if (row.IsActive() && seen * unit > tolerance && rect.Intersection(window).Width() > 0 &&
                seen < rect.Height() * leastRowShown)
                Report(Fault::Cut, row,
                       fmt::format("shows {:.0f} of its {:.0f} units at the edge of its list at rest", seen * unit,
                                   rect.Height() * unit));
        }
    }

    /// A pop-up or a banner of the battle floats over the stage for a moment, and belongs to no plate or button
    /// that it passes.
    static bool IsMeantToLieOver(const DrawnText& upper)
    {
        return IsEffect(upper.text->Object()) || upper.text->Object().GetComponentInParent<Sorvanta::BattleBanner>();
    }

    static bool IsEffect(const GameObject& object)
    {
        return object.GetComponentInParent<Sorvanta::BattleUIEffect>() != nullptr;
    }

    /// Whether two texts say the same in the same place: a copy that grows and fades over a text is an effect of
    /// its own, but two solid copies are drawn twice.
    static bool IsCopy(const DrawnText& lower, const DrawnText& upper)
    {
        return lower.text->GetText() == upper.text->GetText() &&
               glm::distance(lower.shownBounds.Center(), upper.shownBounds.Center()) * upper.unit < tolerance;
    }

    /// The banner's strip is asked about on its own, since it stops every touch there.
    bool IsBanner(const DrawnImage& image) const { return banner && image.Object().IsWithin(*banner); }

    bool IsLayer(const DrawnImage& image) const
    {
        return std::ranges::find(layers, image.drawing, &Layer::drawing) != layers.end();
    }

    /// Whether the picture belongs to a layer laid over what was drawn at `beneath`, such as a popup's window.
    bool IsInLayer(const DrawnImage& image, size_t beneath) const
    {
        return std::ranges::any_of(layers, [&](const Layer& layer) {
            return layer.drawing > beneath && image.drawing >= layer.drawing && image.canvas == layer.canvas;
        });
    }

    /// Whether the layers laid over a text, up to what is drawn at `upper`, hide it where they meet, so that it can
    /// no longer be read.
    bool IsHidden(const DrawnText& lower, size_t upper, const Rect& where) const
    {
        float clear = 1;
        for (const DrawnImage& image : images) {
            if (image.drawing > lower.drawing && image.drawing <= upper && image.isSolid &&
                IsInLayer(image, lower.drawing) && Encloses(image.area, where))
                clear *= 1 - image.meanOpacity;
        }
        return 1 - clear >= unreadableOpacity;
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
    /// The bottom banner's canvas, while it shows.
    const GameObject* banner = nullptr;
    size_t drawings = 0;
    std::vector<DrawnText> texts;
    std::vector<DrawnImage> images;
    std::vector<ShownControl> controls;
    std::vector<MaskArea> masks;
    std::unordered_map<const GameObject*, size_t> maskOf;
    std::unordered_map<const GameObject*, size_t> maskEdgeCounts;
    std::vector<Layer> layers;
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
