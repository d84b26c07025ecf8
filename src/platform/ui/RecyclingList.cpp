/*
 * Keeps views only for the rows that the window touches, using a table of row tops that Reload
 * builds from the source. After each scroll step the range in sight is searched in that table,
 * views outside it become spares, and the source is asked for the rows that lack a view. A change
 * in the number or height of rows needs another Reload.
 */
#include "platform/ui/RecyclingList.h"

#include "platform/data/Fields.h"

namespace Platform {

void RecyclingList::Describe(Fields<RecyclingList>& fields)
{
    fields.Inherit<ScrollView>();
    fields.Add("padding", &RecyclingList::padding);
}

void RecyclingList::Reload()
{
    RecycleOutside(0, 0);
    // With padding 10 and rows of 50 and 70 this becomes 10, 60, 130, and the content is 140 high.
    rowTops.assign(1, padding);
    for (int row = 0, count = sourceOwner ? source->RowCount() : 0; row < count; ++row)
        rowTops.push_back(rowTops.back() + source->RowHeight(row));
    Content().SetSize({Content().Size().x, rowTops.back() + padding});
    ScrollTo(0);
    // Part-way through a scroll, one more row is in sight than at the top. Making it now spares that frame the work.
    for (int row = 0; row + 1 < std::ssize(rowTops) && rowTops[std::max(row - 1, 0)] - padding < ViewLength(); ++row)
        Show(row);
    // A row made ahead that is not in sight goes to the spares here.
    ShowRowsInSight();
}

void RecyclingList::LateUpdate()
{
    ScrollView::LateUpdate();
    ShowRowsInSight();
}

void RecyclingList::ShowRowsInSight()
{
    if (!sourceOwner || rowTops.empty())
        return;
    const auto tops = std::span(rowTops).first(rowTops.size() - 1);
    const auto bottoms = std::span(rowTops).subspan(1);
    // A row that merely touches an edge is left out. With rows of 50, no padding, offset 50 and a
    // view of 100, this gives rows 1 and 2.
    const int first = static_cast<int>(std::ranges::upper_bound(bottoms, Offset()) - bottoms.begin());
    const int end = static_cast<int>(std::ranges::lower_bound(tops, Offset() + ViewLength()) - tops.begin());
    // This comes before Show, so that the views just freed can be taken again.
    RecycleOutside(first, end);
    for (int row = first; row < end; ++row) {
        if (std::ranges::find(shown, row, &ShownRow::row) == shown.end())
            Show(row);
    }
}

void RecyclingList::Show(int row)
{
    GameObject& view = source->RowView(*this, row);
    view.SetAnchors({{0, 1}, {1, 1}});
    view.SetPivot({0.5f, 1});
    view.SetSizeDelta({0, rowTops[row + 1] - rowTops[row]});
    view.SetAnchoredPosition({0, -rowTops[row]});
    shown.push_back({row, view});
}

void RecyclingList::RecycleOutside(int first, int end)
{
    std::erase_if(shown, [&](const ShownRow& entry) {
        if (entry.row >= first && entry.row < end)
            return false;
        entry.view->SetActive(false);
        spares.push_back(entry.view);
        return true;
    });
}

GameObject* RecyclingList::TakeSpare()
{
    if (spares.empty())
        return nullptr;
    GameObject& view = *spares.back();
    spares.pop_back();
    view.SetActive(true);
    return &view;
}

} // namespace Platform
