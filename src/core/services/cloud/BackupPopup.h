#pragma once

#include "core/services/cloud/CloudPopup.h"

namespace Sorvanta {

/// Backs the save up, once in 24 hours, and shows the code and password that restore it.
class BackupPopup : public CloudPopup {
public:
    static constexpr int maxUserCodeRetry = 20;

    void SetUp();
    static void Describe(Fields<BackupPopup>& fields);

private:
    void GenerateUserCodeAndPassword();
    void OnUserCodeChecked(bool exists);
    void DoBackup();
    void OnBackedUp();
    std::string_view MessageOf(CloudErrorType errorType) const override;

    Ref<Text> userCodeText;
    Ref<Text> passwordText;
    Ref<Text> backupRestTimeText;
    Ref<Button> backupButton;
    /// Shown when backups stay on this machine.
    Ref<GameObject> localOnlyNote;

    int userCodeGenerationRetryCounter = 0;
};

/// Shows the code and password after a backup.
class BackupResultPopup : public PopupBase {
public:
    void SetUp();
    static void Describe(Fields<BackupResultPopup>& fields);

private:
    Ref<Text> userCodeText;
    Ref<Text> passwordText;
};

} // namespace Sorvanta
