#pragma once

#include "core/base/Namespaces.h"
#include "platform/base/Result.h"

#include <span>
#include <string>
#include <string_view>

namespace CommonLibrary {
struct SavedState;
}

namespace Sorvanta {

/// A backup as it travels. Each JSON text has the form of the save key of the same content.
struct CloudSaveData {
    /// Takes the code and password from the state's player record.
    static CloudSaveData From(const SavedState& state);

    int dataVersion = 0;
    std::string userCode;
    std::string password;
    std::string settingDataJson;
    std::string playerDataJson;
    std::string ownedBattleCharaListJson;
    std::string ownedSpellListJson;
    std::string questProgressListJson;
    std::string ownedItemListJson;
    std::string achievedInfoListJson;
    std::string accumulatedInfoListJson;
    std::string scenarioReadListJson;
    std::string exchangedCountListJson;
    std::string bgmUnlockedListJson;

    /// One of the JSON texts, with the save key that also names its child in the database.
    struct Text {
        std::string_view key;
        std::string CloudSaveData::*json;
    };
    /// The texts that are uploaded, in order: all but the exchange counts, which stay with the device.
    static std::span<const Text> UploadedTexts();

    /// The whole state, with `userCode` and `password` in its player record. An empty list text is an empty list,
    /// but a record without settings, player record or any character is a damaged one.
    Result<SavedState> Parse() const;
    /// Whether `Parse`, and so a restore, would succeed.
    Status Check() const;
};

} // namespace Sorvanta
