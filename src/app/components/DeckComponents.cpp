/*
 * Registers the components of the character and spell decks and of selling spells, as one step of
 * RegisterComponents.
 */
#include "app/components/Components.h"

#include "outgame/deck/CharaDeckScene.h"
#include "outgame/deck/CharaSelectScene.h"
#include "outgame/deck/SpellDeckRowElement.h"
#include "outgame/deck/SpellDeckScene.h"
#include "outgame/menu/SellSpellConfirmPopup.h"
#include "outgame/menu/SellSpellPopup.h"
#include "outgame/menu/SellSpellRowElement.h"
#include "outgame/menu/SpellCountWarningPopup.h"
#include "outgame/menu/SpellSettingsPopup.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterDeckComponents()
{
    ComponentRegistry::Add<CharaDeckScene>();
    // CharaDeckListElement, like the other ListElement types here, has no header of its own name
    // above. Dropping an include because its name seems unused can therefore break this list.
    ComponentRegistry::Add<CharaDeckListElement>();
    ComponentRegistry::Add<CharaSelectScene>();
    ComponentRegistry::Add<CharaSelectListElement>();
    ComponentRegistry::Add<SpellDeckScene>();
    ComponentRegistry::Add<SpellDeckRowElement>();
    ComponentRegistry::Add<SpellDeckListElement>();

    // The popups are registered as components too, since templates can name nothing that is not in
    // the registry.
    ComponentRegistry::Add<SellSpellPopup>();
    ComponentRegistry::Add<SellSpellRowElement>();
    ComponentRegistry::Add<SellSpellListElement>();
    ComponentRegistry::Add<SellSpellConfirmPopup>();
    ComponentRegistry::Add<SpellSettingsPopup>();
    ComponentRegistry::Add<SpellCountWarningPopup>();
}

} // namespace Sorvanta
