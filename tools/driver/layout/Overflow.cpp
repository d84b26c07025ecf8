#include "core/ui/Ticker.h"
#include "driver/layout/Rules.h"
#include "platform/ui/Text.h"

namespace Harness::LayoutCheck {

/// Letters that run past the text's own rectangle, or lines below it. A ticker runs its text past a masked frame on
/// purpose.
void FindOverflow(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        const Platform::GameObject& object = drawn.Object();
        if (object.GetComponentInParent<Sorvanta::Ticker>())
            continue;
        const Platform::Rect rect = object.GetRect();
        const auto past = Past(rect, drawn.inkHere);
        const auto worst = std::ranges::max_element(past);
        if (*worst * drawn.scale > tolerance)
            report.Add(Fault::Overflow, object,
                       fmt::format("runs {:.0f} units past the {} of its {:.0f}x{:.0f} rectangle, at {:.1f} units",
                                   *worst * drawn.scale, sides[worst - past.begin()], rect.Width() * drawn.scale,
                                   rect.Height() * drawn.scale, drawn.smallestLetter));
    }
}

} // namespace Harness::LayoutCheck
