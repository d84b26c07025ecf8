/*
 * Manages the heroes' side of the battle screen: the action ring, the spell detail panel and the
 * footer icons. A request for a ring waits until the current one is gone, then takes one from the
 * spares, which a per-frame step builds in quiet times. The ring gets a callback that opens the
 * detail panel, and an attack spell's panel marks the enemies until its close button is tapped.
 * The footer icons are kept in the order of the model's heroes, and later updates find them by
 * index.
 */
#include "battle/stage/ui/BattleUIChara.h"

#include "battle/rules/BattleModel.h"
#include "battle/stage/flow/BattleUIScene.h"
#include "battle/stage/ui/BattleCharaActionCommand.h"
#include "battle/stage/ui/BattleCharaStatusIcon.h"
#include "battle/stage/ui/BattleSkillDetailUI.h"
#include "battle/stage/ui/BattleUIEnemy.h"
#include "content/master/MasterDataManager.h"
#include "core/audio/SoundEffectManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {
namespace {

/// Two seconds: longer than it takes one ring to go and the next hero's to be asked for.
constexpr int quietFrames = 120;

// The mark goes to the enemy's own index and not to its place in the list, so the two need not
// agree. A Normal result clears that enemy's mark.
void ShowEffectivityMarks(BattleAttribute attribute)
{
    for (const BattleLogicEnemyData& enemy : BattleModel::Instance().EnemyDataList()) {
        const auto rate =
            MasterDataManager::Instance().GetAttributeDamageRateFromAttribute(attribute, enemy.Attribute());
        BattleUIScene::Instance()->EnemyGroup().ShowEnemyEffectivity(enemy.index, rate.element);
    }
}

// Covers each slot instead of the enemy list, so nobody has to remember which enemies were marked.
void ClearEffectivityMarks()
{
    for (int slot = 0; slot < battleSlotCount; ++slot)
        BattleUIScene::Instance()->EnemyGroup().ShowEnemyEffectivity(slot, BattleDamageElementType::Normal);
}

} // namespace

void BattleUIChara::Describe(Fields<BattleUIChara>& fields)
{
    fields.Require("uiHolderTr", &BattleUIChara::uiHolderTr);
    fields.Require("charaActionCommandTemplate", &BattleUIChara::charaActionCommandTemplate);
    fields.Add("skillDetailUiTemplate", &BattleUIChara::skillDetailUiTemplate);
    fields.Require("footerCharaStatusHolderTr", &BattleUIChara::footerCharaStatusHolderTr);
    fields.Add("charaStatusIconTemplate", &BattleUIChara::charaStatusIconTemplate);
}

void BattleUIChara::ShowCharaActionSelectUi(const BattleLogicCharaData& charaData, bool isAbleToBack,
                                            std::function<void(int spellId)> onCommandClicked, Action onRespellClicked,
                                            std::function<void(int index)> onEnemySelected)
{
    // The caster is copied here, so the panel colours the cost by the MP held when the ring was
    // asked for, however late it opens.
    const auto showDetails = [this, caster = BattleUnitState(charaData)](int spellId) {
        ShowSpellDetails(caster, spellId);
    };
    // The set-up may run frames later, when the caller's arguments are gone. The capture by value
    // copies the hero's data and the callbacks for that time.
    OpenRing([=](BattleCharaActionCommand& ring) {
        ring.SetUp(charaData, isAbleToBack, onCommandClicked, showDetails, onRespellClicked, {}, onEnemySelected);
    });
}

void BattleUIChara::ShowCharaActionUiAsAutoMode(const BattleLogicCharaData& charaData, int spellId,
                                                Action onAnimationCompleted)
{
    OpenRing([=](BattleCharaActionCommand& ring) { ring.SetUpAsAutoMode(charaData, spellId, onAnimationCompleted); });
}

void BattleUIChara::Start()
{
    // The spares are started before the per-frame step that draws on them is registered.
    spareRings.Start(uiHolderTr, "SpareRing");
    Listen(EveryFrame(), [this] { BuildSpareRing(); });
}

void BattleUIChara::OpenRing(std::function<void(BattleCharaActionCommand& ring)> setUp)
{
    // Nothing here resets charaActionCommand: it reads as empty once the ring has been destroyed,
    // and that lets the next request through.
    Listen(When([this] { return !charaActionCommand; }), [this, setUp = std::move(setUp)] {
        charaActionCommand = spareRings.Instantiate(uiHolderTr);
        if (charaActionCommand)
            setUp(*charaActionCommand);
    });
}

