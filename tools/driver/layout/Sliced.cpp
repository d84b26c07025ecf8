#include "driver/layout/Rules.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// The list whose window slices what it holds while it rests at its start, and ends in a hard edge, where a soft
/// one would fade its content out as more to come. A list that the player has scrolled, or that moves, cuts its rows
/// wherever it stops.
const ScrollView* RestingListOf(const GameObject* window)
{
    const auto* list = window ? window->GetComponentInParent<ScrollView>() : nullptr;
    return list && list->Offset() <= 0 && !list->IsPressed() && list->softEdge <= 0 ? list : nullptr;
}

/// Whether the window's edge runs through the row of the list that holds an object, rather than between rows.
bool CrossesItsRow(const ScrollView& list, const GameObject& object)
{
    const GameObject& content = list.Content();
    const GameObject* row = &object;
    while (row->Parent() && row->Parent() != &content)
        row = row->Parent();
    if (row->Parent() != &content)
        return false;
    const Rect rect = Ui::ScreenRect(*row);
    const float seen = rect.Intersection(Ui::ScreenRect(*content.Parent())).Height();
    return seen > 0 && seen < rect.Height();
}

} // namespace

/// Letters or pictures that the hard edge of a list's window slices while the list rests at its start, such as the
/// last line that a help shows, a first row that begins above the window's top, or the pictures of a last row cut
/// through.
void FindSliced(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        if (drawn.deepestSlice * drawn.unit > tolerance && RestingListOf(drawn.slicedBy))
            report.Add(Fault::Sliced, drawn.Object(),
                       fmt::format("loses {:.0f} units of its letters to the hard edge of {}",
                                   drawn.deepestSlice * drawn.unit, drawn.slicedBy->Path()));
    }
    for (const DrawnImage& drawn : survey.Images()) {
        const float unit = survey.UnitOf(drawn.canvas);
        if (drawn.deepestSlice * unit <= tolerance)
            continue;
        if (const auto* list = RestingListOf(drawn.slicedBy); list && CrossesItsRow(*list, drawn.Object()))
            report.Add(Fault::Sliced, drawn.Object(),
                       fmt::format("loses {:.0f} units of its picture to the hard edge of {}",
                                   drawn.deepestSlice * unit, drawn.slicedBy->Path()));
    }
}

} // namespace Harness::LayoutCheck
