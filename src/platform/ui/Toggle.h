#pragma once

#include "platform/ui/Button.h"

namespace Platform {

/// Lets only one of the toggles below its object be on. A click on that one leaves it on.
class ToggleGroup : public Component {};

/// A button that each click switches on or off.
class Toggle : public Button {
public:
    static void Describe(Fields<Toggle>& fields);

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    /// Every change, whether the player or the code made it.
    Stream<bool> OnValueChanged() const { return changed; }
    /// The value now, then every change.
    Stream<bool> Values();

private:
    void OnCreate() override { ShowValue(); }
    void OnClicked() override;
    void ShowValue();

    bool isOn = false;
    /// Each is active exactly in its state.
    Ref<GameObject> onObject;
    Ref<GameObject> offObject;
    Subject<bool> changed;
};

} // namespace Platform
