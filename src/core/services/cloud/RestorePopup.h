#pragma once

#include "core/services/cloud/CloudPopup.h"

namespace Platform {
class TextField;
}

namespace Sorvanta {

/// Takes a user code and a password, and puts their backup in place of the save.
class RestorePopup : public CloudPopup {
public:
    /// `onRestoreCompleted` runs after a restore, once the curtain is open again.
    void SetUp(Action onRestoreCompleted);
    static void Describe(Fields<RestorePopup>& fields);

private:
    void Restore();
    void Apply(const CloudSaveData& record);
    std::string_view MessageOf(CloudErrorType errorType) const override;

    Ref<TextField> userCodeInputField;
    Ref<TextField> passwordInputField;
    Ref<Button> restoreButton;

    Action onRestored;
};

} // namespace Sorvanta
