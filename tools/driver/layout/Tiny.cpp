#include "driver/layout/Rules.h"

namespace Harness::LayoutCheck {

/// Letters drawn smaller than a player can read, after shrinking to fit and the scales above them.
void FindTiny(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        if (drawn.smallestLetter < smallestFontSize - 0.05f)
            report.Add(Fault::Tiny, drawn.Object(), fmt::format("drawn at {:.1f} units", drawn.smallestLetter));
    }
}

} // namespace Harness::LayoutCheck
