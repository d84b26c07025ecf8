/*
 * Brackets cloud work between closing the curtain and opening it, so that the connection lasts
 * just as long as the work.
 */
#include "core/services/cloud/CloudPopup.h"

#include "core/scenes/TransitionManager.h"
#include "core/ui/popups/OkPopup.h"

namespace Sorvanta {

void CloudPopup::Enter(Action work)
{
    // When the connection fails, `work` is skipped and `ShowError` opens the curtain.
    TransitionManager::FadeOut(TransitionType::Loading, Bound([this, work = std::move(work)] {
                                   CloudSaveManager::Instance().Connect(Bound(work), ErrorHandler());
                               }));
}

void CloudPopup::Leave(Action onCurtainOpen)
{
    // Disconnecting cancels what still runs, before the player can act again.
    CloudSaveManager::Instance().Disconnect();
    TransitionManager::FadeIn(std::move(onCurtainOpen));
}

void CloudPopup::ShowError(CloudErrorType errorType)
{
    ShowErrorPopup(MessageOf(errorType));
    Leave();
}

std::string_view CloudPopup::MessageOf(CloudErrorType errorType) const
{
    switch (errorType) {
    case CloudErrorType::Cancelled: return "キャンセルしました";
    case CloudErrorType::CannotConnect: return "サーバーに接続できませんでした";
    default: return "エラーが発生しました";
    }
}

} // namespace Sorvanta
