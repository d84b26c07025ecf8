#include "driver/layout/Rules.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// A list at rest shows at least this share of each row that it shows at all.
constexpr float leastRowShown = 0.5f;

/// Letters that a mask cuts in part, such as a frame too low for them or a rounded panel. The survey leaves out the
/// sides of a ticker's frame and the window of a scroll list, which cut their letters as they move.
void FindMaskCuts(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        if (drawn.cutBy && drawn.deepestCut * drawn.unit > tolerance)
            report.Add(Fault::Cut, drawn.Object(),
                       fmt::format("loses {:.0f} units of its letters to the mask of {}", drawn.deepestCut * drawn.unit,
                                   drawn.cutBy->Path()));
    }
}

/// A list at rest at its start shows each row that it shows at all for at least half of its height, unless its edge
/// fades a row out where the content goes on.
void FindRowCuts(const Survey& survey, Report& report)
{
    for (const ShownControl& shown : survey.Controls()) {
        const auto* list = dynamic_cast<const ScrollView*>(shown.control);
        if (!list || !shown.isShown || list->Offset() > 0 || list->IsPressed() || list->softEdge > 0)
            continue;
        const GameObject& content = list->Content();
        const Rect window = Ui::ScreenRect(*content.Parent()).Intersection(shown.area);
        const float unit = survey.UnitOf(shown.canvas);
        for (const GameObject& row : content.Children()) {
            const Rect rect = Ui::ScreenRect(row);
            const float seen = rect.Intersection(window).Height();
            if (row.IsActive() && seen * unit > tolerance && rect.Intersection(window).Width() > 0 &&
                seen < rect.Height() * leastRowShown)
                report.Add(Fault::Cut, row,
                           fmt::format("shows {:.0f} of its {:.0f} units at the edge of its list at rest", seen * unit,
                                       rect.Height() * unit));
        }
    }
}

} // namespace

void FindCut(const Survey& survey, Report& report)
{
    FindMaskCuts(survey, report);
    FindRowCuts(survey, report);
}

} // namespace Harness::LayoutCheck
