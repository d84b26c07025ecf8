#pragma once

#include "battle/rules/BattleScript.h"
#include "core/base/SingletonComponent.h"

// The prototype battle's tables. A lookup by id gives the first row with that id, or null.
namespace BattleProto {

using namespace Sorvanta;

/// The characters who can stand in the party.
struct BattleProtoCharaMaster {
    struct CharaData {
        static void Describe(Fields<CharaData>& fields);

        int charaId = 0;
        int mhp = 0;
        int msp = 0;
        std::string charaName;
        /// Names the party model and the battle pictures.
        std::string resourceName;
    };

    static constexpr std::string_view assetFolder = "prototype/";
    static void Describe(Fields<BattleProtoCharaMaster>& fields);

    const CharaData* GetCharaDataById(int id) const;
    const CharaData& GetCharaDataByIndex(int index) const { return charaDatas.at(static_cast<size_t>(index)); }

    std::vector<CharaData> charaDatas;
};

/// The enemies of every wave, one row for each slot.
struct BattleProtoEnemyMaster {
    struct EnemyData {
        static void Describe(Fields<EnemyData>& fields);

        int enemyId = 0;
        int mhp = 0;
        int msp = 0;
    };

    static constexpr std::string_view assetFolder = "prototype/";
    static void Describe(Fields<BattleProtoEnemyMaster>& fields);

    const EnemyData* GetEnemyDataById(int id) const;

    std::vector<EnemyData> enemyDatas;

private:
    Status CheckRowCount() const;
};

/// The skills of the party and those of the enemies, each with ids of their own.
struct BattleProtoSkillMaster {
    struct SkillData {
        static void Describe(Fields<SkillData>& fields);

        bool IsTargetAll() const { return targetCount == battleSlotCount; }
        bool IsTargetToOpponent() const
        {
            return scriptType == BattleScriptType::Attack || scriptType == BattleScriptType::Debuff;
        }

        int skillId = 0;
        std::string skillName;
        /// Its owner; 0 lets every character use it.
        int charaId = 0;
        /// `OptionalEffect` heals.
        BattleScriptType scriptType = BattleScriptType::Attack;
        int targetCount = 1;
        int damage = 0;
        int heal = 0;
        BattleEffectType effectType{};
        bool isSupportSkill = false;
        int supportCharaId = 0;
        /// Ids of the game's own resource tables.
        int cameraWorkId = 0;
        int effectId = 0;
    };

    static constexpr std::string_view assetFolder = "prototype/";
    static void Describe(Fields<BattleProtoSkillMaster>& fields);

    const SkillData* GetSkillDataById(int id) const;
    const SkillData* GetEnemySkillDataById(int id) const;
    /// The character's hand: the first four skills that are its own or anybody's.
    std::vector<SkillData> GetSkillListByCharaId(int charaId) const;

    std::vector<SkillData> skillDatas;
    std::vector<SkillData> enemySkillDatas;
};

using SkillData = BattleProtoSkillMaster::SkillData;

/// Holds the three tables for as long as the sample scene lives.
class BattleProtoMasterManager : public SingletonComponent<BattleProtoMasterManager> {
public:
    static void Describe(Fields<BattleProtoMasterManager>& fields);

    const BattleProtoCharaMaster& CharaMaster() const { return *charaMaster; }
    const BattleProtoEnemyMaster& EnemyMaster() const { return *enemyMaster; }
    const BattleProtoSkillMaster& SkillMaster() const { return *skillMaster; }

private:
    Asset<BattleProtoCharaMaster> charaMaster;
    Asset<BattleProtoEnemyMaster> enemyMaster;
    Asset<BattleProtoSkillMaster> skillMaster;
};

/// The tables of the scene that is loaded.
inline const BattleProtoMasterManager& Masters()
{
    return *BattleProtoMasterManager::Instance();
}

} // namespace BattleProto
