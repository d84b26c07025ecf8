#pragma once

#include "battle/rules/BattleLogicExecutor.h"
#include "content/master/MasterDataManager.h"
#include "core/state/OwnedBattleCharaData.h"

#include <gtest/gtest.h>

namespace Sorvanta::Testing {

using Card = Excel::SpellcardMaster::Param;

/// A card that costs 10 MP and carries the effects.
Card Spell(OptionalEffect first = {}, OptionalEffect second = {});
/// The same, also hitting `quantity` opponents with that strength per mille.
Card Attack(int strength, int quantity = 1, OptionalEffect first = {}, OptionalEffect second = {});
/// An effect that always triggers, on the caster's side or on the opposing one.
OptionalEffect Own(BattleEffectType type, int value, BattleTargetType target = BattleTargetType::Myself, int turns = 3);
OptionalEffect Foe(BattleEffectType type, int value, BattleTargetType target = BattleTargetType::All, int turns = 3);

/// Quest 1 with two waves of enemies 1 to 3, against characters 1 to 3 with no cards.
/// Everyone has 1000 HP, 100 MP and power 100; the party has speed 50 and the enemies 10.
/// Enemy 2 is of Water and enemy 3 of Wood. Fire does 800 to Water, 1200 to Wood and 1000 to the rest; Earth has no
/// rates.
MasterTables SmallTables();

/// The queued steps in short: "attack P0 E1:hp-150 | refresh | gauge P0".
std::string Transcript(const BattleModel& model);

/// Seeds the rolls so that the next ones fall in these ranges, and the forty after them make no critical hit.
void RigRolls(std::vector<std::pair<int, int>> ranges);

/// A battle on the small tables, which a test may change before it calls Start().
class BattleTest : public testing::Test {
protected:
    ~BattleTest() override { Singletons::Reset(); }

    /// Adds the card to the tables and gives its id.
    int Add(Card card);
    void Give(int charaId, int spellId);
    Status TryStart();
    /// Gives a card to a party without any, and starts the battle.
    void Start();

    BattleLogicCharaData& P(int slot) { return model.CharaDataList()[slot]; }
    BattleLogicEnemyData& E(int slot) { return model.EnemyDataList()[slot]; }

    MasterTables tables = SmallTables();
    std::vector<OwnedBattleCharaData> party{{1, 1}, {2, 2}, {3, 3}};
    std::vector<OwnedSpellData> cards;
    BattleModel& model = BattleModel::Instance();
    BattleLogicExecutor executor;
};

} // namespace Sorvanta::Testing
