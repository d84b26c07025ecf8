#include "battle/rules/BattleLogicCharaData.h"

#include "content/master/MasterDataManager.h"
#include "core/state/OwnedBattleCharaData.h"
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
    Respell(true);
    ApplyPassiveBuffParameters();
}

void BattleLogicCharaData::Respell(bool isCostFree)
{
    drawPile.resize(spellList.size());
    std::iota(drawPile.begin(), drawPile.end(), std::size_t{0});
    Random::Shuffler().Shuffle(drawPile);
    if (isCostFree)
        return;
    restRespellCount = std::max(std::min(restRespellCount - 1, maxRespellCount), 0);
    DealSpellcard();
}

void BattleLogicCharaData::DealSpellcard()
{
    if (drawPile.size() < handSize)
        Respell(true);
    dealedSpellCardList.clear();
    for (; dealedSpellCardList.size() < handSize && !drawPile.empty(); drawPile.pop_back())
        dealedSpellCardList.push_back(spellList[drawPile.back()]);

    if (!IsAwaking() || !exSpellData)
        return;
    if (dealedSpellCardList.size() == handSize)
        dealedSpellCardList[handSize - 1] = *exSpellData;
    else
        dealedSpellCardList.push_back(*exSpellData);
}

int BattleLogicCharaData::AutoModeSpellId() const
{
    if (IsAwaking() && exSpellData)
        return exSpellData->SpellCardId();
    return dealedSpellCardList.empty() ? 0 : dealedSpellCardList.back().SpellCardId();
}

std::string BattleLogicCharaData::LogSpell() const
{
    std::string text = fmt::format("■スペル状態：{}\n・配られたスペル\n", name);
    for (const BattleLogicSpellData& spell : dealedSpellCardList)
        text += fmt::format("　-{}\n", spell.SpellCardName());
    text += fmt::format("・残スペル({})\n", drawPile.size());
    for (auto card = drawPile.rbegin(); card != drawPile.rend(); ++card)
        text += fmt::format("　-{}\n", spellList[*card].SpellCardName());
    return text;
}

} // namespace Sorvanta
