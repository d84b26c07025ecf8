#include "core/ui/popups/PopupBase.h"

#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"
#include "platform/ui/Canvas.h"

namespace Sorvanta {

void PopupBase::Describe(Fields<PopupBase>& fields)
{
    fields.Require("closeButton", &PopupBase::closeButton);
    fields.Add("closeWhenOutsideTapped", &PopupBase::closeWhenOutsideTapped);
}

void PopupBase::Hide(Action onCompleted)
{
    if (IsDestroyed())
        return Call(onCompleted);
    hiddenCallbacks.push_back(std::move(onCompleted));
    if (std::exchange(isHiding, true))
        return;
    CanvasGroup* group = GetComponent<CanvasGroup>();
    (group ? *group : Object().AddComponent<CanvasGroup>()).interactable = false;
    closedEvent.Emit();
    if (animator)
        Listen(AnimatorExtension::PlayAsObservable(*animator, "Hide"), [this] { FinishHiding(); });
    else
        FinishHiding();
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
    for (const Action& callback : std::exchange(hiddenCallbacks, {}))
        Call(callback);
}

} // namespace Sorvanta
