/*
 * Turns an owned character into a battle unit and runs its card cycle. The constructor copies the
 * stats, SetInitialSpellDeckList() fills the spell list and the draw pile, and a hand exists only
 * once DealSpellcard() has run. The pile holds positions in the spell list, so a change to that
 * list calls for a new shuffle.
 */
#include "battle/rules/BattleLogicCharaData.h"

#include "battle/rules/BattleDebugLogManager.h"
#include "content/master/MasterDataManager.h"
#include "core/state/OwnedBattleCharaData.h"
#include "platform/flavour/Flavour.h"
#include "platform/system/Random.h"

#include <numeric>

namespace Sorvanta {

BattleLogicCharaData::BattleLogicCharaData(const OwnedBattleCharaData& ownedData, int slot)
    : master(MasterDataManager::Instance().GetBattleCharaById(ownedData.id))
{
    isPlayer = true;
    index = slot;
    id = ownedData.id;
    name = master->shortName;
    attribute = master->attribute;
    hp = maxHp = ownedData.Hp();
    mp = maxMp = ownedData.Mp();
    basePower = ownedData.Power();
    baseSpeed = ownedData.Speed();
    restRespellCount = maxRespellCount = master->respellCount;
    if (const auto* row = MasterDataManager::Instance().GetExSpellCardByCharaId(id, ownedData.reviveCount))
        exSpellData.emplace(*row);
}

void BattleLogicCharaData::SetInitialSpellDeckList(std::span<const OwnedSpellData> ownedSpellDatas)
{
    spellList.clear();
    spellList.reserve(Define::SPELL_DECK_COUNT);
    for (const OwnedSpellData& owned : ownedSpellDatas) {
        if (owned.charaId != id)
            continue;
        if (const auto spell = BattleLogicSpellData::FromId(owned.spellId))
            spellList.push_back(*spell);
    }
    // A free respell only fills the draw pile; the hand stays empty until the first deal.
    Respell(true);
    ApplyPassiveBuffParameters();
}

void BattleLogicCharaData::Respell(bool isCostFree)
{
    spellCardCommandQueue.resize(spellList.size());
    std::iota(spellCardCommandQueue.begin(), spellCardCommandQueue.end(), std::size_t{0});
    Random::Shuffler().Shuffle(spellCardCommandQueue);
    if (isCostFree)
        return;
    // With 2 left of 3 this gives 1; at 0 the count stays 0 and the hand is still dealt, so the
    // check with CanRespell() is left to the caller.
    restRespellCount = std::max(std::min(restRespellCount - 1, maxRespellCount), 0);
    DealSpellcard();
}

void BattleLogicCharaData::DealSpellcard()
{
    // Cards left in a short pile go back into the shuffle: ten cards deal four, four, and then all
    // ten are shuffled again with two undealt. The free respell returns before dealing, so the two
    // methods do not recurse.
    if (spellCardCommandQueue.size() < handSize)
        Respell(true);
    dealedSpellCardList.clear();
    for (; dealedSpellCardList.size() < handSize && !spellCardCommandQueue.empty(); spellCardCommandQueue.pop_back())
        dealedSpellCardList.push_back(spellList[spellCardCommandQueue.back()]);

    // The card replaced here has already left the pile, so it is out of play until the next
    // shuffle.
    if (IsAwaking() && exSpellData) {
        if (dealedSpellCardList.size() == handSize)
            dealedSpellCardList[handSize - 1] = *exSpellData;
        else
            dealedSpellCardList.push_back(*exSpellData);
    }
    if (IsDevelopmentBuild())
        BattleDebugLogManager::Instance().AddLogicLog(LogSpell());
}

int BattleLogicCharaData::AutoModeSpellId() const
{
    // Asked again here because the unit may have awakened after its hand was dealt.
    if (IsAwaking() && exSpellData)
        return exSpellData->SpellCardId();
    return dealedSpellCardList.empty() ? 0 : dealedSpellCardList.back().SpellCardId();
}

std::string BattleLogicCharaData::LogSpell() const
{
    std::string text = fmt::format("■スペル状態：{}\n・配られたスペル\n", name);
    for (const BattleLogicSpellData& spell : dealedSpellCardList)
        text += fmt::format("　-{}\n", spell.SpellCardName());
    text += fmt::format("・残スペル({})\n", spellCardCommandQueue.size());
    for (auto card = spellCardCommandQueue.rbegin(); card != spellCardCommandQueue.rend(); ++card)
        text += fmt::format("　-{}\n", spellList[*card].SpellCardName());
    return text;
}

} // namespace Sorvanta
