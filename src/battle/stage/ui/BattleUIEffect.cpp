/*
 * Puts short-lived widgets on the battle screen in two ways. Pop-ups go through `MakePopUp`, which
 * ties them to a unit's place on screen; spell names and cut-ins go through `MakeCutIn`, which
 * records them so that `DestroyCutInUi` can clear them together. Damage numbers, buff labels and
 * spell names come from spares that are built up frame by frame after `Start`, the rest straight
 * from their templates.
 */
#include "battle/stage/ui/BattleUIEffect.h"

#include "battle/stage/ui/BattleCutIns.h"
#include "battle/stage/ui/BattlePopUps.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "platform/data/Fields.h"
#include "platform/streams/FrameStreams.h"

namespace Sorvanta {
namespace {

// Above the target's point, in UI units.
constexpr float usualHeight = 150;
constexpr float sickHeight = 75;
// Added once for each pop-up already there: at the usual height, an offset of 2 gives 150 + 2 * 45
// = 240.
constexpr float stackingHeight = 45;

} // namespace

void BattleUIEffect::Describe(Fields<BattleUIEffect>& fields)
{
    fields.Require("uiHolderTr", &BattleUIEffect::uiHolderTr);
    fields.Add("damageImageTemplate", &BattleUIEffect::damageImageTemplate);
    fields.Add("buffDebuffImageTemplate", &BattleUIEffect::buffDebuffImageTemplate);
    fields.Add("sickImageTemplate", &BattleUIEffect::sickImageTemplate);
    fields.Add("spellFailedTemplate", &BattleUIEffect::spellFailedTemplate);
    fields.Add("spellNameTemplate", &BattleUIEffect::spellNameTemplate);
    fields.Add("battleCharaCutInTemplate", &BattleUIEffect::battleCharaCutInTemplate);
    fields.Add("supportCharaCutInTemplate", &BattleUIEffect::supportCharaCutInTemplate);
}

void BattleUIEffect::Start()
{
    // The spares need these holders: until a pool has one, its `MakeOne` makes nothing and
    // `Instantiate` copies the template directly. The `||` chain below fills the pools in order,
    // so buff labels wait until the damage numbers are complete, and spell names come last.
    spareDamageImages.Start(uiHolderTr, "SpareDamageImages");
    spareBuffDebuffImages.Start(uiHolderTr, "SpareBuffDebuffImages");
    spareSpellNames.Start(uiHolderTr, "SpareSpellNames");
    // One copy in a frame at most, and none in a frame that has shown some.
    Listen(EveryFrame(),
           [this] { spareDamageImages.MakeOne() || spareBuffDebuffImages.MakeOne() || spareSpellNames.MakeOne(); });
}

// `Source` is a template or its spares, as both offer `Instantiate`. The target is checked first,
// so that no copy is made or spare used up for a unit that is gone. Pop-ups are not recorded, so
// `DestroyCutInUi` leaves them alone.
template <class Source>
auto BattleUIEffect::MakePopUp(Source& source, Ref<GameObject> targetTr, float height, int offset)
{
    const auto popUp = targetTr ? source.Instantiate(uiHolderTr) : nullptr;
    if (popUp)
        FollowOnScreen(popUp->Object(), targetTr, mainCamera, height + stackingHeight * static_cast<float>(offset));
    return popUp;
}

template <class Source>
auto BattleUIEffect::MakeCutIn(Source& source)
{
    const auto cutIn = source.Instantiate(uiHolderTr);
    // An entry stays in the list after its cut-in has gone, as an empty reference, until the next
    // `DestroyCutInUi`.
    if (cutIn)
        disposableUiTrList.emplace_back(cutIn->Object());
    return cutIn;
}

Ref<BuffDebuffImageController> BattleUIEffect::MakeBuffDebuffLabel(Ref<GameObject> targetTr, int offset)
{
    return MakePopUp(spareBuffDebuffImages, targetTr, usualHeight, offset);
}

void BattleUIEffect::ShowDamage(const BattleReceiverEffectData& receiverEffectData, Ref<GameObject> targetTr,
                                int offset)
{
    if (const auto number = MakePopUp(spareDamageImages, targetTr, usualHeight, offset))
        number->SetNumber(receiverEffectData);
}

void BattleUIEffect::ShowBuffDebuffUI(const BattleReceiverEffectData& receiverEffectData, Ref<GameObject> targetTr,
                                      int offset)
{
    const auto label = MakeBuffDebuffLabel(targetTr, offset);
    // Whatever is not a `Buff` gets the debuff text, so callers must pass only these two kinds.
    if (label && receiverEffectData.receiverEffectType == BattleReceiverEffectType::Buff)
        label->SetBuffText(receiverEffectData.effectType);
    else if (label)
        label->SetDebuffText(receiverEffectData.effectType);
}

void BattleUIEffect::ShowSickUI(const BattleReceiverEffectData& receiverEffectData, Ref<GameObject> targetTr,
                                int offset)
{
    // Only `SickDeathFailed` counts as a failure; any other type shows the sickness as having
    // taken hold.
    const bool isSuccess = receiverEffectData.receiverEffectType != BattleReceiverEffectType::SickDeathFailed;
    if (const auto label = MakePopUp(sickImageTemplate, targetTr, sickHeight, offset))
        label->SetUp(receiverEffectData.effectType, isSuccess);
}

void BattleUIEffect::ShowSpellFailedUI(Ref<GameObject> targetTr)
{
    // The offset is fixed at 0, so this mark does not stack above pop-ups that the target already
    // has.
    if (const auto mark = MakePopUp(spellFailedTemplate, targetTr, usualHeight, 0))
        mark->SetUp();
}

void BattleUIEffect::ShowSkillName(std::string_view name, bool isEnemy, bool isAnotherSpace)
{
    const auto banner = MakeCutIn(spareSpellNames);
    if (banner && isAnotherSpace)
        banner->SetupAsSpellCard(name, isEnemy);
    else if (banner)
        banner->Setup(name, isEnemy);
}

void BattleUIEffect::ShowBattleCharaCutIn(Asset<Sprite> charaSprite)
{
    if (const auto cutIn = MakeCutIn(battleCharaCutInTemplate))
        cutIn->SetUp(std::move(charaSprite));
}

void BattleUIEffect::ShowSupportCharaCutIn(const SupportCharaSpriteInfo& spriteInfo)
{
    if (const auto cutIn = MakeCutIn(supportCharaCutInTemplate))
        cutIn->SetUp(spriteInfo);
}

void BattleUIEffect::DestroyCutInUi()
{
    // The exchange empties the member before anything is destroyed, so the old entries are never
    // visited twice.
    for (const Ref<GameObject>& cutIn : std::exchange(disposableUiTrList, {})) {
        if (cutIn)
            cutIn->Destroy();
    }
}

} // namespace Sorvanta