void BattleUIChara::BuildSpareRing()
{
    // The rings of a turn come one after another, in the battle's busiest frames. The spares for a whole turn are
    // built once there has been no ring for a while: as the battle opens, and while the chosen spells play.
    framesWithoutRing = charaActionCommand ? 0 : framesWithoutRing + 1;
    // A count of 120 still returns, and 121 is the first that builds. MakeOne is not even called
    // before then. When it reports true the frame's work ends here, which spreads the building
    // over many frames.
    if (framesWithoutRing <= quietFrames || spareRings.MakeOne())
        return;
    const auto isUnfinished = [](const BattleCharaActionCommand& ring) { return !ring.IsBuiltAhead(); };
    // Once MakeOne has nothing more to do, one unfinished ring is taken further in each frame,
    // until none is left.
    if (const Ref<BattleCharaActionCommand> spareRing = spareRings.NextWhere(isUnfinished))
        spareRing->BuildAhead();
}

void BattleUIChara::ShowSpellDetails(const BattleUnitState& charaData, int spellId)
{
    const std::optional<BattleLogicSpellData> spell = BattleLogicSpellData::FromId(spellId);
    const Ref<BattleSkillDetailUI> panel = spell ? skillDetailUiTemplate.Instantiate(uiHolderTr) : nullptr;
    // An unknown spell id or a missing panel has to end here, before any marks are shown, because
    // it is the panel's closing that clears them.
    if (!panel)
        return;
    if (spell->IsAttackSpell())
        ShowEffectivityMarks(spell->Attribute());
    panel->SetUp(charaData, *spell, &ClearEffectivityMarks);
    SoundEffectManager::Instance().PlayDetailedButtonSound();
}

void BattleUIChara::CreateFooterCharaStatusIcon()
{
    // The list and the holder are emptied together, so a repeated call rebuilds the icons and
    // leaves no references to the old ones.
    charaIconList.clear();
    footerCharaStatusHolderTr->DestroyChildren();
    for (const BattleLogicCharaData& chara : BattleModel::Instance().CharaDataList()) {
        if (const Ref<BattleCharaStatusIcon> icon = charaStatusIconTemplate.Instantiate(footerCharaStatusHolderTr)) {
            icon->SetUp(chara);
            // Each new icon goes in front of the earlier ones, so heroes 0, 1 and 2 stand as 2, 1,
            // 0 among the siblings. The list below keeps the order 0, 1, 2 that IconAt relies on.
            icon->Object().SetSiblingIndex(0);
            charaIconList.push_back(icon);
        }
    }
}

void BattleUIChara::UpdateAllFooterCharaStatusIcons()
{
    for (const BattleLogicCharaData& chara : BattleModel::Instance().CharaDataList())
        UpdateIcon(chara.index, chara, true);
}

void BattleUIChara::UpdateAllFooterCharaStatusIcons(const BattleSideState& charaDataList, bool isImmediate)
{
    // The position in the side picks the icon here, not the unit's own index, so the side must be
    // in the same order as the icon list.
    for (int index = 0; const BattleUnitState& chara : charaDataList)
        UpdateIcon(index++, chara, isImmediate);
}

void BattleUIChara::UpdateFooterCharaIconAwaking(const BattleUnitState& charaData)
{
    if (BattleCharaStatusIcon* icon = IconAt(charaData.index))
        icon->UpdateAwakingInfo(charaData);
}

BattleCharaStatusIcon* BattleUIChara::IconAt(int index) const
{
    // An index outside the list gives null, as any index does before the icons are created, and
    // the callers then skip the update. The signed size keeps the comparison with an int sound.
    return index >= 0 && index < std::ssize(charaIconList) ? charaIconList[index].Get() : nullptr;
}

void BattleUIChara::UpdateIcon(int index, const BattleUnitState& charaData, bool isImmediate)
{
    BattleCharaStatusIcon* icon = IconAt(index);
    if (!icon)
        return;
    // The flag affects just this step. The three updates after it are called alike in both cases.
    if (isImmediate)
        icon->UpdateInfoImmediately(charaData);
    else
        icon->UpdateInfo(charaData);
    icon->UpdateAwakingInfo(charaData);
    icon->UpdateSituationIcon(charaData);
    icon->UpdateCharaFace(charaData);
}

} // namespace Sorvanta
