#pragma once

#include "platform/ui/Control.h"

namespace Platform {

/// A value that is chosen by sliding a handle from left to right.
class Slider : public Control {
public:
    static void Describe(Fields<Slider>& fields);

    float Value() const { return value; }
    /// Keeps it within the range, and whole if it must be.
    void SetValue(float wanted);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float limit);

    /// Every change, whether the player or the code made it.
    Stream<float> OnValueChanged() const { return changed; }
    /// The value now, then every change.
    Stream<float> Values();

    void PrepareLayout() override;

private:
    void OnCreate() override { SetValue(value); }
    bool TakesDrags() const override { return true; }
    void OnPressed(Vector2 point) override { OnDragged(point); }
    void OnDragged(Vector2 point) override;

    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    /// Its anchor travels across its parent.
    Ref<GameObject> handle;
    /// Its right anchor follows the value.
    Ref<GameObject> fill;
    Subject<float> changed;
};

} // namespace Platform
