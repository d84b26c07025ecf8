#include "core/ui/popups/PopupManager.h"

#include "core/ui/popups/PopupBase.h"
#include "platform/assets/Assets.h"

namespace Sorvanta {

void PopupManager::Describe(Fields<PopupManager>& fields)
{
    fields.Require("popupHolderTr", &PopupManager::popupHolderTr);
}

void PopupManager::HideAll()
{
    for (PopupBase* popup : popupHolderTr->GetComponentsInChildren<PopupBase>()) {
        if (!popup->IsHiding())
            popup->Hide();
    }
}

Ref<GameObject> PopupManager::Instantiate(const std::string& popupName)
{
    Asset<Template>& source = templates[popupName];
    if (!source)
        source = Assets::Load<Template>("popups/" + popupName);
    return source ? source->Instantiate(popupHolderTr) : nullptr;
}

} // namespace Sorvanta
