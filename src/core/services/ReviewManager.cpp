#include "core/services/ReviewManager.h"

#include "core/define/DefineDeployment.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/base/Log.h"
#include "platform/system/Device.h"

namespace Sorvanta {

void ReviewManager::ShowReviewPopup() const
{
    PopupManager::Instance().Open<OkCancelPopup>()->SetUp(
        Deployment::Current().productTitle + "はいかがですか",
        "ゲームプレイありがとうございます！\n開発の励みになりますので、\nよろしければレビューをお願いいたします。",
        "レビュー", "キャンセル", [] { OpenWebPage(Define::ANDROID_STORE_URL()); }, true);
}

void OpenWebPage(const std::string& url)
{
    if (url.empty()) {
        PopupManager::Instance().Open<OkPopup>()->SetUp("お知らせ", "このページはまだ用意されていません。");
    } else if (const Status opened = Device::Current().OpenLink(url); !opened) {
        Log::Warning("{}", opened.Reason());
        ShowErrorPopup("ページを開けませんでした。");
    }
}

} // namespace Sorvanta
