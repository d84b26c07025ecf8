/*
 * Binds the field names of the battle tables to the members that hold them, and gathers numbered
 * columns into ordered collections. Each Describe is static and only adds pairs of name and member
 * pointer to a Platform::Fields, so it needs no row. The other methods read a filled row and
 * return a new container by value, so a caller may change the result without changing the table. A
 * new column needs a member in the header and an Add line here.
 */
#include "content/master/BattleTables.h"

#include "platform/data/Fields.h"

namespace Excel {

// The quoted names are plain strings, while the members are pointers checked by the compiler: a
// misspelt name still compiles, a misspelt member does not. Renaming a member leaves the name as
// it is.
void BattleCharaMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("attribute", &Param::attribute);
    fields.Add("name", &Param::name);
    fields.Add("shortName", &Param::shortName);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("respellCount", &Param::respellCount);
    fields.Add("initHp", &Param::initHp);
    fields.Add("adjustHp", &Param::adjustHp);
    fields.Add("initMp", &Param::initMp);
    fields.Add("adjustMp", &Param::adjustMp);
    fields.Add("initPower", &Param::initPower);
    fields.Add("adjustPower", &Param::adjustPower);
    fields.Add("initSpeed", &Param::initSpeed);
    fields.Add("adjustSpeed", &Param::adjustSpeed);
    fields.Add("lvupItemId0", &Param::lvupItemId0);
    fields.Add("lvupItemId1", &Param::lvupItemId1);
    fields.Add("lvupItemId2", &Param::lvupItemId2);
    fields.Add("lvupItemId3", &Param::lvupItemId3);
    fields.Add("lvupItemId4", &Param::lvupItemId4);
    fields.Add("lvupItemId5", &Param::lvupItemId5);
    fields.Add("reviveItemId1", &Param::reviveItemId1);
    fields.Add("reviveItemId2", &Param::reviveItemId2);
    fields.Add("reviveItemId3", &Param::reviveItemId3);
    fields.Add("reviveItemId4", &Param::reviveItemId4);
    fields.Add("reviveItemId5", &Param::reviveItemId5);
    fields.Add("isReleased", &Param::isReleased);
}

// Suffix and index agree: a character revived 2 times uses index 2, lvupItemId2. Indexes 0 to 5
// are valid, one more than in ReviveItemIds, because a character revived 5 times still has a
// level-up entry but no further revival.
std::array<int, 6> BattleCharaMaster::Param::LvupItemIds() const
{
    return {lvupItemId0, lvupItemId1, lvupItemId2, lvupItemId3, lvupItemId4, lvupItemId5};
}

// Index and suffix differ by one: index 0 holds reviveItemId1, for the first revival, and a
// character already revived 2 times takes index 2, reviveItemId3. Revival count 5 is past the end,
// so a caller must check the count before it indexes.
std::array<int, 5> BattleCharaMaster::Param::ReviveItemIds() const
{
    return {reviveItemId1, reviveItemId2, reviveItemId3, reviveItemId4, reviveItemId5};
}

void CharaInitialSpellMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("charaId", &Param::charaId);
    fields.Add("spellId", &Param::spellId);
    fields.Add("note", &Param::note);
}

void SpellcardMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("rarity", &Param::rarity);
    fields.Add("name", &Param::name);
    fields.Add("cost", &Param::cost);
    fields.Add("attribute", &Param::attribute);
    fields.Add("targetType", &Param::targetType);
    fields.Add("effectQuantity", &Param::effectQuantity);
    fields.Add("effectValue", &Param::effectValue);
    fields.Add("optionalEffectType1", &Param::optionalEffectType1);
    fields.Add("optionalTargetType1", &Param::optionalTargetType1);
    fields.Add("optionalEffectSide1", &Param::optionalEffectSide1);
    fields.Add("optionalEffectLogic1", &Param::optionalEffectLogic1);
    fields.Add("optionalTriggerRate1", &Param::optionalTriggerRate1);
    fields.Add("optionalEffectValue1", &Param::optionalEffectValue1);
    fields.Add("optionalEffectTurn1", &Param::optionalEffectTurn1);
    fields.Add("optionalEffectType2", &Param::optionalEffectType2);
    fields.Add("optionalTargetType2", &Param::optionalTargetType2);
    fields.Add("optionalEffectSide2", &Param::optionalEffectSide2);
    fields.Add("optionalEffectLogic2", &Param::optionalEffectLogic2);
    fields.Add("optionalTriggerRate2", &Param::optionalTriggerRate2);
    fields.Add("optionalEffectValue2", &Param::optionalEffectValue2);
    fields.Add("optionalEffectTurn2", &Param::optionalEffectTurn2);
    fields.Add("extype", &Param::extype);
    fields.Add("scopeCategory", &Param::scopeCategory);
    fields.Add("enemyOmen", &Param::enemyOmen);
    fields.Add("supportCharaId", &Param::supportCharaId);
    fields.Add("attackEffectId", &Param::attackEffectId);
    fields.Add("effectId1", &Param::effectId1);
    fields.Add("effectId2", &Param::effectId2);
    fields.Add("cameraWorkId", &Param::cameraWorkId);
    fields.Add("description", &Param::description);
    fields.Add("battleNote", &Param::battleNote);
    fields.Add("optionalEffectNote1", &Param::optionalEffectNote1);
    fields.Add("optionalEffectNote2", &Param::optionalEffectNote2);
    fields.Add("isReleased", &Param::isReleased);
}

