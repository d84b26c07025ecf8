#pragma once

#include "battle/rules/BattleLogicUnitDataBase.h"

#include <span>

namespace Sorvanta {

class OwnedBattleCharaData;
struct OwnedSpellData;

/// A member of the party, with its draw pile, its hand and its awakening spell.
class BattleLogicCharaData : public BattleLogicUnitDataBase {
public:
    static constexpr std::size_t handSize = 4;
    using Hand = InlineVector<BattleLogicSpellData, handSize>;

    /// The character must have a released row. SetInitialSpellDeckList() completes the unit.
    BattleLogicCharaData(const OwnedBattleCharaData& ownedData, int index);

    /// Builds the deck from the cards bound to this character, shuffles it and applies its passive bonuses.
    void SetInitialSpellDeckList(std::span<const OwnedSpellData> ownedSpellDatas);
    /// Shuffles the whole deck into the draw pile. A paid respell also uses one up and deals a new hand.
    void Respell(bool isCostFree);
    /// Deals four cards, or what a short deck has. While awake, the awakening spell takes the last place.
    void DealSpellcard();
    void ProcessTurnStart() { DealSpellcard(); }

    const Excel::BattleCharaMaster::Param& Master() const { return *master; }
    const Hand& DealedSpellCardList() const { return dealedSpellCardList; }
    /// None when the tables hold no awakening card for the character's revival count.
    const std::optional<BattleLogicSpellData>& ExSpellData() const { return exSpellData; }
    bool CanRespell() const { return restRespellCount > 0; }
    /// The card that auto battle casts; 0 with an empty hand.
    int AutoModeSpellId() const;
    /// The hand and the draw pile, for the battle log.
    std::string LogSpell() const;

    int maxRespellCount = 0;
    int restRespellCount = 0;

private:
    const Excel::BattleCharaMaster::Param* master;
    /// The draw pile, as positions in the spell list; the next card is the last.
    std::vector<std::size_t> spellCardCommandQueue;
    Hand dealedSpellCardList;
    std::optional<BattleLogicSpellData> exSpellData;
};

} // namespace Sorvanta
