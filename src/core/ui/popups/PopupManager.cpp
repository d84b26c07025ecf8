/*
 * Creates popups by name under one holder, caches their templates, and keeps the stack looking
 * like one window over one veil. Opening loads the template unless an earlier opening or Prepare
 * has cached it, then restacks. The closed event of a popup restacks again, which brings back the
 * window beneath it.
 */
#include "core/ui/popups/PopupManager.h"

#include "core/ui/popups/PopupBase.h"
#include "platform/assets/Assets.h"
#include "platform/system/Jobs.h"

namespace Sorvanta {
namespace {

std::string TemplatePath(const std::string& popupName)
{
    return "popups/" + popupName;
}

} // namespace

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
    // This makes an empty entry for a new name. A failed load leaves it empty, so the next opening
    // tries again.
    Asset<Template>& source = templates[popupName];
    if (!source)
        source = Assets::Load<Template>(TemplatePath(popupName));
    if (!source)
        return nullptr;
    Ref<GameObject> opened = source->Instantiate(popupHolderTr);
    if (PopupBase* popup = opened ? opened->GetComponent<PopupBase>() : nullptr) {
        Listen(popup->ClosedEvent(), [this] { Restack(); });
        Restack(opened.Get());
    }
    return opened;
}

void PopupManager::Restack(const GameObject* opened)
{
    std::vector<PopupBase*> open;
    for (GameObject& child : popupHolderTr->Children()) {
        PopupBase* popup = child.GetComponent<PopupBase>();
        if (popup && !popup->IsHiding())
            open.push_back(popup);
    }
    // With two open popups that both have a veil, the older gets its veil shown and its window
    // hidden, the newer the reverse. A popup without a veil leaves this false, so the next one may
    // still show its own.
    bool isVeiled = false;
    for (PopupBase* popup : open) {
        popup->Stack(!isVeiled, popup == open.back(), &popup->Object() == opened);
        isVeiled |= popup->HasVeil();
    }
}

void PopupManager::Prepare(const std::string& popupName)
{
    if (templates.contains(popupName))
        return;
    Jobs::Compute(
        Jobs::Lane::Assets, [popupName] { return Assets::TryLoad<Template>(TemplatePath(popupName)); },
        [popupName](Result<Asset<Template>> loaded) {
            // The load ends in a later frame: the manager may be gone by then, and try_emplace
            // keeps an entry that an opening has made meanwhile.
            if (loaded && IsValid())
                Instance().templates.try_emplace(popupName, std::move(*loaded));
        });
}

} // namespace Sorvanta
