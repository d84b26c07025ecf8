/*
 * Answers questions about one spell card from its master row and keeps the player's copy beside
 * it. The row is looked up by Master() when first needed, and Row() puts a blank one in place of a
 * missing row. The passive bonuses are summed from optionalEffectList instead, so
 * SetOptionalEffectList() has to run before they are asked for.
 */
#include "content/records/SpellData.h"

#include "content/master/MasterDataManager.h"
#include "content/master/PassiveEffects.h"
#include "content/records/RowOrBlank.h"
#include "core/define/Saturating.h"
#include "core/state/GameManager.h"

namespace Sorvanta {
namespace {

/// The `scopeCategory` of a card that any character may hold.
constexpr int anyCharaScope = 99;
constexpr int thousandthsPerPercent = 10;

} // namespace

SpellData::SpellData(int id) : id(id), ownedSpellData(GameManager::Instance().FindOwnedSpell(id)) {}

SpellData::SpellData(const Sorvanta::OwnedSpellData& ownedSpellData)
    : id(ownedSpellData.spellId), ownedSpellData(ownedSpellData)
{
}

const Excel::SpellcardMaster::Param* SpellData::Master() const
{
    // Only a found row is kept; a card without one is looked up again at the next call.
    if (!master)
        master = MasterDataManager::Instance().GetSpellCardById(id);
    return master;
}

const Excel::SpellcardMaster::Param& SpellData::Row() const
{
    return RowOrBlank(Master());
}

int SpellData::SpellPower() const
{
    // Integer division drops the remainder, so an effectValue of 1255 shows as 125.
    return Row().effectValue / thousandthsPerPercent;
}

int SpellData::EffectQuantity() const
{
    return Row().effectQuantity;
}

bool SpellData::IsAttackSpell() const
{
    return Row().targetType > BattleTargetType::None;
}

bool SpellData::IsCutSceneSpell() const
{
    return Row().extype == BattleExType::CutScene;
}

bool SpellData::IsPassiveSpell() const
{
    return Row().extype == BattleExType::Passive;
}

bool SpellData::IsSupportCharaSpell() const
{
    return Row().supportCharaId > 0;
}

bool SpellData::IsBattleCharaProperSpell() const
{
    // Asks Master() and not Row(): a blank row has scopeCategory 0, which differs from 99 and
    // would pass as one character's card.
    return Master() && Master()->scopeCategory != anyCharaScope;
}

int SpellData::EffectId() const
{
    const auto& row = Row();
    // The first positive id wins, so 0, 0 and 7 give 7.
    if (row.attackEffectId > 0)
        return row.attackEffectId;
    return row.effectId1 > 0 ? row.effectId1 : row.effectId2;
}

void SpellData::SetOptionalEffectList()
{
    optionalEffectList = Row().OptionalEffects();
}

std::optional<int> SpellData::SumPassive(CharaStat stat, BattleEffectLogic logic) const
{
    // Stays empty until an effect matches, so a matching effect worth 0 still counts as present.
    std::optional<int> sum;
    for (const OptionalEffect& effect : optionalEffectList) {
        if (RaisesPassively(effect, stat, logic))
            sum = SaturatingAdd(sum.value_or(0), effect.effectValue);
    }
    return sum;
}

bool SpellData::HasPassiveUpFixedEffect(CharaStat stat) const
{
    return SumPassive(stat, BattleEffectLogic::AdditionValue).has_value();
}

int SpellData::PassiveUpFixedValue(CharaStat stat) const
{
    return SumPassive(stat, BattleEffectLogic::AdditionValue).value_or(0);
}

bool SpellData::HasPassiveUpRateEffect(CharaStat stat) const
{
    return SumPassive(stat, BattleEffectLogic::AdditionRate).has_value();
}

int SpellData::PassiveUpRate(CharaStat stat) const
{
    return SumPassive(stat, BattleEffectLogic::AdditionRate).value_or(0);
}

} // namespace Sorvanta
