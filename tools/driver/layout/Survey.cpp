/*
 * Walks the drawn canvases once and keeps a record of the texts, pictures, controls and masks on
 * them, which the layout rules then query. Visit numbers widgets in the order in which they are
 * drawn, and a higher number is read throughout as lying above a lower one. AddMask has to
 * register a mask before its contents come by, since AddImage and AddText look up the masks above
 * them to tell what is cut. Something turned is recorded twice: on the screen, and in a
 * TurnedSpace where it stands upright. FindFaces and FindLayers run last, because they need the
 * finished list of pictures.
 */
#include "driver/layout/Survey.h"

#include "battle/stage/ui/BattleBanners.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "core/scenes/ScreenServices.h"
#include "core/ui/Ticker.h"
#include "driver/Widgets.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// Beneath a layer and its windows at least this opaque together, a text can no longer be read.
constexpr float unreadableOpacity = 0.85f;
// Glyphs are rasterized at this font size to be measured, and the result is divided by it. A glyph
// 50 pixels wide that starts 5 pixels right of the pen has ink from 0.05 to 0.55 of the font size.
constexpr float inkRasterSize = 100;

/// The ink of a character at a font size of one, from the pen on the baseline.
Rect InkOf(const Letter& letter)
{
    // Ink is kept per character and weight but not per size, because the caller multiplies it by
    // the size of each letter.
    static std::map<std::pair<char32_t, FontWeight>, Rect> known;
    const auto key = std::pair(letter.character, letter.weight);
    if (const auto found = known.find(key); found != known.end())
        return found->second;
    const GlyphImage glyph = Fonts::Instance().Rasterize(letter.character, letter.weight, inkRasterSize);
    // A glyph without pixels, such as a space, gives an empty rectangle, by which AddText knows to
    // skip it. The top is measured up from the baseline, so the bottom is the top less the height
    // and may be negative.
    const Rect ink = glyph.width == 0 || glyph.height == 0
                         ? Rect{}
                         : Rect{Vector2(glyph.left, glyph.top - glyph.height) / inkRasterSize,
                                Vector2(glyph.left + glyph.width, glyph.top) / inkRasterSize};
    return known.emplace(key, ink).first->second;
}

// The comparison with zero is exact, so the slightest turn counts as turned. A mirrored placement
// still passes, which is why pieces carry their own mirror flags; a quarter turn does not.
bool IsUpright(const Placement& placement)
{
    return placement.right.y == 0 && placement.up.x == 0;
}

// The scale across over the scale up: 1 is even, and 0.5 is half as wide as the height calls for.
// The floor keeps a text flattened to no height from dividing by zero.
float SqueezeOf(const Placement& placement)
{
    return glm::length(placement.right) / std::max(glm::length(placement.up), 1e-6f);
}

/// The most that the straight edges of some masks hide of a picture's painted part, in screen pixels, with the mask:
/// the top and the bottom of a scroll list's window where its rows scroll past, or else all other edges.
std::pair<float, const GameObject*> HiddenBy(const DrawnImage& drawn, std::span<const MaskArea* const> masks,
                                             bool scrollsPast)
{
    std::pair<float, const GameObject*> deepest{0.0f, nullptr};
    for (const MaskArea* mask : masks) {
        for (const HalfPlane& edge : mask->edges) {
            const bool isSide = std::abs(edge.normal.x) > std::abs(edge.normal.y);
            // With scrollsPast set, only the top and bottom edges of a scroll window pass; without
            // it, only the remaining edges do. The two calls thus split the straight edges between
            // them, and no edge counts in both.
            if (edge.IsSlanted() || (mask->isScrollEdge && !isSide) != scrollsPast)
                continue;
            const int axis = isSide ? 0 : 1;
            // Where the edge crosses its axis. A normal of (0, 2) with an offset of 200 lies at y
            // = 100 and shows what is above it, so a piece from 80 to 140 has its lower 20 pixels
            // hidden.
            const float line = edge.offset / edge.normal[axis];
            for (const DrawnPiece& piece : drawn.pieces) {
                Rect hidden = piece.whole;
                if (edge.normal[axis] > 0)
                    hidden.max[axis] = std::min(hidden.max[axis], line);
                else
                    hidden.min[axis] = std::max(hidden.min[axis], line);
                // The hidden strip has to be painted strongly enough to count, so a cut through a
                // sprite's transparent margin is no loss.
                if (!hidden.IsEmpty() && hidden.Size()[axis] > deepest.first &&
                    drawn.OpacityOver(piece, hidden) >= coverOpacity)
                    deepest = {hidden.Size()[axis], mask->object};
            }
        }
    }
    return deepest;
}

} // namespace

