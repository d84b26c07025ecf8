#pragma once

#include "driver/layout/Survey.h"

/// The rules of the layout check, one for each kind of finding, each in the file of its kind's name. A new kind is
/// a file of its own and a line in the list below.
namespace Harness::LayoutCheck {

using Rule = void (*)(const Survey& survey, Report& report);

void FindOverflow(const Survey& survey, Report& report);
void FindOffScreen(const Survey& survey, Report& report);
void FindTiny(const Survey& survey, Report& report);
void FindOverlap(const Survey& survey, Report& report);
void FindCovered(const Survey& survey, Report& report);
void FindCut(const Survey& survey, Report& report);
void FindOutOfBox(const Survey& survey, Report& report);
void FindLost(const Survey& survey, Report& report);
void FindSquashed(const Survey& survey, Report& report);
void FindDoubled(const Survey& survey, Report& report);
void FindUnderBanner(const Survey& survey, Report& report);

inline constexpr Rule rules[] = {
    FindOverflow, FindOffScreen, FindTiny,     FindOverlap, FindCovered,     FindCut,
    FindOutOfBox, FindLost,      FindSquashed, FindDoubled, FindUnderBanner,
};

} // namespace Harness::LayoutCheck
