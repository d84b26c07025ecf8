#include "driver/layout/Rules.h"
#include "platform/ui/Control.h"
#include "platform/ui/Text.h"

#include <set>

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// The least contrast between letters and what lies behind them that large text may have.
constexpr float leastContrast = 3;
/// Behind letters that pictures cover less than this, what shows is not known.
constexpr float knownBehind = 0.9f;
/// Letters whose group is clearer than this are fading in or out, and faint only for the moment.
constexpr float solidGroup = 0.9f;

/// The relative luminance of a colour on the screen.
float LuminanceOf(const Color& color)
{
    const auto linear = [](float channel) {
        return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastOf(const Color& a, const Color& b)
{
    const float first = LuminanceOf(a);
    const float second = LuminanceOf(b);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

/// `color` laid over `below` as opaque as its alpha.
Color Over(const Color& below, const Color& color)
{
    const auto mix = [&](float under, float over) { return under * (1 - color.a) + over * color.a; };
    return {mix(below.r, color.r), mix(below.g, color.g), mix(below.b, color.b), below.a + (1 - below.a) * color.a};
}

/// What the pictures drawn before a text show behind its letters, with how much of it they cover.
Color BehindOf(const Survey& survey, const DrawnText& drawn)
{
    Color behind = Color::Clear();
    for (const DrawnImage& image : survey.Images()) {
        if (image.drawing < drawn.drawing && !image.area.Intersection(drawn.shownBounds).IsEmpty())
            behind = Over(behind, image.ColorOver(drawn.shownBounds));
    }
    return behind;
}

/// The colours that a text's letters are drawn in: its own, and those that tags give some of its letters.
std::set<std::tuple<float, float, float, float>> ColorsOf(Text& text)
{
    std::set<std::tuple<float, float, float, float>> colors;
    for (const Letter& letter : text.LaidOut().Letters()) {
        const Color color = letter.color.value_or(text.color);
        colors.emplace(color.r, color.g, color.b, text.color.a);
    }
    return colors;
}

/// The least contrast of a text's letters with what lies behind them. An outline counts as part of its letters.
float LeastContrastOf(const DrawnText& drawn, const Color& behind)
{
    Text& text = *drawn.text;
    float least = std::numeric_limits<float>::infinity();
    for (const auto& [r, g, b, a] : ColorsOf(text)) {
        const Color letter = Over(behind, Color{r, g, b, a * drawn.tint.a} * drawn.tint.WithAlpha(1));
        float contrast = ContrastOf(letter, behind);
        if (text.outline > 0)
            contrast = std::max(contrast, ContrastOf(Over(behind, text.outlineColor * drawn.tint), behind));
        least = std::min(least, contrast);
    }
    return least;
}

} // namespace

/// Letters whose contrast with what lies behind them is below the large-text level of 3:1. An inactive control's
/// letters are dimmed on purpose, as is a copy of a text that fades over it, and a group that fades in or out is faint
/// only for the moment; letters over the stage or over pictures that do not cover them are left out, since what lies
/// behind them is not known.
void FindFaint(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        const Control* control = drawn.Object().GetComponentInParent<Control>();
        const auto isEcho = [&](const DrawnText& other) { return &other != &drawn && IsCopy(other, drawn); };
        if ((control && !control->IsInteractable()) || Survey::IsMeantToLieOver(drawn) || drawn.tint.a < solidGroup ||
            std::ranges::any_of(survey.Texts(), isEcho))
            continue;
        const Color behind = BehindOf(survey, drawn);
        if (behind.a < knownBehind)
            continue;
        if (const float contrast = LeastContrastOf(drawn, behind); contrast < leastContrast)
            report.Add(Fault::Faint, drawn.Object(),
                       fmt::format("its letters have a contrast of {:.1f} to 1 with what lies behind them, over {:.0f}x"
                                   "{:.0f} units",
                                   contrast, drawn.shownBounds.Width() * drawn.unit,
                                   drawn.shownBounds.Height() * drawn.unit));
    }
}

} // namespace Harness::LayoutCheck