// An empty rectangle is neutral here, so callers can gather bounds starting from Rect{} without
// drawing the origin into them.
Rect Union(const Rect& a, const Rect& b)
{
    return a.IsEmpty() ? b : b.IsEmpty() ? a : Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool Encloses(const Rect& outer, const Rect& inner)
{
    /// What the arithmetic of turns may leave between two edges that are one, in screen pixels.
    constexpr float rounding = 0.01f;
    return glm::all(glm::lessThanEqual(outer.min, inner.min + rounding)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max - rounding));
}

// The distances come in the order left, right, top, bottom, and callers use the position of the
// largest as an index into `sides`, so the two orders must agree. Positive is outside: an inner
// span of -5 to 90 in an outer one of 0 to 100 gives 5 on the left and -10 on the right.
std::array<float, 4> Past(const Rect& outer, const Rect& inner)
{
    return {outer.min.x - inner.min.x, inner.max.x - outer.max.x, inner.max.y - outer.max.y, outer.min.y - inner.min.y};
}

const GameObject& DrawnText::Object() const
{
    return text->Object();
}

// Scale and opacity are left out of the comparison, so a copy that grows or fades about the same
// centre still counts. The unit turns the distance from pixels into reference units before it
// meets the tolerance.
bool IsCopy(const DrawnText& lower, const DrawnText& upper)
{
    return lower.text->GetText() == upper.text->GetText() &&
           glm::distance(lower.shownBounds.Center(), upper.shownBounds.Center()) * upper.unit < tolerance;
}

bool IsDoubled(const DrawnText& lower, const DrawnText& upper)
{
    /// Copies of one text at least this opaque are two texts, and not a copy that fades as it grows.
    constexpr float solidOpacity = 0.9f;
    /// Copies further apart than this, in reference units, read as two texts that happen to say the same.
    constexpr float fewUnits = 8;
    // Unlike IsCopy, this asks for nearly equal scales as well: 1.04 against 1 passes, and 1.06
    // does not.
    return lower.text->GetText() == upper.text->GetText() && lower.opacity >= solidOpacity &&
           upper.opacity >= solidOpacity && std::abs(lower.scale / upper.scale - 1) < 0.05f &&
           glm::distance(lower.shownBounds.Center(), upper.shownBounds.Center()) * upper.unit <= fewUnits;
}

// Turns a part of the screen into the part of the sprite painted there, first as shares of the
// whole piece and then within the piece's own shares. It divides by the unclipped size, so a
// clipped piece still reads the right part of its sprite.
Rect DrawnPiece::SharesOver(const Rect& where) const
{
    Vector2 from = (where.min - whole.min) / whole.Size();
    Vector2 to = (where.max - whole.min) / whole.Size();
    for (int axis = 0; axis < 2; ++axis) {
        // A mirrored axis reads the sprite from its other end, so a span of 0.2 to 0.5 becomes 0.5
        // to 0.8. The pair holds both new values before either old one is overwritten.
        if (isMirrored[axis])
            std::tie(from[axis], to[axis]) = std::pair(1 - to[axis], 1 - from[axis]);
    }
    return {shares.min + shares.Size() * from, shares.min + shares.Size() * to};
}

const GameObject& DrawnImage::Object() const
{
    return image->Object();
}

float DrawnImage::OpacityOver(const DrawnPiece& piece, const Rect& where) const
{
    // A picture that is not solid counts as painting nothing: one that adds light, one filled in
    // part, or a turned one as recorded on the screen.
    return isSolid ? opacity * image->sprite->Opacity(piece.SharesOver(where)) : 0;
}

