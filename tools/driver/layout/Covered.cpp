#include "driver/layout/Rules.h"
#include "platform/scene/GameObject.h"

#include <functional>
#include <map>
#include <span>

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// The pictures drawn over a text that are no part of it, but for the layers that hide it whole: those of the
/// screen, or those turned alike with it, taken in the space that turns with them; `onScreen` places a part of that
/// space on the screen.
void FindCoveredText(const Survey& survey, const DrawnText& drawn, std::span<const DrawnImage> images,
                     const std::function<Rect(const Rect&)>& onScreen, Report& report)
{
    const GameObject& object = drawn.Object();
    const float least = tolerance / drawn.unit;
    std::map<const DrawnImage*, Rect> covered;
    for (const DrawnImage& image : images) {
        if (image.drawing <= drawn.drawing || !image.isSolid || image.Object().IsWithin(object) ||
            survey.IsBanner(image) || image.area.Intersection(drawn.shownBounds).IsEmpty() || survey.IsLayer(image))
            continue;
        // A popup's window hides a text beneath it as a whole, whatever its rim or ornaments let show; it may only
        // be too clear as a whole.
        const bool isWindow = survey.IsInLayer(image, drawn.drawing);
        if (isWindow && image.meanOpacity < coverOpacity)
            continue;
        const auto cover = [&](const Rect& both, float opacity) {
            if (both.Width() >= least && both.Height() >= least && opacity >= coverOpacity &&
                !survey.IsHidden(drawn, image.drawing, onScreen(both)))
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
        const bool isWindow = survey.IsInLayer(*image, drawn.drawing);
        report.Add(Fault::Covered, object,
                   fmt::format("{} {} lies {:.0f}x{:.0f} units over it",
                               isWindow ? "a window that it shows through," : "a picture of", image->Object().Path(),
                               where.Width() * drawn.unit, where.Height() * drawn.unit));
    }
}

/// A control that a picture of another layer, such as a toast or an effect, lies over without stopping touches.
/// One that stops them leaves the control out of reach instead.
void FindCoveredControl(const Survey& survey, const ShownControl& shown, Report& report)
{
    if (!survey.IsReachable(shown) || survey.OffColumn(shown).first > tolerance)
        return;
    const float unit = survey.UnitOf(shown.canvas);
    if (const auto cover = survey.CoverOf(shown); cover && !cover->stopsTouches)
        report.Add(Fault::Covered, shown.Object(),
                   fmt::format("{} lies {:.0f}x{:.0f} units over it", cover->image->Object().Path(),
                               cover->where.Width() * unit, cover->where.Height() * unit));
}

} // namespace

void FindCovered(const Survey& survey, Report& report)
{
    for (const DrawnText& text : survey.Texts())
        FindCoveredText(survey, text, survey.Images(), std::identity(), report);
    for (const TurnedSpace& space : survey.Turned()) {
        for (const DrawnText& text : space.texts)
            FindCoveredText(survey, text, space.images, std::bind_front(&TurnedSpace::OnScreen, &space), report);
    }
    for (const ShownControl& control : survey.Controls())
        FindCoveredControl(survey, control, report);
}

} // namespace Harness::LayoutCheck
