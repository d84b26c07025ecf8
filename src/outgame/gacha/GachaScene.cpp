/*
 * Builds the gacha screen from the master data and keeps one detail panel in step with the chosen
 * group. Initialize adds a row for each group open to the player, then shows the first group of
 * the master. A press on a row goes through ShowGachaDetail, which records the choice in
 * selectingGachaGroupId. The rows watch that field to mark themselves, so no row has to know about
 * the others.
 */
#include "outgame/gacha/GachaScene.h"

#include "content/master/MasterDataManager.h"
#include "core/state/GameManager.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/gacha/GachaDetail.h"
#include "outgame/gacha/GachaGroupListElement.h"
#include "outgame/menu/SellSpellPopup.h"
#include "outgame/menu/SpellSettingsPopup.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta {

void GachaScene::Describe(Fields<GachaScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("gachaGroupHolderTr", &GachaScene::gachaGroupHolderTr);
    fields.Require("gachaGroupListElementTemplate", &GachaScene::gachaGroupListElementTemplate);
    fields.Require("gachaDetailHolderTr", &GachaScene::gachaDetailHolderTr);
    fields.Require("gachaDetailTemplate", &GachaScene::gachaDetailTemplate);
    fields.Require("sellSpellButton", &GachaScene::sellSpellButton);
    fields.Require("spellSettingsButton", &GachaScene::spellSettingsButton);
}

void GachaScene::ShowGachaDetail(int gachaGroupId)
{
    // The choice is recorded before the early return, so the rows follow it even when the panel is
    // kept.
    selectingGachaGroupId = gachaGroupId;
    // gachaGroupData is empty until the first call, so that call always goes on to build a panel.
    if (gachaGroupData && gachaGroupData->Id() == gachaGroupId)
        return;
    gachaDetailHolderTr->DestroyChildren();
    // The group data lives in the scene, and the new panel is set up from it, so it has to be
    // replaced before the panel is made.
    gachaGroupData.emplace(gachaGroupId);
    gachaDetailTemplate.Instantiate(gachaDetailHolderTr)->SetUp(*gachaGroupData);
}

void GachaScene::Initialize(Action onInitialized)
{
    ownedBattleCharaIds = GameManager::Instance().OwnedBattleCharaIds();
    const auto groups = MasterDataManager::Instance().GachaGroupMaster();
    for (const auto& group : groups) {
        // A battleCharaId of 0 ties the group to no character, and it is listed for everyone. With
        // any other id, the player must own that character.
        if (group.battleCharaId == 0 || std::ranges::count(ownedBattleCharaIds, group.battleCharaId) > 0)
            AddGroup(group);
    }
    if (groups.begin() != groups.end())
        ShowGachaDetail(groups.begin()->id);

    OnClick(sellSpellButton, [] { PopupManager::Instance().Open<SellSpellPopup>()->SetUp(); });
    OnClick(spellSettingsButton, [] { PopupManager::Instance().Open<SpellSettingsPopup>()->SetUp(); });
    onInitialized();
}

void GachaScene::AddGroup(const Excel::GachaGroupMaster::Param& group)
{
    const Ref<GachaGroupListElement> element = gachaGroupListElementTemplate.Instantiate(gachaGroupHolderTr);
    element->SetUp(group);
    // The id is copied into both lambdas because group is a reference that does not outlive the
    // loop in Initialize. With group 3 selected, the row of id 3 yields true and a row of id 5
    // yields false.
    Listen(element->OnButtonClickAsObservable(), [this, id = group.id] { ShowGachaDetail(id); });
    Watch([this, id = group.id] { return selectingGachaGroupId == id; },
          element->Bound(&GachaGroupListElement::SetSelected));
}

} // namespace Sorvanta
