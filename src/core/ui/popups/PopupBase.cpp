/*
 * Runs the life of a dialog from its show animation to its destruction, and fades its parts when
 * several dialogs are stacked. Creation wires the close button and, if so configured, the area
 * outside the window to Hide. Hide does its work once: it blocks input, emits the closed event and
 * waits for the "Hide" animation if there is an animator. FinishHiding then destroys the object
 * and runs the callbacks gathered meanwhile.
 */
#include "core/ui/popups/PopupBase.h"

#include "core/base/AnimatorExtension.h"
#include "core/base/TimedStreamExtensions.h"
#include "platform/data/Fields.h"
#include "platform/ui/Canvas.h"

namespace Sorvanta {
namespace {

/// As long as the window of a popup takes to appear, so that one window gives way to the next as it comes.
constexpr float stackFadeSeconds = 0.12f;

} // namespace

void PopupBase::Describe(Fields<PopupBase>& fields)
{
    fields.Require("closeButton", &PopupBase::closeButton);
    fields.Add("closeWhenOutsideTapped", &PopupBase::closeWhenOutsideTapped);
}

void PopupBase::Hide(Action onCompleted)
{
    if (IsDestroyed())
        return Call(onCompleted);
    // Stored before the check below, so that a call made during the animation still gets its
    // callback run.
    hiddenCallbacks.push_back(std::move(onCompleted));
    if (std::exchange(isHiding, true))
        return;
    CanvasGroup* group = GetComponent<CanvasGroup>();
    (group ? *group : Object().AddComponent<CanvasGroup>()).interactable = false;
    // isHiding is already true here, so a listener that restacks the open popups leaves this one
    // out.
    closedEvent.Emit();
    if (animator)
        Listen(AnimatorExtension::PlayAsObservable(*animator, "Hide"), [this] { FinishHiding(); });
    else
        FinishHiding();
}

bool PopupBase::HasVeil() const
{
    return std::ranges::any_of(Object().Children(),
                               [](const GameObject& part) { return part.name == outsideTapAreaName; });
}

void PopupBase::Stack(bool showsVeil, bool showsWindow, bool atOnce)
{
    struct Fade {
        Ref<CanvasGroup> group;
        float from;
        float to;
    };
    // Each fade starts from the alpha the part has now, so a restack in the middle of a fade goes
    // on without a jump: a part at 0.4 that is to show runs from 0.4 to 1.
    std::vector<Fade> fades;
    for (GameObject& part : Object().Children()) {
        CanvasGroup* group = part.GetComponent<CanvasGroup>();
        CanvasGroup& fading = group ? *group : part.AddComponent<CanvasGroup>();
        const bool shows = part.name == outsideTapAreaName ? showsVeil : showsWindow;
        fades.push_back({&fading, fading.alpha, shows ? 1.0f : 0.0f});
    }
    const auto pose = [fades](float progress) {
        for (const Fade& fade : fades) {
            if (fade.group)
                fade.group->alpha = Lerp(fade.from, fade.to, progress);
        }
    };
    // Dropped even when the pose is set at once, as a fade still running would overwrite the new
    // alphas.
    stacking.Dispose();
    if (atOnce)
        return pose(1);
    stacking = Listen(TimedStreamExtensions::TweenAsObservable(*this, 0, 1, stackFadeSeconds, TweenEaseType::EaseOut,
                                                               animator && animator->isRealtime),
                      pose, [pose] { pose(1); });
}

void PopupBase::OnCreate()
{
    animator = GetComponent<Animator>();
    if (animator)
        Listen(AnimatorExtension::EndAsObservable(*animator, "Show"), [this] { OnShown(); });

    const GameObject* outside = closeWhenOutsideTapped ? Object().Find(outsideTapAreaName) : nullptr;
    if (Button* button = outside ? outside->GetComponent<Button>() : nullptr)
        OnClick(button, [this] { Hide(); });
    OnDialogClick(closeButton, [this] { Hide(); });
}

void PopupBase::FinishHiding()
{
    Object().Destroy();
    // The list is moved out first, so that no callback can change the container this loop walks.
    for (const Action& callback : std::exchange(hiddenCallbacks, {}))
        Call(callback);
}

} // namespace Sorvanta
