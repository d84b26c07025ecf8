/*
 * Checks the rows of characters, their initial cards, enemies and waves, and the damage rates
 * between attributes. CheckCharacters and CheckEnemies walk the tables and hand each row to a
 * helper, which looks up the rows it refers to through Masters(). They therefore need the tables
 * installed, as CheckTables does before it calls them.
 */
#include "content-check/rules/Rules.h"
#include "core/define/Define.h"

namespace Sorvanta::ContentCheck {
namespace {

using namespace Excel;

/// The characters up to this one fight; later ones appear only in stories and sample scenes.
constexpr int lastPlayableCharaId = 3;
// A card whose scopeCategory has this value may be brought by any character.
constexpr int anyCharacter = 99;

void CheckGrowth(const BattleCharaMaster::Param& chara, const RowCheck& check)
{
    check.ExpectAtLeast("initHp", chara.initHp, 1);
    check.ExpectAtLeast("initMp", chara.initMp, 1);
    // The numbering starts at 0 here and at 1 for the revive items below, so the first names
    // reported are number 0 and number 1.
    for (size_t number = 0; int id : chara.LvupItemIds())
        check.ExpectItem(Numbered("lvupItemId", number++), ItemType::Lvup, id);
    for (size_t number = 1; int id : chara.ReviveItemIds())
        check.ExpectItem(Numbered("reviveItemId", number++), ItemType::Revive, id);
}

void CheckOwnCards(const BattleCharaMaster::Param& chara, const RowCheck& check)
{
    // The count has to match the deck exactly; a card too many is reported as well as one too few.
    const size_t cards = Masters().GetCharaInitialSpells(chara.id).size();
    check.Expect(cards == Define::SPELL_DECK_COUNT, "id",
                 fmt::format("the character brings {} cards, not {}", cards, Define::SPELL_DECK_COUNT));
    // Both ends are included, since a character who was never revived needs a card too. A
    // reviveCount of 0 is reported as rarity 1.
    for (int reviveCount = 0; reviveCount <= Define::MAX_REVIVE_COUNT; ++reviveCount) {
        const auto* card = Masters().GetExSpellCardByCharaId(chara.id, reviveCount);
        check.Expect(card && IsRowShown(*card, false), "id",
                     fmt::format("the character has no released awakening card of rarity {}", reviveCount + 1));
    }
}

void CheckInitialSpell(const CharaInitialSpellMaster::Param& row, const RowCheck& check)
{
    check.ExpectRow("charaId", row.charaId, Masters().GetBattleCharaById(row.charaId));
    const auto* card = Masters().GetSpellCardById(row.spellId);
    // ExpectRow reports a missing card and its result guards the block, because card is
    // dereferenced inside.
    if (check.ExpectRow("spellId", row.spellId, card)) {
        check.Expect(card->scopeCategory == row.charaId || card->scopeCategory == anyCharacter, "spellId",
                     "the card belongs to another character");
    }
}

void CheckEnemy(const EnemyMaster::Param& enemy, const RowCheck& check)
{
    check.ExpectAtLeast("hp", enemy.hp, 1);
    check.ExpectAtLeast("mp", enemy.mp, 1);
    check.ExpectRow("imageId", enemy.imageId, Masters().GetEnemyResourceById(enemy.imageId));
    check.ExpectRowOrNone("passiveSpellId1", enemy.passiveSpellId1, Masters().GetSpellCardById(enemy.passiveSpellId1));

    bool hasNormalTrigger = false;
    for (size_t number = 0; const auto& [trigger, spellId] : enemy.Actions()) {
        // Counted before the skip below, so empty slots keep their number: with None in the first
        // slot, a fault in the next one is reported as number 2.
        ++number;
        if (trigger == EnemyTriggerType::None)
            continue;
        check.ExpectRow(Numbered("spellId", number), spellId, Masters().GetSpellCardById(spellId));
        // Tested before the flag is updated, so the first Normal trigger passes and any used slot
        // after it is reported. With Normal in slot 1 and another trigger in slot 2, the finding
        // names trigger 2.
        check.Expect(!hasNormalTrigger, Numbered("trigger", number),
                     "it stands after the Normal trigger, which always holds");
        hasNormalTrigger |= trigger == EnemyTriggerType::Normal;
    }
    check.Expect(hasNormalTrigger, "trigger1", "the enemy has no Normal trigger");
}

void CheckWave(const EnemyWaveMaster::Param& wave, const RowCheck& check)
{
    for (size_t number = 1; int id : wave.EnemyIds())
        check.ExpectRowOrNone(Numbered("enemyId", number++), id, Masters().GetEnemyById(id));
    // One id above 0 is enough, in whichever slot: 0, 0, 7 passes, and all zeros is an empty wave.
    check.Expect(std::ranges::max(wave.EnemyIds()) > 0, "enemyId1", "the wave is empty");
}

} // namespace

void CheckCharacters(Report& report)
{
    CheckRows(report, Tables().battleCharaMaster, [](const auto& chara, const RowCheck& check) {
        CheckGrowth(chara, check);
        if (chara.id <= lastPlayableCharaId)
            CheckOwnCards(chara, check);
    });
    CheckRows(report, Tables().charaInitialSpellMaster, CheckInitialSpell);
    // The spell id alone is the key, so two characters may not bring the same card either.
    CheckUnique(report, Tables().charaInitialSpellMaster, "spellId", &CharaInitialSpellMaster::Param::spellId,
                "an earlier row brings the same card");
}

void CheckEnemies(Report& report)
{
    CheckRows(report, Tables().enemyMaster, CheckEnemy);
    CheckRows(report, Tables().enemyWaveMaster, CheckWave);
    // Goes through every ordered pair, an attribute against itself included. A rate of 0 counts as
    // missing.
    for (BattleAttribute attacker : MembersOf<BattleAttribute>()) {
        for (BattleAttribute receiver : MembersOf<BattleAttribute>()) {
            report.ExpectOfTable(Masters().GetAttributeDamageRateFromAttribute(attacker, receiver).rate > 0,
                                 AttributeCorrelationMaster::tableName,
                                 fmt::format("there is no rate for {} against {}", NameOf(attacker), NameOf(receiver)));
        }
    }
}

} // namespace Sorvanta::ContentCheck
