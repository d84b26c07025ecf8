/*
 * Holds the helpers that the battle's widgets share: texts, colours and gauges, placement over a
 * unit, and destruction at the end of an animation. Both animation helpers end in `DestroyAfter`,
 * which listens on the widget itself, calls back and then destroys it. `FollowOnScreen` likewise
 * hangs its placing step on the widget, so that nobody has to stop it.
 */
#include "battle/stage/ui/BattleWidgetParts.h"

#include "content/loading/CommonResourceManager.h"
#include "core/base/AnimatorExtension.h"
#include "core/base/TimedStreamExtensions.h"
#include "core/localization/LocalizationManager.h"
#include "platform/graphics/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"

#include <cmath>

namespace Sorvanta {
namespace {

// In the parent's coordinates, far enough out to hide a widget without switching it off, so that
// its own listeners go on.
constexpr Vector2 parkingPlace{5000, 5000};
constexpr std::string_view localizationCategory = "Battle";

void DestroyAfter(Component& widget, const Stream<>& ended, Action onEnded)
{
    // The callback runs first and may destroy the widget itself, so the object is held by a
    // reference that is checked again afterwards.
    widget.Listen(ended, [object = Ref<GameObject>(widget.Object()), onEnded = std::move(onEnded)] {
        Call(onEnded);
        if (object)
            object->Destroy();
    });
}

Vector2 KeptFromTheSides(const GameObject& widget, Vector2 local)
{
    const float edge = widget.Parent()->Size().x / 2;
    // With a parent 1000 wide and a widget 200 wide, the edge is 500 and the limit 400: x = 450 is
    // pulled in to 400, while x = 600 is out of view and stays. The floor of 0 centres a widget
    // wider than its parent and keeps the clamp's bounds in order.
    const float limit = std::max(edge - widget.Size().x / 2, 0.0f);
    return {std::abs(local.x) <= edge ? std::clamp(local.x, -limit, limit) : local.x, local.y};
}

} // namespace

std::string BattleText(std::string_view japanese)
{
    return LocalizationManager::GetLocalizedStringOr(localizationCategory, japanese);
}

void ShowAttribute(Image& image, BattleAttribute attribute)
{
    const auto* set = CommonResourceManager::Instance().attributeSpriteInfo.GetAttributeSpriteSet(attribute);
    image.SetEnabled(set != nullptr);
    if (set)
        image.sprite = set->letterSprite;
}

void ColorMpCost(Text& text, int currentMp, int cost, float warningRate)
{
    const TextColorInfo& colors = CommonResourceManager::Instance().textColorInfo;
    // The stricter test comes first. With 10 MP and a rate of 0.75, the warning starts at
    // ceil(7.5) = 8, so costs of 8 and 9 warn and 10 or more is danger.
    if (currentMp <= cost)
        text.gradient = colors.dangerTextColor;
    else if (static_cast<int>(std::ceil(warningRate * static_cast<float>(currentMp))) <= cost)
        text.gradient = colors.warningTextColor;
}

void FillGauge(Image& gauge, int value, int maximum)
{
    // The casts keep the fraction: 30 of 40 is 0.75, where integers would give 0.
    gauge.fillAmount = maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0;
}

Subscription CountGauge(Owner& owner, int from, int to, std::function<void(int value)> show, Action onCompleted)
{
    return owner.Listen(
        TimedStreamExtensions::NumberCountAsObservable(owner, int64_t{from}, int64_t{to}, gaugeCountSeconds),
        [show](int64_t value) { show(static_cast<int>(value)); },
        [show, to, onCompleted] {
            // The exact value is shown before the callback, so that whatever follows finds the
            // gauge finished.
            show(to);
            Call(onCompleted);
        });
}

void FollowOnScreen(GameObject& widget, Ref<GameObject> target, Ref<Camera> camera, float height)
{
    const auto place = [&widget, target, camera, height] {
        Vector2 local = parkingPlace;
        if (target && camera) {
            // A negative depth means that the target is behind the camera, where its projected
            // point would be misleading.
            if (const Vector3 screen = camera->WorldToScreenPoint(target->Position()); screen.z >= 0)
                local = KeptFromTheSides(widget, Ui::ToLocal(*widget.Parent(), screen) + Vector2(0, height));
        }
        widget.SetLocalPosition({local, 0});
    };
    // Placed once right away, so that the widget is not seen at its template's position before the
    // first layout step.
    place();
    // The camera moves in the late step, so any earlier step would trail it by a frame.
    widget.Listen(EveryFrame(Phase::Layout), place);
}

void DestroyAfterState(Component& widget, std::string stateName, Action onEnded)
{
    Animator* animator = widget.GetComponent<Animator>();
    // Without an animator there is no end to wait for, so one frame stands in and the callback
    // still comes.
    DestroyAfter(widget,
                 animator ? AnimatorExtension::EndAsObservable(*animator, std::move(stateName)).AsUnit()
                          : AfterFrames(1),
                 std::move(onEnded));
}

void PlayAndDestroy(Component& widget, std::string stateName, Action onEnded)
{
    Animator* animator = widget.GetComponent<Animator>();
    DestroyAfter(widget,
                 animator ? AnimatorExtension::PlayAsObservable(*animator, std::move(stateName)).AsUnit()
                          : AfterFrames(1),
                 std::move(onEnded));
}

Subscription DestroyOnDispose(Ref<Component> widget)
{
    return Subscription::Of([widget] {
        // The widget may have destroyed itself by the time the handle is disposed.
        if (widget)
            widget->Object().Destroy();
    });
}

} // namespace Sorvanta