float DrawnImage::OpacityOver(const Rect& where) const
{
    // The mean is weighted by area, and bare parts count as clear: a piece of opacity 0.8 over
    // half of the rectangle gives 0.4.
    float painted = 0;
    for (const DrawnPiece& piece : pieces) {
        if (const Rect both = piece.shown.Intersection(where); !both.IsEmpty())
            painted += both.Width() * both.Height() * OpacityOver(piece, both);
    }
    return where.IsEmpty() ? 0 : painted / (where.Width() * where.Height());
}

Color DrawnImage::ColorOver(const Rect& where) const
{
    // The first three parts sum colour weighted by area and opacity, and the fourth sums the
    // weights. Dividing by the fourth gives the colour of the painted parts alone, so red at
    // opacity 0.5 over half of the rectangle comes back as pure red with an alpha of 0.25.
    Vector4 painted(0);
    for (const DrawnPiece& piece : pieces) {
        if (const Rect both = piece.shown.Intersection(where); !both.IsEmpty() && isSolid) {
            const Rect shares = piece.SharesOver(both);
            const Color color = image->sprite->MeanColor(shares) * tint;
            const float opacity = tint.a * image->sprite->Opacity(shares);
            painted += both.Width() * both.Height() * opacity * Vector4(color.r, color.g, color.b, 1);
        }
    }
    // With no weight there is no colour to divide out. An empty rectangle also ends here, before
    // its zero area would be a divisor.
    if (painted.w <= 0)
        return Color::Clear();
    return {painted.x / painted.w, painted.y / painted.w, painted.z / painted.w,
            painted.w / (where.Width() * where.Height())};
}

// Turns a point back by the angle of `across`, which must have a length of one or the result is
// scaled too. With `across` at (0, 1), a quarter turn, the point (3, 4) becomes (4, -3).
Vector2 TurnedSpace::ToSpace(Vector2 screenPoint) const
{
    return {glm::dot(screenPoint, across), across.x * screenPoint.y - across.y * screenPoint.x};
}

Rect TurnedSpace::Around(const Placement& placement, const Rect& local) const
{
    // The bounds start inside out, so the first corner sets both ends. Four corners are tried
    // because a mirrored placement may put the least and the greatest at any of them.
    Rect around{Vector2(std::numeric_limits<float>::infinity()), Vector2(-std::numeric_limits<float>::infinity())};
    for (const Vector2 corner :
         {local.min, local.max, Vector2(local.min.x, local.max.y), Vector2(local.max.x, local.min.y)}) {
        const Vector2 there = ToSpace(placement.ToScreen(corner));
        around = {glm::min(around.min, there), glm::max(around.max, there)};
    }
    return around;
}

Rect TurnedSpace::Clip(const Rect& rect, std::span<const MaskArea* const> masks) const
{
    /// A normal that leans less than this off an axis of the space, as a share of its length, lies along it.
    constexpr float along = 1e-3f;
    Rect shown = rect;
    for (const MaskArea* mask : masks) {
        for (const HalfPlane& edge : mask->edges) {
            // A turn keeps the depth of every point: normal . point on the screen is the same in this space.
            const Vector2 normal = ToSpace(edge.normal) / glm::length(edge.normal);
            const float offset = edge.offset / glm::length(edge.normal);
            for (int axis = 0; axis < 2; ++axis) {
                // An edge that is slanted in this space cannot trim an upright rectangle and is
                // passed over, so the result may be larger than what truly shows.
                if (std::abs(normal[1 - axis]) > along)
                    continue;
                // The sign of the normal tells which side stays: a normal of (-1, 0) with an
                // offset of -50 keeps what lies left of x = 50. Edges that leave nothing produce
                // an empty rectangle, which the caller has to test for.
                if (normal[axis] > 0)
                    shown.min[axis] = std::max(shown.min[axis], offset / normal[axis]);
                else
                    shown.max[axis] = std::min(shown.max[axis], offset / normal[axis]);
            }
        }
    }
    return shown;
}

