#include "driver/layout/Rules.h"
#include "platform/ui/ScrollView.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// Whether the window of a list ends in a hard edge, where a soft one would fade its content out as more to come.
bool HasHardEdge(const ScrollView& list)
{
    return list.softEdge <= 0;
}

} // namespace

/// Letters that the hard edge of a list's window slices while the list rests at its start, such as the last line
/// that a help shows or a first row that begins above the window's top. A list that the player has scrolled, or that
/// moves, cuts its rows wherever it stops.
void FindSliced(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        if (!drawn.slicedBy || drawn.deepestSlice * drawn.unit <= tolerance)
            continue;
        const auto* list = drawn.slicedBy->GetComponentInParent<ScrollView>();
        if (list && list->Offset() <= 0 && !list->IsPressed() && HasHardEdge(*list))
            report.Add(Fault::Sliced, drawn.Object(),
                       fmt::format("loses {:.0f} units of its letters to the hard edge of {}",
                                   drawn.deepestSlice * drawn.unit, drawn.slicedBy->Path()));
    }
}

} // namespace Harness::LayoutCheck
