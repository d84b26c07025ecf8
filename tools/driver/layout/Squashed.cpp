#include "core/ui/Ticker.h"
#include "driver/layout/Rules.h"
#include "platform/ui/Image.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// Letters drawn narrower than this share of their height's scale look squashed.
constexpr float narrowestLetters = 0.8f;

float SqueezeOf(const GameObject& object)
{
    const Placement placement = Placement::From(object.LocalToWorld());
    return glm::length(placement.right) / std::max(glm::length(placement.up), 1e-6f);
}

/// The object on or above a text whose scale narrows its letters. A card that turns over narrows its pictures with
/// them, and only letters narrowed alone look squashed.
const GameObject& NarrowingOf(const GameObject& text)
{
    const GameObject* narrowing = &text;
    for (const GameObject* at = text.Parent(); at; at = at->Parent()) {
        if (SqueezeOf(*at) >= narrowestLetters)
            break;
        narrowing = at;
    }
    return *narrowing;
}

bool IsSquashed(const Survey& survey, const DrawnText& drawn)
{
    if (drawn.squeeze >= narrowestLetters)
        return false;
    const GameObject& narrowing = NarrowingOf(drawn.Object());
    return std::ranges::none_of(survey.Images(),
                                [&](const DrawnImage& image) { return image.Object().IsWithin(narrowing); });
}

} // namespace

/// Letters drawn narrower than their height allows. A ticker condenses a name that nearly fits.
void FindSquashed(const Survey& survey, Report& report)
{
    for (const DrawnText& drawn : survey.Texts()) {
        if (!drawn.Object().GetComponentInParent<Sorvanta::Ticker>() && IsSquashed(survey, drawn))
            report.Add(Fault::Squashed, drawn.Object(),
                       fmt::format("its letters are {:.0f}% as wide as their height allows, at {:.1f} units",
                                   drawn.squeeze * 100, drawn.smallestLetter));
    }
}

} // namespace Harness::LayoutCheck
