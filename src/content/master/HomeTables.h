#pragma once

#include "content/master/ContentCodes.h"
#include "core/define/Enumerations.h"
#include "platform/data/Describe.h"

#include <string>
#include <vector>

namespace Excel {

/// Login bonuses. Day n is the n-th row, whatever `no` says.
struct LoginBonusMaster {
    struct Param {
        int no = 0;
        CommonLibrary::ItemType rewardItemType{};
        int rewardItemId = 0;
        int rewardQuantity = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "LoginBonusMaster";
    std::vector<Param> param;
};

/// The weighted pool of the home screen's bonus.
struct HomeRewardMaster {
    struct Param {
        int id = 0;
        CommonLibrary::ItemType itemType{};
        int itemId = 0;
        int itemQuantity = 0;
        int weight = 0;
        std::string note{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "HomeRewardMaster";
    std::vector<Param> param;
};

/// The lines that a character says on the home screen.
struct HomeMessageMaster {
    struct Param {
        int id = 0;
        int charaId = 0;
        std::string message{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "HomeMessageMaster";
    std::vector<Param> param;
};

/// The home field that applies from a quest area on.
struct HomeFieldMaster {
    struct Param {
        int id = 0;
        int questAreaId = 0;
        int fieldId = 0;
        Sorvanta::EnvironmentType environment{};
        std::string note{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "HomeFieldMaster";
    std::vector<Param> param;
};

/// Music tracks. A locked one is available only once the player has unlocked it.
struct BgmMaster {
    struct Param {
        int id = 0;
        std::string name{};
        std::string resourceName{};
        std::string arrange{};
        std::string description{};
        bool isLocked = false;
        int isReleased = 0;

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "BgmMaster";
    std::vector<Param> param;
};

/// Help entries, listed by type in table order.
struct HelpMaster {
    struct Param {
        int id = 0;
        Sorvanta::HelpType type{};
        std::string title{};
        std::string contents{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "HelpMaster";
    std::vector<Param> param;
};

/// Localized texts, keyed by category and key.
struct LocalizationData {
    struct Param {
        std::string category{};
        std::string key{};
        std::string jp{};
        std::string en{};

        static void Describe(Platform::Fields<Param>& fields);
    };

    static constexpr std::string_view tableName = "LocalizationData";
    std::vector<Param> param;
};

} // namespace Excel
