/*
 * Uploads the save and shows the code and password under which it is kept. A press closes the
 * curtain and connects; a player without a fixed code first gets a generated one, which is checked
 * against the database and drawn again while it is taken. The upload follows, and its success is
 * recorded in the player's own save before the result popup opens. Errors from the manager end in
 * `ShowError`, which also opens the curtain again.
 */
#include "core/services/cloud/BackupPopup.h"

#include "core/state/GameManager.h"
#include "core/ui/CoolDown.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/base/Log.h"
#include "platform/data/Fields.h"
#include "platform/flavour/Flavour.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int retryDelayFrames = 15;
constexpr std::string_view unreadDataMessage =
    "セーブデータの一部を読み込めなかったため、\nバックアップできません。\nバックアップ済みのデータは変更されません。";

PlayerInfo& Player()
{
    return GameManager::Instance().PlayerInfo();
}

void ShowCodeAndPassword(Text& userCodeText, Text& passwordText)
{
    userCodeText.SetText(Player().backupUserCode);
    passwordText.SetText(Player().backupPassword);
}

} // namespace

void BackupPopup::Describe(Fields<BackupPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("userCodeText", &BackupPopup::userCodeText);
    fields.Require("passwordText", &BackupPopup::passwordText);
    fields.Require("backupRestTimeText", &BackupPopup::backupRestTimeText);
    fields.Require("backupButton", &BackupPopup::backupButton);
    fields.Require("localOnlyNote", &BackupPopup::localOnlyNote);
}

void BackupPopup::SetUp()
{
    WatchCoolDown(*backupButton, *backupRestTimeText, &PlayerInfo::nextBackupValidTime);
    localOnlyNote->SetActive(CloudSaveManager::Instance().IsLocalOnly());
    // Without a fixed code there is nothing to show yet, so the texts are left alone.
    if (Player().IsBackupUserCodeAndPasswordFixed())
        ShowCodeAndPassword(*userCodeText, *passwordText);

    OnClick(backupButton, [this] {
        // A backup then would replace the player's last good one with data that is not theirs.
        if (GameManager::Instance().HasUnreadBackupData())
            return ShowErrorPopup(unreadDataMessage);
        // The check above comes before the curtain closes, so its early return needs no `Leave`.
        Enter([this] { Player().IsBackupUserCodeAndPasswordFixed() ? DoBackup() : GenerateUserCodeAndPassword(); });
    });
}

void BackupPopup::GenerateUserCodeAndPassword()
{
    // With a limit of 20, a counter starting at 0 lets 20 codes through (0 to 19); if the last is
    // taken as well, the next round stops here. The reset gives the next press a full set of tries
    // again.
    if (userCodeGenerationRetryCounter >= maxUserCodeRetry) {
        userCodeGenerationRetryCounter = 0;
        return ShowError(CloudErrorType::UserCodeGenerationLimitOver);
    }
    Player().GenerateBackupUserCodePassword();
    if (IsDevelopmentBuild())
        Log::Info("Generated UserCode:{}", Player().backupUserCode);
    CloudSaveManager::Instance().IsUserCodeAlreadyExists(Player().backupUserCode,
                                                         Bound(&BackupPopup::OnUserCodeChecked), ErrorHandler());
}

void BackupPopup::OnUserCodeChecked(bool exists)
{
    if (!exists)
        return DoBackup();
    if (IsDevelopmentBuild())
        Log::Info("Generated UserCode({}) exists.", Player().backupUserCode);
    ++userCodeGenerationRetryCounter;
    // Waits 15 frames between tries, with the curtain closed and the connection kept.
    Listen(AfterFrames(retryDelayFrames), [this] { GenerateUserCodeAndPassword(); });
}

void BackupPopup::DoBackup()
{
    CloudSaveManager::Instance().InsertOrUpdateSaveData(GameManager::Instance().CreateBackupSaveData(),
                                                        Bound(&BackupPopup::OnBackedUp), ErrorHandler());
}

void BackupPopup::OnBackedUp()
{
    // Must come before `SaveData`, which would otherwise store the save without the new backup
    // details.
    Player().UpdateBackupInfo();
    GameManager::Instance().SaveData();
    Leave();
    PopupManager::Instance().Open<BackupResultPopup>()->SetUp();
    Hide();
}

std::string_view BackupPopup::MessageOf(CloudErrorType errorType) const
{
    switch (errorType) {
    case CloudErrorType::InsertDataFailed: return "バックアップに失敗しました";
    case CloudErrorType::UserCodeGenerationLimitOver:
        return "バックアップに失敗しました。\n時間をおいて再度お試しください";
    // Other errors keep the wording that the cloud popups share.
    default: return CloudPopup::MessageOf(errorType);
    }
}

void BackupResultPopup::Describe(Fields<BackupResultPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("userCodeText", &BackupResultPopup::userCodeText);
    fields.Require("passwordText", &BackupResultPopup::passwordText);
}

void BackupResultPopup::SetUp()
{
    ShowCodeAndPassword(*userCodeText, *passwordText);
}

} // namespace Sorvanta
