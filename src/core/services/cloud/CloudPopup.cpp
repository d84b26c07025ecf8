#include "core/services/cloud/CloudPopup.h"

#include "core/scenes/TransitionManager.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"

namespace Sorvanta {

void CloudPopup::Enter(Action work)
{
    TransitionManager::FadeOut(TransitionType::Loading, Bound([this, work = std::move(work)] {
                                   CloudSaveManager::Instance().Connect(Bound(work), ErrorHandler());
                               }));
}

void CloudPopup::Leave(Action onCurtainOpen)
{
    CloudSaveManager::Instance().Disconnect();
    TransitionManager::FadeIn(std::move(onCurtainOpen));
}

void CloudPopup::ShowError(CloudErrorType errorType)
{
    ShowErrorMessage(MessageOf(errorType));
    Leave();
}

void CloudPopup::ShowErrorMessage(std::string_view message)
{
    PopupManager::Instance().Open<OkPopup>()->SetUp("エラー", message);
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
