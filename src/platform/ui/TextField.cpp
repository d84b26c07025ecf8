/*
 * Edits one line of text while the field has focus. A click gives focus, Update applies Backspace
 * and typed characters, and Enter, a touch elsewhere or no longer being interactable takes it
 * away. New characters go through Append, which filters them and then brings the label,
 * placeholder and blink timing up to date.
 */
#include "platform/ui/TextField.h"

#include "platform/data/Fields.h"
#include "platform/input/Input.h"
#include "platform/system/Clock.h"
#include "platform/ui/Text.h"

namespace Platform {
namespace {

constexpr double blinkSeconds = 1.0;

} // namespace

void TextField::Describe(Fields<TextField>& fields)
{
    fields.Inherit<Control>();
    fields.Require("label", &TextField::label);
    fields.Add("placeholder", &TextField::placeholder);
    fields.Add("caret", &TextField::caret);
    fields.Add("accepts", &TextField::accepts);
    fields.Add("maxLength", &TextField::maxLength);
}

void TextField::SetText(std::string_view value)
{
    // Copied first because `value` may be a view into `text` itself, which clearing would spoil.
    const std::string typed(value);
    text.clear();
    Append(typed);
}

void TextField::FinishLayout()
{
    if (caret)
        caret->SetAnchoredPosition({std::min(label->PreferredSize().x, label->Object().Size().x), 0});
}

void TextField::OnCreate()
{
    label->rich = false;
    SetText("");
}

void TextField::OnClicked()
{
    isFocused = true;
    lastEditTime = Time::RealElapsed();
}

void TextField::Update()
{
    const auto touches = Input::Touches();
    const bool isTouchedElsewhere = !touches.empty() && touches.front().phase == TouchPhase::Began && !IsPressed();
    if (isFocused && Input::WasPressed(Key::Backspace) && !text.empty())
        SetText(LeadingCodePoints(text, CountCodePoints(text) - 1));
    if (isFocused && !Input::TypedText().empty())
        Append(Input::TypedText());
    if (isTouchedElsewhere || Input::WasPressed(Key::Enter) || !IsInteractable())
        isFocused = false;
    // The blink counts from the last edit or click, so the caret shows for the first half second
    // after it.
    if (caret)
        caret->SetActive(isFocused && std::fmod(Time::RealElapsed() - lastEditTime, blinkSeconds) < blinkSeconds / 2);
}

void TextField::Append(std::string_view typed)
{
    while (!typed.empty() && (maxLength <= 0 || std::cmp_less(CountCodePoints(text), maxLength))) {
        const std::string_view before = typed;
        // Popping shortens `typed`, so the difference in size is the character's bytes: 5 before
        // and 3 after copies 2. Refused characters don't count towards `maxLength`.
        if (Accepts(PopCodePoint(typed)))
            text += before.substr(0, before.size() - typed.size());
    }
    label->SetText(text);
    if (placeholder)
        placeholder->SetActive(text.empty());
    lastEditTime = Time::RealElapsed();
}

bool TextField::Accepts(char32_t character) const
{
    // Control characters below the space, such as line breaks and tabs, are refused.
    return accepts == Characters::Digits ? character >= U'0' && character <= U'9' : character >= U' ';
}

} // namespace Platform
