/*
 * Asks for a review in a popup that leads to the store page, by way of a function that opens web
 * pages and turns a failure into a popup.
 */
#include "core/services/ReviewManager.h"

#include "core/define/DefineDeployment.h"
#include "core/localization/LocalizationManager.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/base/Log.h"
#include "platform/system/Device.h"

namespace Sorvanta {
namespace {

/// A build made without a store or a website has no address to open.
constexpr std::string_view noPageMessage = "この版には開けるページがありません。\nこのまま遊びつづけられます。";

} // namespace

void ReviewManager::ShowReviewPopup() const
{
    PopupManager::Instance().Open<OkCancelPopup>()->SetUp(
        Deployment::Current().productTitle + "はいかがですか",
        "ゲームプレイありがとうございます！\n開発の励みになりますので、\nよろしければレビューをお願いいたします。",
        "レビュー", "キャンセル", [] { OpenWebPage(Define::ANDROID_STORE_URL()); }, true);
}

void OpenWebPage(const std::string& url)
{
    // An empty address is an expected case, so it brings a plain notice and no log entry.
    if (url.empty()) {
        PopupManager::Instance().Open<OkPopup>()->SetUp(LocalizationManager::GetLocalizedMessage("お知らせ"),
                                                        LocalizationManager::GetLocalizedMessage(noPageMessage));
    } else if (const Status opened = Device::Current().OpenLink(url); !opened) {
        // The log gets the exact reason, the player only a general message.
        Log::Warning("{}", opened.Reason());
        ShowErrorPopup("ページを開けませんでした。");
    }
}

} // namespace Sorvanta