Rect TurnedSpace::OnScreen(const Rect& rect) const
{
    // Turned back, this space's x axis lies along `across`, and its y axis a quarter turn further.
    const Placement back{across, {-across.y, across.x}, Vector2(0)};
    // The result is the upright rectangle around the turned one, so it is larger than the original
    // unless the turn is a multiple of a quarter.
    return back.Bounds(rect);
}

const GameObject& ShownControl::Object() const
{
    return control->Object();
}

Survey::Survey()
{
    // The position in this list is the canvas number that the records carry, and Column and UnitOf
    // index it again, so the list must stay as it is after the walk.
    canvases = UiSystem::Current().DrawnCanvases();
    // Without a strip the banner stays unset, and IsBanner then answers no for every picture.
    if (const auto strips = Widgets::Match("AdBanner/Strip"); !strips.empty())
        banner = &strips.back()->GetComponentInParent<Canvas>()->Object();
    // Masks are followed, but not the screen's edges, so that what runs off the screen can be told.
    constexpr float far = 1e6f;
    Widgets::WalkDrawn(canvases, {Vector2(-far), Vector2(far)},
                       [&](Widget& widget, const Surface& surface, size_t canvas) { Visit(widget, surface, canvas); });
    FindFaces();
    FindLayers();
}

void Survey::Visit(Widget& widget, const Surface& surface, size_t canvas)
{
    // Widgets that end up in no record are counted too, so numbers may have gaps but still compare
    // across texts, pictures, controls and layers.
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

void Survey::AddMask(const Mask& mask, const Surface& surface)
{
    const GameObject& object = mask.Object();
    // This mask is not registered yet, so the nearest one found is the mask around it. Registering
    // first would make it find itself and come out with no edges of its own.
    const auto above = MasksAbove(object);
    const size_t inherited = above.empty() ? 0 : maskEdgeCounts.at(above.front()->object);
    const auto* list = object.GetComponentInParent<ScrollView>();
    // The surface carries the edges of the outer masks followed by this one's. If the mask around
    // it had 4 and the surface now has 8, the last 4 belong here, and a cut can be blamed on the
    // right object.
    masks.push_back({&object,
                     {surface.Clips().begin() + static_cast<std::ptrdiff_t>(inherited), surface.Clips().end()},
                     list && list->Content().Parent() == &object});
    maskEdgeCounts[&object] = surface.clipCount;
    maskOf[&object] = masks.size() - 1;
}

// Nearest first, starting with the object itself. The pointers lead into the list of masks and
// hold only until another mask is added, so they must not outlive the visit of one widget.
std::vector<const MaskArea*> Survey::MasksAbove(const GameObject& object) const
{
    std::vector<const MaskArea*> found;
    for (const GameObject* at = &object; at; at = at->Parent()) {
        if (const auto mask = maskOf.find(at); mask != maskOf.end())
            found.push_back(&masks[mask->second]);
    }
    return found;
}

/// What a graphic's pixels are multiplied by: its colour, under its gradient on average.
static Color ShadeOf(const Graphic& graphic)
{
    if (!graphic.gradient)
        return graphic.color;
    const auto& [top, bottom] = *graphic.gradient;
    return graphic.color * Color::From((top.ToVector() + bottom.ToVector()) / 2.0f);
}

void Survey::AddImage(const Image& image, const Surface& surface, size_t canvas)
{
    const float opacity = image.color.a * surface.tint.a;
    if (!image.sprite || opacity <= 0)
        return;
    DrawnImage drawn{&image, drawings, canvas, {}, {}, opacity, !image.additive && image.fillAmount >= 1};
    drawn.tint = ShadeOf(image) * surface.tint;
    const Placement& placement = surface.placement;
    drawn.box = placement.Bounds(surface.rect);
    const bool isUpright = IsUpright(placement);
    TurnedSpace* space = isUpright ? nullptr : SpaceOf(placement);
    // Copied before the pieces are gathered and before isSolid is cleared below, so a turned
    // picture can remain solid in its own space.
    DrawnImage inSpace = drawn;
    const auto masksAbove = MasksAbove(image.Object());
    if (space)
        inSpace.box = space->Around(placement, surface.rect);
    const Image::Painted painted = image.PaintedIn(surface.rect);
    for (const Image::Piece& piece : painted.Pieces()) {
        const Rect whole = placement.Bounds(piece.rect);
        if (const Rect shown = whole.Intersection(surface.visibleBounds); !shown.IsEmpty()) {
            // The unclipped rectangle is kept beside the shown one, because SharesOver needs it to
            // find the right part of the sprite.
            drawn.pieces.push_back({shown, whole, piece.shares, {placement.right.x < 0, placement.up.y < 0}});
            drawn.area = Union(drawn.area, shown);
            if (space) {
                const Rect there = space->Around(placement, piece.rect);
                if (const Rect seen = space->Clip(there, masksAbove); !seen.IsEmpty()) {
                    // The space's x axis follows the picture's own right, so only the y axis can
                    // be mirrored there.
                    inSpace.pieces.push_back({seen, there, piece.shares, {false, space->ToSpace(placement.up).y < 0}});
                    inSpace.area = Union(inSpace.area, seen);
                }
            }
        }
    }
    if (drawn.pieces.empty())
        return;
    // On the screen a turned picture paints nothing, since the rectangle around it is not what it paints.
    if (!isUpright)
        drawn.isSolid = false;
    // Has to follow the change to isSolid: a turned picture gets a mean of zero here, which keeps
    // it from giving a control its face or hiding a text.
    drawn.meanOpacity = drawn.OpacityOver(drawn.area);
    if (isUpright)
        std::tie(drawn.deepestSlice, drawn.slicedBy) = HiddenBy(drawn, masksAbove, true);
    images.push_back(std::move(drawn));
    if (space && !inSpace.pieces.empty()) {
        inSpace.meanOpacity = inSpace.OpacityOver(inSpace.area);
        space->images.push_back(std::move(inSpace));
    }
}

// Finds or adds the space in which a placement stands upright. It returns null for a skewed one,
// whose sides meet at no right angle and which no turn can straighten; such a widget is recorded
// on the screen alone.
TurnedSpace* Survey::SpaceOf(const Placement& placement)
{
    /// Turns closer than this, as one less the cosine of the angle between them, are one.
    constexpr float alike = 1e-6f;
    /// An up that leans more than this, as a share of its length, off the space's y axis leans it.
    constexpr float leanTolerance = 1e-3f;
    const Vector2 across = glm::normalize(placement.right);
    const Vector2 up = TurnedSpace{across}.ToSpace(placement.up);
    if (std::abs(up.x) > leanTolerance * glm::length(up))
        return nullptr;
    // The limit allows about 0.08 degrees between two turns. Directions that are opposite have a
    // product of -1 and get spaces of their own.
    const auto found = std::ranges::find_if(
        turned, [&](const TurnedSpace& space) { return glm::dot(space.across, across) > 1 - alike; });
    return found != turned.end() ? &*found : &turned.emplace_back(TurnedSpace{across});
}

void Survey::AddText(Text& text, const Surface& surface, size_t canvas)
{
    const float opacity = text.color.a * surface.tint.a;
    if (text.GetText().empty() || opacity <= 0)
        return;
    const TextLayout& layout = text.LaidOut();
    const Placement& placement = surface.placement;
    // Unit is the reference units in one screen pixel, and scale the reference units in one of the
    // text's own. On a canvas scaled by 2, a text whose up is 2 pixels long has a unit of 0.5 and
    // a scale of 1.
    DrawnText drawn{&text,
                    drawings,
                    canvas,
                    1 / surface.canvasScale,
                    glm::length(placement.up) / surface.canvasScale,
                    SqueezeOf(placement),
                    opacity,
                    surface.tint};
    const auto masksAbove = MasksAbove(text.Object());
    const bool isTicker = text.Object().GetComponentInParent<Sorvanta::Ticker>() != nullptr;
    TurnedSpace* space = IsUpright(placement) ? nullptr : SpaceOf(placement);
    std::vector<Rect> lettersInSpace;
    const auto lines = layout.Lines();
    size_t line = 0;
    text.PlaceLetters(surface.rect, 0, [&](size_t index, Vector2 pen) {
        // The line only moves forward, which relies on letters being placed in rising order. The
        // last line takes whatever is left.
        while (line + 1 < lines.size() && index >= lines[line].end)
            ++line;
        const Letter& letter = layout.Letters()[index];
        const float size = layout.FontSize() * letter.scale;
        const Rect ink = InkOf(letter);
        if (ink.IsEmpty())
            return;
        const Rect local{pen + ink.min * size, pen + ink.max * size};
        // AddLetter runs first because it does the recording. A letter joins the space exactly
        // when AddLetter added it to `shown`, so lineOfShown, copied below, still matches letter
        // for letter.
        if (AddLetter(drawn, surface, local, size, line, masksAbove, isTicker) && space)
            lettersInSpace.push_back(space->Around(placement, local));
    });
    // A text with no visible letter on the screen is dropped entirely, so no rule reports one that
    // waits wholly outside.
    if (drawn.shownBounds.Intersection(Screen::Current().Area()).IsEmpty())
        return;
    if (space && !lettersInSpace.empty()) {
        DrawnText inSpace = drawn;
        inSpace.shown = std::move(lettersInSpace);
        inSpace.shownBounds = std::accumulate(inSpace.shown.begin(), inSpace.shown.end(), Rect{}, Union);
        space->texts.push_back(std::move(inSpace));
    }
    texts.push_back(std::move(drawn));
}

// Adds one letter to the text's measures and returns whether part of it is on the screen. The ink
// comes in the text's own units, while cuts and bounds are kept in screen pixels.
bool Survey::AddLetter(DrawnText& drawn, const Surface& surface, const Rect& ink, float size, size_t line,
                       const std::vector<const MaskArea*>& masksAbove, bool isTicker)
{
    // Gathered before masks are looked at, so the overflow rule also sees letters that a mask
    // hides.
    drawn.inkHere = Union(drawn.inkHere, ink);
    const Placement& placement = surface.placement;
    const Vector2 corners[] = {placement.ToScreen(ink.min), placement.ToScreen({ink.max.x, ink.min.y}),
                               placement.ToScreen(ink.max), placement.ToScreen({ink.min.x, ink.max.y})};
    float cut = 0;
    const GameObject* cutBy = nullptr;
    float slice = 0;
    const GameObject* slicedBy = nullptr;
    for (const MaskArea* mask : masksAbove) {
        for (const HalfPlane& edge : mask->edges) {
            const float length = glm::length(edge.normal);
            // Depths of the four corners in pixels, positive on the visible side. A letter from -3
            // to 9 is cut 3 pixels deep, while one that lies wholly beyond an edge is gone rather
            // than cut and leaves no mark.
            const auto [least, most] = std::ranges::minmax(
                corners | std::views::transform([&](Vector2 corner) { return edge.Depth(corner) / length; }));
            if (most <= 0)
                return false;
            // A ticker slides its text past the sides of its frame on purpose. A list scrolls its rows across the top
            // and the bottom of its window only, so its sides cut as any mask does.
            const bool isSide = std::abs(edge.normal.x) > std::abs(edge.normal.y);
            const bool scrollsPast = mask->isScrollEdge && !isSide;
            if (-least > cut && !scrollsPast && !(isTicker && isSide)) {
                cut = -least;
                cutBy = mask->object;
            }
            if (-least > slice && scrollsPast) {
                slice = -least;
                slicedBy = mask->object;
            }
        }
    }
    const Rect shown = placement.Bounds(ink).Intersection(surface.visibleBounds);
    if (shown.IsEmpty())
        return false;
    const Rect onScreen = shown.Intersection(Screen::Current().Area());
    if (!onScreen.IsEmpty()) {
        drawn.shown.push_back(onScreen);
        drawn.lineOfShown.push_back(line);
    }
    // These bounds keep what lies past the screen, unlike `shown`, which is trimmed to it; the
    // off-screen rule depends on the difference.
    drawn.shownBounds = Union(drawn.shownBounds, shown);
    drawn.smallestLetter = std::min(drawn.smallestLetter, size * drawn.scale);
    if (cut > drawn.deepestCut) {
        drawn.deepestCut = cut;
        drawn.cutBy = cutBy;
    }
    if (slice > drawn.deepestSlice) {
        drawn.deepestSlice = slice;
        drawn.slicedBy = slicedBy;
    }
    return !onScreen.IsEmpty();
}

/// Every control has its face once all is gathered. A list is seen through its window, whatever it holds.
void Survey::FindFaces()
{
    for (ShownControl& control : controls) {
        if (dynamic_cast<const ScrollView*>(control.control))
            continue;
        const GameObject* parent = control.Object().Parent();
        // The search starts at the parent, so a mask on the control itself is not held against it.
        const auto masksAbove = parent ? MasksAbove(*parent) : std::vector<const MaskArea*>();
        for (const DrawnImage& image : images) {
            // A picture that is faint, or turned and so without a mean opacity, adds nothing to
            // the face. A control with only such pictures keeps an empty one.
            if (image.meanOpacity < coverOpacity || !image.Object().IsWithin(control.Object()))
                continue;
            control.face = Union(control.face, image.area);
            // The masks within a control, or on it, frame its own pictures.
            const auto cut = HiddenBy(image, masksAbove, false);
            if (cut.first > control.deepestCut)
                std::tie(control.deepestCut, control.cutBy) = cut;
        }
    }
}

/// A picture across the whole width of its canvas and most of its height, such as a popup's veil, the curtain or
/// the dusk of an effect that plays below the header, lays a layer over what was drawn before it.
void Survey::FindLayers()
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

Rect Survey::Column(size_t canvas) const
{
    const Rect column = Ui::ScreenRect(canvases[canvas]->Object()).Intersection(Screen::Current().Area());
    // Drawn in by a pixel on each side, so a picture that falls short of the full width by a
    // rounding error still spans the column. A column from 0 to 750 is judged as 1 to 749.
    return {column.min + 1.0f, column.max - 1.0f};
}

float Survey::UnitOf(size_t canvas) const
{
    return 1 / canvases[canvas]->ScaleFactor();
}

bool Survey::IsLayer(const DrawnImage& image) const
{
    return std::ranges::find(layers, image.drawing, &Layer::drawing) != layers.end();
}

bool Survey::IsInLayer(const DrawnImage& image, size_t beneath) const
{
    // True for a layer's own picture and for what is drawn after it on the same canvas, provided
    // that the layer came after `beneath`.
    return std::ranges::any_of(layers, [&](const Layer& layer) {
        return layer.drawing > beneath && image.drawing >= layer.drawing && image.canvas == layer.canvas;
    });
}

bool Survey::IsHidden(const DrawnText& lower, size_t upper, const Rect& where) const
{
    // What each picture lets through is multiplied. Two of 0.6 and 0.7 leave 0.12 clear and hide
    // 0.88, enough to make the text unreadable, though neither would do so alone. Pictures outside
    // a layer do not count.
    float clear = 1;
    for (const DrawnImage& image : images) {
        if (image.drawing > lower.drawing && image.drawing <= upper && image.isSolid &&
            IsInLayer(image, lower.drawing) && Encloses(image.area, where))
            clear *= 1 - image.meanOpacity;
    }
    return 1 - clear >= unreadableOpacity;
}

bool Survey::IsBackdrop(const ShownControl& shown) const
{
    const Rect canvas = Ui::ScreenRect(canvases[shown.canvas]->Object()).Intersection(Screen::Current().Area());
    const Rect reach = shown.area.Intersection(canvas);
    // As wide as the visible canvas to within a pixel and at least half as high, such as a control
    // that catches touches across a whole screen.
    return reach.Width() + 1 >= canvas.Width() && reach.Height() * 2 >= canvas.Height();
}

bool Survey::IsBanner(const DrawnImage& image) const
{
    return banner && image.Object().IsWithin(*banner);
}

bool Survey::IsReachable(const ShownControl& shown) const
{
    return shown.isShown && shown.isUpright && !shown.Seen().IsEmpty() && !IsBackdrop(shown) &&
           shown.control->IsRunning();
}

std::pair<float, std::string_view> Survey::OffColumn(const ShownControl& shown) const
{
    const auto off = Past(Column(shown.canvas), shown.Seen());
    const auto most = std::ranges::max_element(off);
    // Negative when the control lies wholly inside, so callers compare it with the tolerance and
    // not with zero.
    return {*most * UnitOf(shown.canvas), sides[most - off.begin()]};
}

std::optional<ControlCover> Survey::CoverOf(const ShownControl& shown) const
{
    const GameObject& object = shown.Object();
    const float unit = UnitOf(shown.canvas);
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
            // A picture from another canvas counts once it is opaque enough. One from the
            // control's own canvas must also stop touches, and even then does not count over a
            // list. The first match in drawing order is returned, not the largest.
            if (opacity < coverOpacity || (image.canvas == shown.canvas && (!stopsTouches || isList)))
                continue;
            return ControlCover{&image, both, stopsTouches};
        }
    }
    return std::nullopt;
}

