#include "driver/layout/Rules.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

#include <span>

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// The size of the cells in which two pictures are laid over each other, in reference units.
constexpr float cellUnits = 4;
/// Two pictures whose painted parts meet over less than this, in square reference units, only touch.
constexpr float leastClash = 9;

/// Pictures meet where both are at least this opaque; a shadow, a glow or a fading shade is clearer.
constexpr float opaque = 0.5f;

/// Whether a picture is one that may lie across another: a solid one of the screen's own, and not a layer, an effect
/// or a banner that floats by, or the letter box's art.
bool IsPlaced(const Survey& survey, const DrawnImage& image)
{
    return image.isSolid && !survey.IsLayer(image) && !survey.IsBanner(image) &&
           !Survey::IsMeantToLieOver(image.Object()) && !Survey::IsLetterBox(image.Object());
}

bool IsOpaqueAt(const DrawnImage& image, const Rect& where)
{
    return image.OpacityOver(where) >= opaque;
}

/// A picture that paints all of its rectangle, so that whatever lies within it lies on it.
bool PaintsWhole(const DrawnImage& image)
{
    return image.pieces.size() == 1 && image.image->sprite->IsOpaque() && image.opacity >= opaque;
}

float SizeOf(const Rect& rect)
{
    return rect.Width() * rect.Height();
}

/// A badge pinned on a picture's corner, as a rank star, a number or a count is: at most half of the picture's size,
/// it holds one corner of the picture's rectangle, to within a quarter of its own height or width, and only one. A
/// plate across a picture's foot holds two. Both are taken as laid out, since a list's edge may cut them and a
/// frame's ornaments may reach past its rectangle.
bool IsPinnedOnCorner(const DrawnImage& lower, const DrawnImage& upper)
{
    const Rect& below = lower.box;
    const Rect& above = upper.box;
    if (SizeOf(above) * 2 > SizeOf(below))
        return false;
    const float slack = std::min(above.Width(), above.Height()) / 4;
    const auto holds = [&](Vector2 corner) {
        return corner.x > above.min.x - slack && corner.x < above.max.x + slack && corner.y > above.min.y - slack &&
               corner.y < above.max.y + slack;
    };
    return holds(below.min) + holds(below.max) + holds({below.min.x, below.max.y}) +
               holds({below.max.x, below.min.y}) ==
           1;
}

/// A knob across a thin bar, as a slider's handle lies across its track and the end of its fill: the bar is at least
/// four times as long as it is thick, and the knob spans all of its thickness.
bool IsKnobOnBar(const DrawnImage& lower, const DrawnImage& upper)
{
    const Vector2 bar = lower.area.Size();
    const int along = bar.x >= bar.y ? 0 : 1;
    const int across = 1 - along;
    return bar[along] >= bar[across] * 4 && upper.area.min[across] <= lower.area.min[across] &&
           upper.area.max[across] >= lower.area.max[across];
}

/// Whether the upper picture paints any of its area outside a part of the screen.
bool PaintsOutside(const DrawnImage& upper, const Rect& inside, float cell)
{
    const Rect& area = upper.area;
    const Rect strips[] = {{area.min, {inside.min.x, area.max.y}},
                           {{inside.max.x, area.min.y}, area.max},
                           {{inside.min.x, inside.max.y}, {inside.max.x, area.max.y}},
                           {{inside.min.x, area.min.y}, {inside.max.x, inside.min.y}}};
    for (const Rect& strip : strips) {
        if (strip.IsEmpty())
            continue;
        for (const Rect& piece : Survey::CellsOf(strip, cell)) {
            if (IsOpaqueAt(upper, piece))
                return true;
        }
    }
    return false;
}

/// Where an upper picture lies across the painted part of a lower one: it paints over some of it and beyond it.
/// A picture within the lower one's painted part is placed on it. A lower one within the upper one's rectangle, such
/// as a picture under its frame, is framed by it, and one that the upper one mostly covers, such as a shadow or a
/// rim, surrounds it.
/// What of the lower one shows where the upper one lies: pictures drawn between them may hide it.
std::optional<Rect> ClashOf(std::span<const DrawnImage* const> between, const DrawnImage& lower,
                            const DrawnImage& upper, float unit)
{
    const Rect meeting = lower.area.Intersection(upper.area);
    const float cell = cellUnits / unit;
    if (meeting.Width() < cell || meeting.Height() < cell || Encloses(upper.area, lower.area) ||
        SizeOf(meeting) * 2 >= SizeOf(lower.area) || (Encloses(lower.area, upper.area) && PaintsWhole(lower)) ||
        IsPinnedOnCorner(lower, upper) || IsKnobOnBar(lower, upper))
        return std::nullopt;
    const auto isHidden = [&](const Rect& piece) {
        return std::ranges::any_of(between, [&](const DrawnImage* image) { return IsOpaqueAt(*image, piece); });
    };
    Footing footing;
    for (const Rect& piece : Survey::CellsOf(meeting, cell)) {
        if (!IsOpaqueAt(upper, piece))
            continue;
        // Off the lower one is where it is clear; over the middle of a fade the upper one is neither off it nor on.
        const float below = lower.OpacityOver(piece);
        if (below < coverOpacity)
            footing.Add(piece, false);
        else if (below >= opaque && !isHidden(piece))
            footing.Add(piece, true);
    }
    const bool isAcross = footing.off > 0 || PaintsOutside(upper, meeting, cell);
    if (footing.on * unit * unit < leastClash || !isAcross)
        return std::nullopt;
    return footing.onArea;
}

/// The pictures of one space that lie across each other: the screen's, or those that turn together.
void FindIn(const Survey& survey, std::span<const DrawnImage> images, Report& report)
{
    for (size_t upper = 0; upper < images.size(); ++upper) {
        const DrawnImage& above = images[upper];
        if (!IsPlaced(survey, above))
            continue;
        const float unit = survey.UnitOf(above.canvas);
        for (size_t lower = 0; lower < upper; ++lower) {
            const DrawnImage& below = images[lower];
            if (!IsPlaced(survey, below) || survey.IsInLayer(above, below.drawing) ||
                above.Object().IsWithin(below.Object()) ||
                (below.canvas == above.canvas && survey.IsBackground(below)) || survey.IsSceneArt(below) ||
                below.area.Intersection(above.area).IsEmpty())
                continue;
            std::vector<const DrawnImage*> between;
            for (size_t middle = lower + 1; middle < upper; ++middle) {
                if (images[middle].isSolid && !images[middle].area.Intersection(below.area).IsEmpty() &&
                    !images[middle].area.Intersection(above.area).IsEmpty())
                    between.push_back(&images[middle]);
            }
            if (const auto clash = ClashOf(between, below, above, unit))
                report.Add(Fault::Collide, above.Object(),
                           fmt::format("lies {:.0f}x{:.0f} units across the picture of {}", clash->Width() * unit,
                                       clash->Height() * unit, below.Object().Path()));
        }
    }
}

} // namespace

/// A picture that lies across part of another widget's picture where that shows, both opaque where they meet: a tag
/// over a reticle, a plate over an item's frame, dots across a border. The pictures of a widget's own parents are its
/// backdrop, and a background of its canvas and the art of a scene are the ground that everything lies on. Pictures
/// turned alike, as on a turned card, are judged where they stand upright.
void FindCollide(const Survey& survey, Report& report)
{
    FindIn(survey, survey.Images(), report);
    for (const TurnedSpace& space : survey.Turned())
        FindIn(survey, space.images, report);
}

} // namespace Harness::LayoutCheck
