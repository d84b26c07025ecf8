/*
 * Fills a few master tables with rows that a test can name by id. The rows live in the base's
 * members, so a copy as plain `MasterTables`, as `GameFixture::UseTables` takes it, loses nothing.
 * Nothing looks for an id already taken, so the cards 10 to 17, 20, 30 and 101 to 104 must stay
 * apart.
 */
#pragma once

#include "content/master/MasterTables.h"
#include "core/base/Namespaces.h"

namespace Sorvanta {

/// Characters 1 to 4 and a few cards. Character `c` brings the card `100 + c`, and character 2 also the card
/// `hpCharm`. Card `10 + r` has rarity `r`; card `unreleasedCard` is not released.
struct SmallTables : MasterTables {
    /// A passive card: HP +10 % and +30.
    static constexpr int hpCharm = 20;
    static constexpr int unreleasedCard = 30;

    SmallTables()
    {
        for (int id = 1; id <= 4; ++id) {
            AddChara(id);
            AddCard(100 + id);
            charaInitialSpellMaster.param.push_back({.charaId = id, .spellId = 100 + id});
        }
        for (int rarity = 0; rarity <= 7; ++rarity)
            AddCard(10 + rarity).rarity = rarity;
        AddCard(unreleasedCard).isReleased = 0;

        auto& charm = AddCard(hpCharm);
        charm.extype = BattleExType::Passive;
        charm.optionalEffectType1 = charm.optionalEffectType2 = BattleEffectType::PassiveHpUp;
        charm.optionalEffectLogic1 = BattleEffectLogic::AdditionRate;
        // Rates count in tenths of a percent, so 100 is the +10 %; the second effect is a plain
        // amount, so 30 is 30 points.
        charm.optionalEffectValue1 = 100;
        charm.optionalEffectLogic2 = BattleEffectLogic::AdditionValue;
        charm.optionalEffectValue2 = 30;
        charaInitialSpellMaster.param.push_back({.charaId = 2, .spellId = hpCharm});

        loginBonusMaster.param.resize(3);
    }

    // Gives the new row for further changes. Use the reference at once: the next card added may
    // move the rows and leave it dangling.
    Excel::SpellcardMaster::Param& AddCard(int id)
    {
        spellcardMaster.param.push_back({.id = id, .isReleased = 1});
        return spellcardMaster.param.back();
    }

private:
    void AddChara(int id)
    {
        battleCharaMaster.param.push_back({.id = id,
                                           .name = "Chara" + std::to_string(id),
                                           .initHp = 100,
                                           .adjustHp = 10,
                                           .initMp = 50,
                                           .adjustMp = 5,
                                           .initPower = 20,
                                           .adjustPower = 2,
                                           .initSpeed = 7,
                                           .adjustSpeed = 1,
                                           .lvupItemId0 = 200,
                                           .lvupItemId5 = 205,
                                           .reviveItemId1 = 311,
                                           .isReleased = 1});
    }
};

} // namespace Sorvanta
