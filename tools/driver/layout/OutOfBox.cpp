#include "driver/layout/Rules.h"
#include "platform/system/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"

namespace Harness::LayoutCheck {
namespace {

using namespace Platform;

/// A text that lies mostly on a plate, a control or a row of a list belongs to it, and should stay on it.
void FindOutOfHolder(const Survey& survey, const DrawnText& drawn, Report& report)
{
    const GameObject& object = drawn.Object();
    if (Survey::IsMeantToLieOver(drawn) || drawn.shown.empty())
        return;
    const Rect ink = drawn.shownBounds.Intersection(Screen::Current().Area());
    const auto check = [&](const Rect& box, const GameObject& holder) {
        if (!box.Contains(ink.Center()))
            return false;
        const auto past = Past(box, ink);
        const auto most = std::ranges::max_element(past);
        if (*most * drawn.unit <= tolerance)
            return false;
        report.Add(Fault::OutOfBox, object,
                   fmt::format("runs {:.0f} units past the {} of {}", *most * drawn.unit, sides[most - past.begin()],
                               holder.Path()));
        return true;
    };
    for (const DrawnImage& image : survey.Images()) {
        if (image.drawing <= drawn.drawing && image.isSolid && image.opacity >= veilOpacity &&
            image.canvas == drawn.canvas && object.IsWithin(image.Object()) && !survey.IsLayer(image) &&
            check(image.area, image.Object()))
            return;
    }
    for (const ShownControl& shown : survey.Controls()) {
        if (shown.isShown && shown.isUpright && !shown.face.IsEmpty() && !survey.IsBackdrop(shown) &&
            object.IsWithin(shown.Object()) && check(shown.face, shown.Object()))
            return;
    }
    for (const GameObject* at = &object; at->Parent(); at = at->Parent()) {
        const auto* list = at->Parent()->GetComponentInParent<ScrollView>();
        if (list && &list->Content() == at->Parent() && check(Ui::ScreenRect(*at), *at))
            return;
    }
}

/// Whether a solid plate lies between a button and a text over it, other than the button's own.
bool HasPlateBetween(const Survey& survey, const ShownControl& shown, const DrawnText& drawn, const Rect& where)
{
    return std::ranges::any_of(survey.Images(), [&](const DrawnImage& image) {
        return image.isSolid && image.opacity >= veilOpacity && image.canvas == drawn.canvas &&
               image.drawing > shown.drawing && image.drawing < drawn.drawing &&
               image.OpacityOver(where) >= veilOpacity && !image.Object().IsWithin(shown.Object());
    });
}

/// A text drawn across the edge of a button that it is no part of seems to belong to it and to stray from it at
/// once, unless it lies on a plate of its own, as a tag does. A button drawn over a text covers it instead.
void FindAcrossButton(const Survey& survey, const DrawnText& drawn, const ShownControl& shown, Report& report)
{
    const auto* button = dynamic_cast<const Button*>(shown.control);
    const GameObject& object = drawn.Object();
    if (!button || !shown.isShown || !shown.isUpright || shown.canvas != drawn.canvas ||
        shown.drawing > drawn.drawing || survey.IsBackdrop(shown) || object.IsWithin(button->Object()) ||
        Survey::IsMeantToLieOver(drawn))
        return;
    const float least = tolerance / drawn.unit;
    const Rect ink = drawn.shownBounds.Intersection(Screen::Current().Area());
    const Rect& face = shown.face;
    const Rect inside = ink.Intersection(face);
    if (inside.Width() < least || inside.Height() < least || HasPlateBetween(survey, shown, drawn, inside))
        return;
    const float outside[] = {ink.max.y - face.max.y, face.min.y - ink.min.y, face.min.x - ink.min.x,
                             ink.max.x - face.max.x};
    constexpr std::string_view edges[] = {"top", "bottom", "left", "right"};
    const auto most = std::ranges::max_element(outside);
    if (*most >= least)
        report.Add(Fault::OutOfBox, object,
                   fmt::format("lies {:.0f} units across the {} edge of {}", *most * drawn.unit,
                               edges[most - std::begin(outside)], button->Object().Path()));
}

} // namespace

void FindOutOfBox(const Survey& survey, Report& report)
{
    for (const DrawnText& text : survey.Texts())
        FindOutOfHolder(survey, text, report);
    for (const DrawnText& text : survey.Texts()) {
        for (const ShownControl& control : survey.Controls())
            FindAcrossButton(survey, text, control, report);
    }
}

} // namespace Harness::LayoutCheck
