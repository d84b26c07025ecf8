/*
 * Registers the toast animators and pairs the save toast with the save itself.
 */
#include "core/ui/ToastManager.h"

#include "core/state/GameManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void ToastManager::Describe(Fields<ToastManager>& fields)
{
    fields.Require("saveToastAnimator", &ToastManager::saveToastAnimator);
    fields.Require("achievementToastAnimator", &ToastManager::achievementToastAnimator);
}

void SaveWithToast(Action onCompleted)
{
    // The toast starts before the save, and `onCompleted` waits for the save alone.
    ToastManager::Instance().ShowSaveToast();
    GameManager::Instance().SaveData(std::move(onCompleted));
}

} // namespace Sorvanta
