#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {

/// Letters that run past the edge of the screen, or of the game's column on a wide one.
void FindOffScreen(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        const auto off = Past(survey.Column(drawn.canvas), drawn.shownBounds);
        if (const auto most = std::ranges::max_element(off); *most * drawn.unit > tolerance)
            report.Add(Fault::OffScreen, drawn.Object(),
                       fmt::format("runs {:.0f} units past the {} of the screen", *most * drawn.unit,
                                   sides[most - off.begin()]));
    }
}

} // namespace Harness::LayoutCheck
