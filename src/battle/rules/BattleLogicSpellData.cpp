/*
 * Wraps a spell card row and answers questions about its optional effects by searching or summing
 * the list that the constructor takes from the row. The row itself is only pointed to, so it must
 * outlive each copy of the spell.
 */
#include "battle/rules/BattleLogicSpellData.h"

#include "battle/rules/BattleMath.h"
#include "content/master/MasterDataManager.h"
#include "content/master/PassiveEffects.h"

namespace Sorvanta {

BattleLogicSpellData::BattleLogicSpellData(const Excel::SpellcardMaster::Param& row)
    : master(&row), optionalEffectList(row.OptionalEffects())
{
}

std::optional<BattleLogicSpellData> BattleLogicSpellData::FromId(int spellId)
{
    if (const auto* row = MasterDataManager::Instance().GetSpellCardById(spellId))
        return BattleLogicSpellData(*row);
    return std::nullopt;
}

InlineVector<int, 3> BattleLogicSpellData::EffectIds() const
{
    InlineVector<int, 3> ids;
    for (const int id : {master->attackEffectId, master->effectId1, master->effectId2}) {
        // Ids of zero or less mean no asset, so the result may be shorter than three or empty.
        if (id > 0)
            ids.push_back(id);
    }
    return ids;
}

const OptionalEffect* BattleLogicSpellData::GetOptionalEffectDataByEffectType(BattleEffectType effectType) const
{
    const auto* found = std::ranges::find(optionalEffectList, effectType, &OptionalEffect::effectType);
    // The pointer leads into this object's own list, so it must not be kept beyond the spell,
    // least of all a temporary one.
    return found == optionalEffectList.end() ? nullptr : found;
}

int BattleLogicSpellData::Sum(BattleEffectType effectType) const
{
    // Repeated effects add up: 100 and 50 of one type give 150, and none gives 0.
    return SumOf(optionalEffectList, [=](const OptionalEffect& effect) {
        return effect.effectType == effectType ? effect.effectValue : 0;
    });
}

bool BattleLogicSpellData::HasPassive(CharaStat stat, BattleEffectLogic logic) const
{
    return std::ranges::any_of(optionalEffectList,
                               [=](const OptionalEffect& effect) { return RaisesPassively(effect, stat, logic); });
}

int BattleLogicSpellData::SumPassive(CharaStat stat, BattleEffectLogic logic) const
{
    return SumOf(optionalEffectList, [=](const OptionalEffect& effect) {
        // Fixed values and rates are summed in separate calls because their units differ.
        return RaisesPassively(effect, stat, logic) ? effect.effectValue : 0;
    });
}

} // namespace Sorvanta
