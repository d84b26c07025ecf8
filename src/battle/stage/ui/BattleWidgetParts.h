#pragma once

#include "content/master/BattleCodes.h"
#include "core/base/Namespaces.h"
#include "platform/scene/Template.h"

namespace Platform {
class Animator;
class Camera;
class Image;
class Text;
} // namespace Platform

// What the battle's widgets have in common.
namespace Sorvanta {

/// The share of the caster's MP from which a cost is shown as a warning, unless a template says otherwise.
constexpr float usualMpWarningRate = 0.75f;
/// How long a gauge takes to reach a new value, in game time.
constexpr float gaugeCountSeconds = 0.5f;
/// The normalized time that cuts to the end of an animator's state.
constexpr float stateEnd = 1;

/// One of the battle's own Japanese texts, in English for a player who does not read Japanese.
std::string BattleText(std::string_view japanese);
/// Shows the attribute's letter, or disables the image when it has none.
void ShowAttribute(Image& image, BattleAttribute attribute);
/// Colours a cost that would take all of the caster's MP, or most of it. Any other keeps its colour.
void ColorMpCost(Text& text, int currentMp, int cost, float warningRate);
/// Fills the gauge; it stays empty for a maximum of 0.
void FillGauge(Image& gauge, int value, int maximum);
/// Calls `show` with each step of a gauge's count, and last with exactly `to`.
Subscription CountGauge(Owner& owner, int from, int to, std::function<void(int value)> show, Action onCompleted = {});

/// Keeps the widget `height` above the target's place on screen for as long as it lives, and off screen while the
/// target is behind the camera or gone. While the target is in view, the widget's width stays within its parent's.
void FollowOnScreen(GameObject& widget, Ref<GameObject> target, Ref<Camera> camera, float height);

/// Calls back when the state (or any, for an empty name) has ended, and then destroys the widget.
void DestroyAfterState(Component& widget, std::string stateName, Action onEnded = {});
/// Plays the state first.
void PlayAndDestroy(Component& widget, std::string stateName, Action onEnded = {});
/// A handle whose disposal destroys the widget. Dropping it leaves the widget alone.
Subscription DestroyOnDispose(Ref<Component> widget);

/// Shows a banner whose `SetUp` takes the arguments and then the callback. Without a template, that comes a frame
/// later.
template <class Banner, class... Args>
Subscription ShowBanner(const TemplateOf<Banner>& source, GameObject& holder, Action onCompleted, Args... args)
{
    const Ref<Banner> banner = source.Instantiate(holder);
    if (!banner)
        return holder.Listen(AfterFrames(1), std::move(onCompleted));
    banner->SetUp(args..., std::move(onCompleted));
    return DestroyOnDispose(banner);
}

} // namespace Sorvanta
