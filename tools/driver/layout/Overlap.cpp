#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {
namespace {

void FindOverlap(const Survey& survey, const DrawnText& lower, const DrawnText& upper, Report& report)
{
    const float least = tolerance / std::min(lower.unit, upper.unit);
    const Platform::Rect meeting = lower.shownBounds.Intersection(upper.shownBounds);
    if (meeting.Width() < least || meeting.Height() < least || IsCopy(lower, upper) || IsDoubled(lower, upper))
        return;
    Platform::Rect overlap;
    for (const Platform::Rect& below : lower.shown) {
        for (const Platform::Rect& above : upper.shown) {
            const Platform::Rect both = below.Intersection(above);
            if (both.Width() >= least && both.Height() >= least && !survey.IsHidden(lower, upper.drawing, both))
                overlap = Union(overlap, both);
        }
    }
    if (!overlap.IsEmpty())
        report.Add(Fault::Overlap, upper.Object(),
                   fmt::format("lies {:.0f}x{:.0f} units over {}", overlap.Width() * upper.unit,
                               overlap.Height() * upper.unit, lower.Object().Path()));
}

} // namespace

/// Letters of two texts over each other, but for a copy of a text, which is an effect or doubled, and where a layer
/// between them hides the lower one.
void FindOverlap(const Survey& survey, Report& report)
{
    const auto& texts = survey.Texts();
    for (size_t upper = 0; upper < texts.size(); ++upper) {
        for (size_t lower = 0; lower < upper; ++lower)
            FindOverlap(survey, texts[lower], texts[upper], report);
    }
}

} // namespace Harness::LayoutCheck
