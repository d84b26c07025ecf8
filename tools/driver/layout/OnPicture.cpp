#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// The size of the cells in which letters are laid on a picture, in reference units.
constexpr float cellUnits = 5;
/// Letters that lie on a picture over less than this, in square reference units, only touch it.
constexpr float leastOn = 9;

/// The texts on the pictures of one space: the screen, or one that turns with them. The art of a scene is ground
/// that words are laid across, and a copy of a text that grows and fades over it is an effect of its own.
void FindIn(const Survey& survey, std::span<const DrawnText> texts, std::span<const DrawnImage> images, Report& report)
{
    for (const DrawnText& drawn : texts) {
        const auto isEcho = [&](const DrawnText& other) {
            return other.drawing < drawn.drawing && IsCopy(other, drawn);
        };
        if (Survey::IsMeantToLieOver(drawn) || drawn.shown.empty() || std::ranges::any_of(texts, isEcho))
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

} // namespace

/// Letters that lie in part on a picture drawn before them that is not their backdrop, such as an icon beside a label
/// or a disc under a name. The backdrop is the latest picture that all the letters lie on; what lies below it is
/// hidden. Texts and pictures turned alike, as on a turned card, are judged where they stand upright.
void FindOnPicture(const Survey& survey, Report& report)
{
    FindIn(survey, survey.Texts(), survey.Images(), report);
    for (const TurnedSpace& space : survey.Turned())
        FindIn(survey, space.texts, space.images, report);
}

} // namespace Harness::LayoutCheck
