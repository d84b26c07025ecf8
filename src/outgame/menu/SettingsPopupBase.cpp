/*
 * Tracks whether a settings popup has handed out its settings for writing, and saves on closing
 * only if it has.
 */
#include "outgame/menu/SettingsPopupBase.h"

#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"

namespace Sorvanta {

void SettingsPopupBase::Hide(Action onCompleted)
{
    PopupBase::Hide(std::move(onCompleted));
    // Reading the flag also clears it, so a second `Hide` without further changes saves nothing.
    if (!std::exchange(isValueChanged, false))
        return;
    SaveWithToast();
}

const SettingInfo& SettingsPopupBase::Settings()
{
    return GameManager::Instance().SettingInfo();
}

SettingInfo& SettingsPopupBase::ChangeSettings()
{
    isValueChanged = true;
    return GameManager::Instance().SettingInfo();
}

} // namespace Sorvanta
