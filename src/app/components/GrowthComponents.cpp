/*
 * Registers the components of the gacha and of enhancing, reviving and sorcery-up, as one step of
 * RegisterComponents. The list has to be complete before a scene that uses them is loaded.
 */
#include "app/components/Components.h"

#include "outgame/gacha/GachaButton.h"
#include "outgame/gacha/GachaDetail.h"
#include "outgame/gacha/GachaGroupListElement.h"
#include "outgame/gacha/GachaResultPopup.h"
#include "outgame/gacha/GachaScene.h"
#include "outgame/growth/EnhanceListScene.h"
#include "outgame/growth/EnhanceScene.h"
#include "outgame/growth/GrowthEffects.h"
#include "outgame/growth/ReviveScene.h"
#include "outgame/growth/SorceryUpScene.h"
#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterGrowthComponents()
{
    ComponentRegistry::Add<GachaScene>();
    ComponentRegistry::Add<GachaGroupListElement>();
    ComponentRegistry::Add<GachaDetail>();
    ComponentRegistry::Add<GachaButton>();
    ComponentRegistry::Add<GachaResultPopup>();

    ComponentRegistry::Add<EnhanceListScene>();
    ComponentRegistry::Add<EnhanceListElement>();
    ComponentRegistry::Add<EnhanceScene>();
    ComponentRegistry::Add<ReviveScene>();
    ComponentRegistry::Add<SorceryUpScene>();
    // The three effect types have no headers named after them above, and neither has
    // EnhanceListElement, so find where each is declared before removing an include.
    ComponentRegistry::Add<EnhanceEffect>();
    ComponentRegistry::Add<ReviveEffect>();
    ComponentRegistry::Add<SorceryUpEffect>();
}

} // namespace Sorvanta