void Footing::Add(const Rect& cell, bool isOn)
{
    (isOn ? on : off) += cell.Width() * cell.Height();
    if (isOn)
        onArea = Union(onArea, cell);
}

bool Survey::Paints(const DrawnImage& image, const Rect& where)
{
    return image.OpacityOver(where) >= coverOpacity;
}

std::vector<Rect> Survey::CellsOf(const Rect& where, float cell)
{
    constexpr float mostAlongASide = 12;
    // At least one cell and at most 12 along a side, stretched to tile the rectangle exactly. A
    // part of 30 by 7 with cells of 5 gives 6 by 2 cells of 5 by 3.5, and one 600 wide gets 12
    // cells of 50, which bounds the work.
    const glm::ivec2 count = glm::clamp(glm::ceil(where.Size() / cell), Vector2(1), Vector2(mostAlongASide));
    const Vector2 size = where.Size() / Vector2(count);
    std::vector<Rect> cells;
    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            const Vector2 min = where.min + size * Vector2(x, y);
            cells.push_back({min, min + size});
        }
    }
    return cells;
}

Footing Survey::FootingOn(const DrawnImage& image, std::span<const Rect> parts, float cell)
{
    Footing footing;
    for (const Rect& part : parts) {
        // Each cell goes wholly to one side or the other. An `off` of zero therefore means that
        // every cell is painted, which the picture rule takes as the sign of a backdrop.
        for (const Rect& piece : CellsOf(part, cell))
            footing.Add(piece, Paints(image, piece));
    }
    return footing;
}

