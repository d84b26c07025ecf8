/*
 * Compares each pair of the survey's texts once and reports the later one when IsDoubled takes the
 * two for copies and their shown bounds meet.
 */
#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {

/// One text drawn twice, one copy over the other or a few units from it.
void FindDoubled(const Survey& survey, Report& report)
{
    const auto& texts = survey.Texts();
    for (size_t upper = 0; upper < texts.size(); ++upper) {
        for (size_t lower = 0; lower < upper; ++lower) {
            const DrawnText& below = texts[lower];
            const DrawnText& above = texts[upper];
            // The smaller unit gives the stricter limit: with units of 0.5 and 1, the meeting must
            // be at least twice the tolerance both wide and high.
            const float least = tolerance / std::min(below.unit, above.unit);
            const Platform::Rect meeting = below.shownBounds.Intersection(above.shownBounds);
            if (meeting.Width() >= least && meeting.Height() >= least && IsDoubled(below, above))
                report.Add(Fault::Doubled, above.Object(),
                           fmt::format("lies {:.0f}x{:.0f} units over a copy of it, {}", meeting.Width() * above.unit,
                                       meeting.Height() * above.unit, below.Object().Path()));
        }
    }
}

} // namespace Harness::LayoutCheck
