#pragma once

#include "core/services/cloud/CloudSaveManager.h"
#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

/// A popup that talks to the cloud database behind the loading curtain.
class CloudPopup : public PopupBase {
protected:
    using CloudErrorType = CloudSaveManager::CloudErrorType;

    /// Closes the curtain and connects. The work ends with `Leave` or `ShowError`.
    void Enter(Action work);
    /// Disconnects and opens the curtain.
    static void Leave(Action onCurtainOpen = {});
    void ShowError(CloudErrorType errorType);
    /// `ShowError` as a callback for the manager.
    CloudSaveManager::OnError ErrorHandler() { return Bound(&CloudPopup::ShowError); }

    /// The wording that the popups share.
    virtual std::string_view MessageOf(CloudErrorType errorType) const;
};

} // namespace Sorvanta