bool Survey::IsMeantToLieOver(const DrawnText& text)
{
    return IsMeantToLieOver(text.Object());
}

bool Survey::IsMeantToLieOver(const GameObject& object)
{
    return IsEffect(object) || object.GetComponentInParent<Sorvanta::BattleBanner>();
}

bool Survey::IsLetterBox(const GameObject& object)
{
    return object.GetComponentInParent<CommonLibrary::LetterBoxManager>() != nullptr;
}

bool Survey::IsBackground(const DrawnImage& image) const
{
    const Rect column = Column(image.canvas);
    // Either side is enough, so a low strip across the full width is a background too.
    return image.area.Width() >= column.Width() || image.area.Height() >= column.Height();
}

bool Survey::IsSceneArt(const DrawnImage& image) const
{
    /// A quarter of the reference screen's width and height, in reference units.
    constexpr Vector2 leastArt{750 / 4.f, 1334 / 4.f};
    // Measured on the whole box rather than the visible area, so art that is mostly scrolled or
    // masked away is still art. Both sides must reach the limit: 200 by 400 does, and 400 by 300
    // falls short in height.
    const Vector2 size = image.box.Size() * UnitOf(image.canvas);
    return size.x >= leastArt.x && size.y >= leastArt.y;
}

bool Survey::IsEffect(const GameObject& object)
{
    return object.GetComponentInParent<Sorvanta::BattleUIEffect>() != nullptr;
}

void Report::Add(Fault fault, const GameObject& object, std::string measure)
{
    // The path is stored as text, so a finding can be read without the object it names.
    findings.push_back({fault, object.Path(), std::move(measure)});
}

} // namespace Harness::LayoutCheck
