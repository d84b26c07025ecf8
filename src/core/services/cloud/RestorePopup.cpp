/*
 * Turns a typed user code and password into a restored save. A press on the button leads to
 * Restore, which asks the cloud client for the record, and from there to Apply, which puts it in
 * place of the game state and saves it. A failed request and a refused record both end in a text
 * from MessageOf.
 */
#include "core/services/cloud/RestorePopup.h"

#include "core/state/GameManager.h"
#include "core/ui/popups/OkPopup.h"
#include "platform/data/Fields.h"
#include "platform/ui/TextField.h"

namespace Sorvanta {

void RestorePopup::Describe(Fields<RestorePopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("userCodeInputField", &RestorePopup::userCodeInputField);
    fields.Require("passwordInputField", &RestorePopup::passwordInputField);
    fields.Require("restoreButton", &RestorePopup::restoreButton);
}

void RestorePopup::SetUp(Action onRestoreCompleted)
{
    onRestored = std::move(onRestoreCompleted);
    OnClick(restoreButton, [this] { Restore(); });
}

void RestorePopup::Restore()
{
    const std::string userCode = userCodeInputField->GetText();
    const std::string password = passwordInputField->GetText();
    if (userCode.empty() || password.empty())
        return ShowErrorPopup("ユーザーコードとパスワードは必須です");

    // Both texts are captured by value, so the request uses what was typed at the press.
    Enter([this, userCode, password] {
        CloudSaveManager::Instance().SelectSaveDataByUserCode(userCode, password, Bound(&RestorePopup::Apply),
                                                              ErrorHandler());
    });
}

void RestorePopup::Apply(const CloudSaveData& record)
{
    GameManager& game = GameManager::Instance();
    // A refused record has changed nothing, so this path neither saves nor runs `onRestored`.
    if (!game.ApplyRestoreSaveData(record))
        return ShowError(CloudErrorType::InsertDataFailed);
    game.SaveData();
    Leave(onRestored);
}

std::string_view RestorePopup::MessageOf(CloudErrorType errorType) const
{
    switch (errorType) {
    // Apply reports a damaged record with this value, hence a text about restoring.
    case CloudErrorType::InsertDataFailed: return "リストアに失敗しました";
    case CloudErrorType::DataNotFound:
    case CloudErrorType::PasswordIncorrect: return "ユーザーコードもしくはパスワードが違います";
    case CloudErrorType::RestoreInvalid: return "同じデータで24時間以内にリストアできません";
    default: return CloudPopup::MessageOf(errorType);
    }
}

} // namespace Sorvanta
