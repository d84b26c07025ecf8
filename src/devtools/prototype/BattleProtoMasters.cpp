/*
 * Binds the columns of the prototype's tables to struct fields, and finds rows in the loaded
 * tables. The lookups by id share one linear search and hand out pointers into the tables' own
 * vectors, while a character's hand is built as copies. The enemy table also registers a check of
 * its size, because the model uses a row's position as the enemy's slot. Other code reaches the
 * tables through Masters(), so the manager and its three assets have to be there before a battle
 * is set up.
 */
#include "devtools/prototype/BattleProtoMasters.h"

#include "platform/data/Fields.h"

namespace BattleProto {
namespace {

using CharaData = BattleProtoCharaMaster::CharaData;
using EnemyData = BattleProtoEnemyMaster::EnemyData;

constexpr size_t handSize = 4;

// Compares the member that `key` points at, row by row, so with duplicate ids the later rows can't
// be reached. The result points into `rows` and holds only until that vector changes.
template <class Row>
const Row* FindRow(const std::vector<Row>& rows, int Row::*key, int id)
{
    const auto found = std::ranges::find(rows, id, key);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

void CharaData::Describe(Fields<CharaData>& fields)
{
    fields.Require("charaId", &CharaData::charaId);
    // Both maxima are also starting values, and IsAlive needs hp and sp above 0. A row with either
    // at 0 makes a unit that has fallen before the first turn.
    fields.Require("mhp", &CharaData::mhp);
    fields.Require("msp", &CharaData::msp);
    fields.Add("charaName", &CharaData::charaName);
    fields.Add("resourceName", &CharaData::resourceName);
}

void BattleProtoCharaMaster::Describe(Fields<BattleProtoCharaMaster>& fields)
{
    fields.Add("Chara", &BattleProtoCharaMaster::charaDatas);
}

const CharaData* BattleProtoCharaMaster::GetCharaDataById(int id) const
{
    return FindRow(charaDatas, &CharaData::charaId, id);
}

void EnemyData::Describe(Fields<EnemyData>& fields)
{
    fields.Require("enemyId", &EnemyData::enemyId);
    fields.Require("mhp", &EnemyData::mhp);
    fields.Require("msp", &EnemyData::msp);
}

void BattleProtoEnemyMaster::Describe(Fields<BattleProtoEnemyMaster>& fields)
{
    fields.Add("Enemy", &BattleProtoEnemyMaster::enemyDatas);
    fields.Rule(&BattleProtoEnemyMaster::CheckRowCount);
}

Status BattleProtoEnemyMaster::CheckRowCount() const
{
    // InitializeEnemyDataList copies the rows in table order, so row 0 stands in slot 0. With a
    // row too few, the last slot would have no unit and IsAlive would be false for it.
    if (std::ssize(enemyDatas) != battleSlotCount)
        return Fail("there must be {} enemies, one for each slot", battleSlotCount);
    return {};
}

const EnemyData* BattleProtoEnemyMaster::GetEnemyDataById(int id) const
{
    return FindRow(enemyDatas, &EnemyData::enemyId, id);
}

void SkillData::Describe(Fields<SkillData>& fields)
{
    fields.Require("skillId", &SkillData::skillId);
    fields.Add("skillName", &SkillData::skillName);
    fields.Add("charaId", &SkillData::charaId);
    fields.Add("scriptType", &SkillData::scriptType);
    fields.Add("targetCount", &SkillData::targetCount);
    fields.Add("damage", &SkillData::damage);
    fields.Add("heal", &SkillData::heal);
    fields.Add("effectType", &SkillData::effectType);
    fields.Add("isSupportSkill", &SkillData::isSupportSkill);
    fields.Add("supportCharaId", &SkillData::supportCharaId);
    fields.Add("cameraWorkId", &SkillData::cameraWorkId);
    fields.Add("effectId", &SkillData::effectId);
}

void BattleProtoSkillMaster::Describe(Fields<BattleProtoSkillMaster>& fields)
{
    fields.Add("Skill", &BattleProtoSkillMaster::skillDatas);
    fields.Add("EnemySkill", &BattleProtoSkillMaster::enemySkillDatas);
}

const SkillData* BattleProtoSkillMaster::GetSkillDataById(int id) const
{
    return FindRow(skillDatas, &SkillData::skillId, id);
}

// Searches a list of its own, so an enemy skill may have the same id as a party skill. An id must
// not be looked up in the other list.
const SkillData* BattleProtoSkillMaster::GetEnemySkillDataById(int id) const
{
    return FindRow(enemySkillDatas, &SkillData::skillId, id);
}

std::vector<SkillData> BattleProtoSkillMaster::GetSkillListByCharaId(int charaId) const
{
    std::vector<SkillData> hand;
    for (const SkillData& skill : skillDatas) {
        // Table order decides who gets in. For character 1, rows owned by 1, 0, 2, 1, 0, 1 give
        // the first, second, fourth and fifth, and the sixth finds the hand full. Fewer matches
        // give a shorter hand, down to an empty one.
        if ((skill.charaId == charaId || skill.charaId == 0) && hand.size() < handSize)
            hand.push_back(skill);
    }
    return hand;
}

void BattleProtoMasterManager::Describe(Fields<BattleProtoMasterManager>& fields)
{
    // The accessors dereference these assets without a check.
    fields.Require("charaMaster", &BattleProtoMasterManager::charaMaster);
    fields.Require("enemyMaster", &BattleProtoMasterManager::enemyMaster);
    fields.Require("skillMaster", &BattleProtoMasterManager::skillMaster);
}

} // namespace BattleProto
