#pragma once

#include "core/base/SingletonComponent.h"
#include "platform/animation/Animator.h"

namespace Sorvanta {

/// Plays the two toasts. One that is already showing starts over.
class ToastManager : public TemplateSingleton<ToastManager> {
public:
    static void Describe(Fields<ToastManager>& fields);

    void ShowSaveToast() { saveToastAnimator->Play("Show"); }
    void ShowAchievementToast() { achievementToastAnimator->Play("Show"); }

private:
    Ref<Animator> saveToastAnimator;
    Ref<Animator> achievementToastAnimator;
};

/// Saves the game and shows the player that it does. Calls back when the save has ended.
void SaveWithToast(Action onCompleted = {});

} // namespace Sorvanta
