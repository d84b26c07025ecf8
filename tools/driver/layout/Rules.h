#pragma once

#include "driver/layout/Survey.h"

/// The rules of the layout check, one for each kind of finding, each in the file of its kind's name. A new kind is
/// a file of its own and a line in the list below.
namespace Harness::LayoutCheck {

using Rule = void (*)(const Survey& survey, Report& report);

struct KindOfFinding {
    Rule rule;
    /// Whether it is looked for only when every kind is asked for, until the content that it finds is mended.
    bool isPending = false;
};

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
void FindCollide(const Survey& survey, Report& report);
void FindOnPicture(const Survey& survey, Report& report);
void FindPictureOffScreen(const Survey& survey, Report& report);
void FindSeeThrough(const Survey& survey, Report& report);
void FindSliced(const Survey& survey, Report& report);
void FindLinesOverlap(const Survey& survey, Report& report);
void FindFaint(const Survey& survey, Report& report);

// One a line, so that a new kind adds one.
// clang-format off
inline constexpr KindOfFinding kinds[] = {
    {FindOverflow},
    {FindOffScreen},
    {FindTiny},
    {FindOverlap},
    {FindCovered},
    {FindCut},
    {FindOutOfBox},
    {FindLost},
    {FindSquashed},
    {FindDoubled},
    {FindUnderBanner},
    {FindCollide},
    {FindOnPicture},
    {FindPictureOffScreen},
    {FindSeeThrough},
    {FindSliced},
    {FindLinesOverlap},
    {FindFaint},
};
// clang-format on

} // namespace Harness::LayoutCheck
