#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// The size of the cells in which letters are laid on a picture, in reference units.
constexpr float cellUnits = 5;
/// Letters that lie on a picture over less than this, in square reference units, only touch it.
constexpr float leastOn = 9;

} // namespace

/// Letters that lie in part on a picture drawn before them that is not their backdrop, such as an icon beside a label
/// or a disc under a name. The backdrop is the latest picture that all the letters lie on; what lies below it is
/// hidden. The art of a scene is ground that words are laid across, and a copy of a text that grows and fades over
/// it is an effect of its own.
void FindOnPicture(const Survey& survey, Report& report)
{
    const auto& images = survey.Images();
    for (const DrawnText& drawn : survey.Texts()) {
        const auto isEcho = [&](const DrawnText& other) {
            return other.drawing < drawn.drawing && IsCopy(other, drawn);
        };
        if (Survey::IsMeantToLieOver(drawn) || drawn.shown.empty() || std::ranges::any_of(survey.Texts(), isEcho))
            continue;
        const float cell = cellUnits / drawn.unit;
        for (auto image = images.rbegin(); image != images.rend(); ++image) {
            if (image->drawing > drawn.drawing || !image->isSolid || survey.IsBanner(*image) ||
                Survey::IsEffect(image->Object()) || image->area.Intersection(drawn.shownBounds).IsEmpty())
                continue;
            const Footing footing = Survey::FootingOn(*image, drawn.shown, cell);
            if (footing.off == 0)
                break;
            if (!survey.IsSceneArt(*image) && footing.on * drawn.unit * drawn.unit >= leastOn)
                report.Add(Fault::OnPicture, drawn.Object(),
                           fmt::format("lies {:.0f}x{:.0f} units on the picture of {}, which is not its backdrop",
                                       footing.onArea.Width() * drawn.unit, footing.onArea.Height() * drawn.unit,
                                       image->Object().Path()));
        }
    }
}

} // namespace Harness::LayoutCheck
