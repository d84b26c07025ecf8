#include "driver/layout/Rules.h"
#include "platform/scene/GameObject.h"

namespace Harness::LayoutCheck {
namespace {

/// A control that runs off the screen or its column is partly out of reach.
bool FindOffColumn(const Survey& survey, const ShownControl& shown, Report& report)
{
    const auto [most, side] = survey.OffColumn(shown);
    if (most <= tolerance)
        return false;
    report.Add(Fault::Lost, shown.Object(), fmt::format("reaches {:.0f} units past the {} of the screen", most, side));
    return true;
}

/// A control that a mask cuts, such as a button pushed past the side of a list's window, is partly out of sight and
/// reach. The top and the bottom of a list's window cut its rows as they scroll.
bool FindMasked(const Survey& survey, const ShownControl& shown, Report& report)
{
    const float cut = shown.deepestCut * survey.UnitOf(shown.canvas);
    if (cut <= tolerance)
        return false;
    report.Add(Fault::Lost, shown.Object(),
               fmt::format("loses {:.0f} units of its pictures to the mask of {}", cut, shown.cutBy->Path()));
    return true;
}

/// A control under a picture of another layer that stops touches, such as the shell's header and footer, is partly
/// out of reach.
void FindUnderBar(const Survey& survey, const ShownControl& shown, Report& report)
{
    const float unit = survey.UnitOf(shown.canvas);
    if (const auto cover = survey.CoverOf(shown); cover && cover->stopsTouches)
        report.Add(Fault::Lost, shown.Object(),
                   fmt::format("{} lies {:.0f}x{:.0f} units over it and stops touches", cover->image->Object().Path(),
                               cover->where.Width() * unit, cover->where.Height() * unit));
}

} // namespace

void FindLost(const Survey& survey, Report& report)
{
    for (const ShownControl& shown : survey.Controls()) {
        if (survey.IsReachable(shown) && !FindOffColumn(survey, shown, report) && !FindMasked(survey, shown, report))
            FindUnderBar(survey, shown, report);
    }
}

} // namespace Harness::LayoutCheck
