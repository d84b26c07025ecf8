/*
 * Registers the components of the menu, its settings, the achievements and the exchange, as one
 * step of RegisterComponents.
 */
#include "app/components/Components.h"

#include "outgame/exchange/ExchangeListElements.h"
#include "outgame/exchange/ExchangePopup.h"
#include "outgame/exchange/ExchangeScene.h"
#include "outgame/menu/AchievementListElement.h"
#include "outgame/menu/AchievementPopup.h"
#include "outgame/menu/BgmPopup.h"
#include "outgame/menu/MenuPopup.h"
#include "outgame/menu/SettingsPopups.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterMenuComponents()
{
    ComponentRegistry::Add<MenuPopup>();
    // The three settings popups have no headers named after them; SettingsPopups.h is the include
    // to look in first.
    ComponentRegistry::Add<SoundSettingsPopup>();
    ComponentRegistry::Add<GraphicSettingsPopup>();
    ComponentRegistry::Add<QuestSettingsPopup>();
    ComponentRegistry::Add<BgmPopup>();
    ComponentRegistry::Add<BgmListElement>();

    ComponentRegistry::Add<AchievementPopup>();
    ComponentRegistry::Add<AchievementListElement>();
    // AchievementRewardPopup, like BgmListElement, has no header of its own name above and comes
    // in through one of the others.
    ComponentRegistry::Add<AchievementRewardPopup>();

    ComponentRegistry::Add<ExchangeScene>();
    ComponentRegistry::Add<ExchangeGroupListElement>();
    ComponentRegistry::Add<ExchangeItemListElement>();
    ComponentRegistry::Add<ExchangePopup>();
}

} // namespace Sorvanta
