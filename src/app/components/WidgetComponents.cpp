/*
 * Registers the shared widgets: localizers, popups, toasts, item and spell icons, and help. Other
 * parts of the game build on them, as the showNotice hook does when it opens an OkPopup.
 */
#include "app/components/Components.h"

#include "core/localization/Localizers.h"
#include "core/ui/QuestMissionListElement.h"
#include "core/ui/Ticker.h"
#include "core/ui/ToastManager.h"
#include "core/ui/help/HelpListElement.h"
#include "core/ui/help/HelpPopup.h"
#include "core/ui/items/GetItemPopup.h"
#include "core/ui/items/ItemDetailPopup.h"
#include "core/ui/items/ItemIcon.h"
#include "core/ui/items/RewardItemIcon.h"
#include "core/ui/items/SpellDetailPopup.h"
#include "core/ui/items/SpellIcon.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/OkPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterWidgetComponents()
{
    ComponentRegistry::Add<LocalizationHelper, TextLocalizer, ImageLocalizer>();
    // PopupManager and OkPopup must both stay registered for data files to name them, even though
    // the notice hook refers to them by type.
    ComponentRegistry::Add<PopupManager, OkPopup, OkCancelPopup, ToastManager, Ticker>();
    ComponentRegistry::Add<ItemIcon, SpellIcon, RewardItemIcon, ItemDetailPopup, SpellDetailPopup, GetItemPopup>();
    ComponentRegistry::Add<HelpPopup, HelpListElement, QuestMissionListElement>();
}

} // namespace Sorvanta
