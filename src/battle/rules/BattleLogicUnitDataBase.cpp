/*
 * Sums the passive effects of a unit's spells into resistances and raised stats, and gathers the
 * ids of the assets those spells may show. Everything is worked out from spellList at each call
 * and nothing is cached, so the list must be filled first.
 */
#include "battle/rules/BattleLogicUnitDataBase.h"

#include "battle/rules/BattleMath.h"
#include "battle/rules/DistinctIds.h"
#include "core/define/Define.h"

namespace Sorvanta {

int BattleLogicUnitDataBase::GetToleranceToSickRate(BattleEffectType effectType) const
{
    return SumOf(spellList, [=](const auto& spell) { return spell.GetPassiveToleranceToSickRate(effectType); });
}

int BattleLogicUnitDataBase::GetToleranceToDeathRate(bool isLastWave) const
{
    // An enemy of the last wave gets the full rate whatever its spells say; a party member goes by
    // its spells even in that wave.
    return !isPlayer && isLastWave ? Define::RATE_UNIT : GetToleranceToSickRate(BattleEffectType::Death);
}

void BattleLogicUnitDataBase::ApplyPassiveBuffParameters()
{
    // Both sums apply to the value as it came in: 1000 with a rate worth 200 and a fixed 50 ends
    // at 1250. The result is written back, so a second call would raise it again.
    const auto raise = [this](int& value, CharaStat stat) {
        const int rate = SumOf(spellList, [=](const auto& spell) { return spell.PassiveUpRate(stat); });
        const int fixedValue = SumOf(spellList, [=](const auto& spell) { return spell.PassiveUpFixedValue(stat); });
        value = SaturatingAdd(SaturatingAdd(value, Define::GetMultipliedValue(value, rate)), fixedValue);
    };
    raise(maxHp, CharaStat::Hp);
    raise(maxMp, CharaStat::Mp);
    raise(basePower, CharaStat::Power);
    raise(baseSpeed, CharaStat::Speed);
    // Refilled only after the raises, or the unit would start below its new maxima.
    hp = maxHp;
    mp = maxMp;
}

std::vector<int> BattleLogicUnitDataBase::DistinctEffectIds() const
{
    std::vector<int> ids;
    for (const BattleLogicSpellData& spell : spellList)
        AddAllDistinct(ids, spell.EffectIds());
    return ids;
}

std::vector<int> BattleLogicUnitDataBase::DistinctCameraWorkIds() const
{
    return DistinctIds(&Excel::SpellcardMaster::Param::cameraWorkId);
}

std::vector<int> BattleLogicUnitDataBase::DistinctSupportCharaIds() const
{
    return DistinctIds(&Excel::SpellcardMaster::Param::supportCharaId);
}

std::vector<int> BattleLogicUnitDataBase::DistinctIds(int Excel::SpellcardMaster::Param::*column) const
{
    std::vector<int> ids;
    for (const BattleLogicSpellData& spell : spellList) {
        // An id of zero or less is left out.
        if (spell.Master().*column > 0)
            AddDistinct(ids, spell.Master().*column);
    }
    return ids;
}

} // namespace Sorvanta
