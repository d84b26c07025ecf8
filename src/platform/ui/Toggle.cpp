/*
 * Switches a button between two states. Clicks and code both go through SetOn, which shows the new
 * state, settles the group and then emits.
 */
#include "platform/ui/Toggle.h"

#include "platform/data/Fields.h"

namespace Platform {

void Toggle::Describe(Fields<Toggle>& fields)
{
    fields.Inherit<Button>();
    fields.Add("isOn", &Toggle::isOn);
    fields.Add("onObject", &Toggle::onObject);
    fields.Add("offObject", &Toggle::offObject);
}

void Toggle::SetOn(bool value)
{
    if (std::exchange(isOn, value) == value)
        return;
    ShowValue();
    // Only switching on reaches the group, so the nested calls with false go no deeper. With A on,
    // turning on B emits A's false before B's true.
    if (const auto* group = value ? Object().GetComponentInParent<ToggleGroup>() : nullptr) {
        for (Toggle* other : group->Object().GetComponentsInChildren<Toggle>()) {
            if (other != this)
                other->SetOn(false);
        }
    }
    changed.Emit(value);
}

Stream<bool> Toggle::Values()
{
    return Stream<bool>(Bound([this](const Observer<bool>& observer) {
        observer.Next(isOn);
        changed.Feed(observer);
    }));
}

void Toggle::OnClicked()
{
    // In a group this asks for on every time, which changes nothing when it already is.
    SetOn(!isOn || Object().GetComponentInParent<ToggleGroup>());
    Button::OnClicked();
}

void Toggle::ShowValue()
{
    if (onObject)
        onObject->SetActive(isOn);
    if (offObject)
        offObject->SetActive(!isOn);
}

} // namespace Platform
