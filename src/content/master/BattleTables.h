/*
 * Declares the row types of the battle tables. Each table struct joins a constexpr tableName with
 * a vector of Param rows, and each Param lists its columns through a static Describe, so code can
 * handle any of these tables by the same names without a common base class. Param members have
 * defaults, so a new row starts with zeros, empty strings and value-initialised enums. Tables
 * refer to each other by plain int ids, which nothing here checks; MasterDataManager resolves
 * them.
 */
#pragma once

#include "content/master/BattleCodes.h"
#include "content/master/OptionalEffect.h"
#include "platform/data/Describe.h"

#include <array>
#include <string>
#include <vector>

namespace Excel {

/// Playable characters.
struct BattleCharaMaster {
    struct Param {
        int id = 0;
        Sorvanta::BattleAttribute attribute{};
        std::string name{};
        std::string shortName{};
        std::string resourceName{};
        int respellCount = 0;
        int initHp = 0;
        int adjustHp = 0;
        int initMp = 0;
        int adjustMp = 0;
        int initPower = 0;
        int adjustPower = 0;
        int initSpeed = 0;
        int adjustSpeed = 0;
        // Numbered from 0, since a character that has not been revived has a level-up item too;
        // the suffix is the revival count.
        int lvupItemId0 = 0;
        int lvupItemId1 = 0;
        int lvupItemId2 = 0;
        int lvupItemId3 = 0;
        int lvupItemId4 = 0;
        int lvupItemId5 = 0;
        // Numbered from 1: the suffix is the revival that the item is for, so the step from 0 to 1
        // revivals uses reviveItemId1.
        int reviveItemId1 = 0;
        int reviveItemId2 = 0;
        int reviveItemId3 = 0;
        int reviveItemId4 = 0;
        int reviveItemId5 = 0;
        int isReleased = 0;

        /// The level-up items, by revival count.
        std::array<int, 6> LvupItemIds() const;
        /// The items for the next revival, by revival count.
        std::array<int, 5> ReviveItemIds() const;
        static void Describe(Platform::Fields<Param>& fields);
    };

    // Known at compile time and reachable without an instance, so generic code can use it from the
    // type alone.
    static constexpr std::string_view tableName = "BattleCharaMaster";
    std::vector<Param> param;
};

/// The cards that a character brings when it joins, one row per card.
struct CharaInitialSpellMaster {
    struct Param {
        // Repeats across rows: a character with three initial cards has three rows with the same
        // charaId.
        int charaId = 0;
        int spellId = 0;
        std::string note{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "CharaInitialSpellMaster";
    std::vector<Param> param;
};

/// Spell cards of characters and enemies. Rates and strengths are per mille.
struct SpellcardMaster {
    struct Param {
        int id = 0;
        // On rows whose extype is AwakingSkill this also gives the revival stage:
        // MasterDataManager looks for reviveCount + 1, so a character revived 2 times gets the row
        // with rarity 3.
        int rarity = 0;
        std::string name{};
        int cost = 0;
        Sorvanta::BattleAttribute attribute{};
        Sorvanta::BattleTargetType targetType{};
        int effectQuantity = 0;
        int effectValue = 0;
        // Slot 1 is in use when this type is above None; OptionalEffects reads the six members
        // after it only then.
        Sorvanta::BattleEffectType optionalEffectType1{};
        Sorvanta::BattleTargetType optionalTargetType1{};
        Sorvanta::BattleEffectSide optionalEffectSide1{};
        Sorvanta::BattleEffectLogic optionalEffectLogic1{};
        int optionalTriggerRate1 = 0;
        int optionalEffectValue1 = 0;
        int optionalEffectTurn1 = 0;
        Sorvanta::BattleEffectType optionalEffectType2{};
        Sorvanta::BattleTargetType optionalTargetType2{};
        Sorvanta::BattleEffectSide optionalEffectSide2{};
        Sorvanta::BattleEffectLogic optionalEffectLogic2{};
        int optionalTriggerRate2 = 0;
        int optionalEffectValue2 = 0;
        int optionalEffectTurn2 = 0;
        Sorvanta::BattleExType extype{};
        // Holds the character id on AwakingSkill rows, where it forms the lookup key together with
        // rarity.
        int scopeCategory = 0;
        int enemyOmen = 0;
        int supportCharaId = 0;
        int attackEffectId = 0;
        int effectId1 = 0;
        int effectId2 = 0;
        int cameraWorkId = 0;
        std::string description{};
        std::string battleNote{};
        std::string optionalEffectNote1{};
        std::string optionalEffectNote2{};
        int isReleased = 0;

