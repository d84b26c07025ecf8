#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {

/// Letters of one line of a text over those of the next, from a line height too small for its letters.
void FindLinesOverlap(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        const float least = tolerance / drawn.unit;
        Platform::Rect overlap;
        for (size_t upper = 0; upper < drawn.shown.size(); ++upper) {
            for (size_t lower = upper + 1; lower < drawn.shown.size(); ++lower) {
                if (drawn.lineOfShown[lower] != drawn.lineOfShown[upper] + 1)
                    continue;
                const Platform::Rect both = drawn.shown[upper].Intersection(drawn.shown[lower]);
                if (both.Width() >= least && both.Height() >= least)
                    overlap = Union(overlap, both);
            }
        }
        if (!overlap.IsEmpty())
            report.Add(Fault::LinesOverlap, drawn.Object(),
                       fmt::format("lays {:.0f}x{:.0f} units of a line's letters over the next line's",
                                   overlap.Width() * drawn.unit, overlap.Height() * drawn.unit));
    }
}

} // namespace Harness::LayoutCheck