// Only the type column decides whether a slot is used: a slot with a type above None is kept even
// if its rate, value or turn is 0, and one at None or below is dropped whatever its other columns
// hold. The result has 0, 1 or 2 entries.
Sorvanta::OptionalEffects SpellcardMaster::Param::OptionalEffects() const
{
    using Sorvanta::BattleEffectType;
    using Sorvanta::BattleParticleSourceType;
    // The type needs its namespace here, since inside this method the bare name OptionalEffects
    // means the method itself.
    Sorvanta::OptionalEffects effects;
    // The values are matched to the entry's members by position. Rate, value and turn are all int,
    // so swapping two of them would still compile.
    if (optionalEffectType1 > BattleEffectType::None)
        effects.push_back({optionalEffectType1, optionalTargetType1, optionalEffectSide1, optionalEffectLogic1,
                           optionalTriggerRate1, optionalEffectValue1, optionalEffectTurn1,
                           BattleParticleSourceType::Option1});
    // Option2 marks the slot, not the position: if slot 1 is empty and slot 2 is filled, this
    // entry stands at index 0, and its source type still tells that it came from slot 2.
    if (optionalEffectType2 > BattleEffectType::None)
        effects.push_back({optionalEffectType2, optionalTargetType2, optionalEffectSide2, optionalEffectLogic2,
                           optionalTriggerRate2, optionalEffectValue2, optionalEffectTurn2,
                           BattleParticleSourceType::Option2});
    return effects;
}

void SupportCharaMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("name", &Param::name);
    fields.Add("shortName", &Param::shortName);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("isReleased", &Param::isReleased);
}

void EnemyMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("attribute", &Param::attribute);
    fields.Add("name", &Param::name);
    fields.Add("imageId", &Param::imageId);
    fields.Add("hp", &Param::hp);
    fields.Add("mp", &Param::mp);
    fields.Add("power", &Param::power);
    fields.Add("speed", &Param::speed);
    // Each trigger belongs to the spellId with the same suffix, and Actions pairs them that way.
    fields.Add("trigger1", &Param::trigger1);
    fields.Add("spellId1", &Param::spellId1);
    fields.Add("trigger2", &Param::trigger2);
    fields.Add("spellId2", &Param::spellId2);
    fields.Add("trigger3", &Param::trigger3);
    fields.Add("spellId3", &Param::spellId3);
    fields.Add("trigger4", &Param::trigger4);
    fields.Add("spellId4", &Param::spellId4);
    fields.Add("trigger5", &Param::trigger5);
    fields.Add("spellId5", &Param::spellId5);
    fields.Add("trigger6", &Param::trigger6);
    fields.Add("spellId6", &Param::spellId6);
    fields.Add("trigger7", &Param::trigger7);
    fields.Add("spellId7", &Param::spellId7);
    fields.Add("trigger8", &Param::trigger8);
    fields.Add("spellId8", &Param::spellId8);
    fields.Add("trigger9", &Param::trigger9);
    fields.Add("spellId9", &Param::spellId9);
    fields.Add("trigger10", &Param::trigger10);
    fields.Add("spellId10", &Param::spellId10);
    fields.Add("passiveSpellId1", &Param::passiveSpellId1);
}

// The index is the suffix less one: Actions()[2] is trigger3 with spellId3. Unused pairs stay in
// place so that this holds, which leaves it to the caller to skip them.
std::array<EnemyMaster::Action, 10> EnemyMaster::Param::Actions() const
{
    return {{{trigger1, spellId1},
             {trigger2, spellId2},
             {trigger3, spellId3},
             {trigger4, spellId4},
             {trigger5, spellId5},
             {trigger6, spellId6},
             {trigger7, spellId7},
             {trigger8, spellId8},
             {trigger9, spellId9},
             {trigger10, spellId10}}};
}

void EnemyWaveMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("name", &Param::name);
    fields.Add("enemyId1", &Param::enemyId1);
    fields.Add("enemyId2", &Param::enemyId2);
    fields.Add("enemyId3", &Param::enemyId3);
}

// Gaps are kept: enemy ids 12, 0 and 15 come back as those three values, so the position in the
// result is the slot in the wave and a caller must test each value.
std::array<int, 3> EnemyWaveMaster::Param::EnemyIds() const
{
    return {enemyId1, enemyId2, enemyId3};
}

void EnemyResourceMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("imageId", &Param::imageId);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("subId", &Param::subId);
}

// A row is identified by the ordered pair of attributes: swapping attacker and receiver names
// another row with its own rate.
void AttributeCorrelationMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("attackerAttribute", &Param::attackerAttribute);
    fields.Add("receiverAttribute", &Param::receiverAttribute);
    fields.Add("effectValue", &Param::effectValue);
    fields.Add("description", &Param::description);
}

void CameraWorkResourceMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("name", &Param::name);
    fields.Add("description", &Param::description);
}

void BattleEffectResourceMaster::Param::Describe(Platform::Fields<Param>& fields)
{
    fields.Add("id", &Param::id);
    fields.Add("resourceName", &Param::resourceName);
    fields.Add("name", &Param::name);
    fields.Add("description", &Param::description);
}

} // namespace Excel