        /// The filled optional-effect slots, slot 1 first.
        Sorvanta::OptionalEffects OptionalEffects() const;
        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "SpellcardMaster";
    std::vector<Param> param;
};

/// The townsfolk pictured on spell cards.
struct SupportCharaMaster {
    struct Param {
        int id = 0;
        std::string name{};
        std::string shortName{};
        std::string resourceName{};
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "SupportCharaMaster";
    std::vector<Param> param;
};

/// Enemies with their action tables.
struct EnemyMaster {
    /// A spell and the condition on which the enemy plans it.
    struct Action {
        // Has no default, unlike the members of Param: an Action is a plain aggregate that Actions
        // fills from a row.
        Sorvanta::EnemyTriggerType trigger;
        int spellId;
    };

    struct Param {
        int id = 0;
        Sorvanta::BattleAttribute attribute{};
        std::string name{};
        // Joins the enemy to its EnemyResourceMaster row. MasterDataManager also indexes enemies
        // by it, so an enemy can be found from its image.
        int imageId = 0;
        int hp = 0;
        int mp = 0;
        int power = 0;
        int speed = 0;
        Sorvanta::EnemyTriggerType trigger1{};
        int spellId1 = 0;
        Sorvanta::EnemyTriggerType trigger2{};
        int spellId2 = 0;
        Sorvanta::EnemyTriggerType trigger3{};
        int spellId3 = 0;
        Sorvanta::EnemyTriggerType trigger4{};
        int spellId4 = 0;
        Sorvanta::EnemyTriggerType trigger5{};
        int spellId5 = 0;
        Sorvanta::EnemyTriggerType trigger6{};
        int spellId6 = 0;
        Sorvanta::EnemyTriggerType trigger7{};
        int spellId7 = 0;
        Sorvanta::EnemyTriggerType trigger8{};
        int spellId8 = 0;
        Sorvanta::EnemyTriggerType trigger9{};
        int spellId9 = 0;
        Sorvanta::EnemyTriggerType trigger10{};
        int spellId10 = 0;
        // Has no trigger and is not in the result of Actions, so it must be read on its own.
        int passiveSpellId1 = 0;

        /// All ten pairs of the action table, the empty ones included.
        std::array<Action, 10> Actions() const;
        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "EnemyMaster";
    std::vector<Param> param;
};

/// Enemy waves.
struct EnemyWaveMaster {
    struct Param {
        int id = 0;
        std::string name{};
        int enemyId1 = 0;
        int enemyId2 = 0;
        int enemyId3 = 0;

        /// The three slots; 0 or less is an empty one.
        std::array<int, 3> EnemyIds() const;
        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "EnemyWaveMaster";
    std::vector<Param> param;
};

/// Enemy models: a template and the index of one of its variants.
struct EnemyResourceMaster {
    struct Param {
        // The key of the row, matched with the imageId of EnemyMaster; the table has no id column.
        int imageId = 0;
        std::string resourceName{};
        int subId = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "EnemyResourceMaster";
    std::vector<Param> param;
};

/// The damage rate, per mille, of a spell's attribute against a unit's.
struct AttributeCorrelationMaster {
    struct Param {
        // The order matters: fire-against-water style pairs and their reverse are two separate
        // rows, each with its own effectValue.
        Sorvanta::BattleAttribute attackerAttribute{};
        Sorvanta::BattleAttribute receiverAttribute{};
        // MasterDataManager compares this with Define::RATE_UNIT: equal counts as normal damage,
        // lower as a disadvantage, higher as an advantage.
        int effectValue = 0;
        std::string description{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "AttributeCorrelationMaster";
    std::vector<Param> param;
};

/// Camera-work assets by id.
struct CameraWorkResourceMaster {
    struct Param {
        int id = 0;
        std::string resourceName{};
        std::string name{};
        std::string description{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "CameraWorkResourceMaster";
    std::vector<Param> param;
};

/// Battle effect assets by id.
struct BattleEffectResourceMaster {
    struct Param {
        // The lookup key of MasterDataManager::GetBattleEffectById, whose result then gives the
        // resourceName of the asset.
        int id = 0;
        std::string resourceName{};
        std::string name{};
        std::string description{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "BattleEffectResourceMaster";
    std::vector<Param> param;
};

} // namespace Excel
