#pragma once

#include "core/base/Namespaces.h"
#include "core/define/Enumerations.h"
#include "platform/storage/DescribeJson.h"
#include "platform/system/Clock.h"

#include <cstdint>

// The entries of the game state's saved lists. Their field names are the save format.
namespace Sorvanta {

/// The stock of one item. It stays in the list when it is used up.
struct OwnedItemData {
    int id = 0;
    ItemType type = ItemType::None;
    int quantity = 0;

    /// Adds up to the item's cap; true when some of it was lost to the cap.
    bool AddQuantity(int amount);
    /// Stops at 0.
    void ReduceQuantity(int amount);

    bool operator==(const OwnedItemData&) const = default;
    static void Describe(JsonFields<OwnedItemData>& fields);
};

/// One owned spell card.
struct OwnedSpellData {
    OwnedSpellData() = default;
    /// Draws a random `id`.
    OwnedSpellData(int spellId, int charaId);

    int64_t id = 0;
    int spellId = 0;
    /// The character whose deck holds the card, or 0.
    int charaId = 0;
    Ticks obtainedTime = 0;

    /// Stamps the card with the current time.
    void SetObtained();
    void UpdateCharaId(int newCharaId) { charaId = newCharaId; }
    /// Binds the card only when no deck holds it.
    void SetCharaId(int newCharaId);
    /// Unbinds the card only when that character's deck holds it.
    void TakeOffCharaId(int holderId);

    bool operator==(const OwnedSpellData&) const = default;
    static void Describe(JsonFields<OwnedSpellData>& fields);
};

/// A quest that has been cleared at least once.
struct QuestProgressData {
    int id = 0;
    int questAreaId = 0;
    bool isMission1Cleared = false;
    bool isMission2Cleared = false;

    void SetMission1Cleared() { isMission1Cleared = true; }
    void SetMission2Cleared() { isMission2Cleared = true; }
    bool IsCompleted() const { return isMission1Cleared && isMission2Cleared; }

    bool operator==(const QuestProgressData&) const = default;
    static void Describe(JsonFields<QuestProgressData>& fields);
};

/// One counter. It exists from the first time that its event happened.
struct AccumulatedInfo {
    AccumulateInfoType type = AccumulateInfoType::None;
    int subId = 0;
    int count = 1;

    void IncrementCount();

    bool operator==(const AccumulatedInfo&) const = default;
    static void Describe(JsonFields<AccumulatedInfo>& fields);
};

/// An achievement that has been met.
struct AchievedInfo {
    int id = 0;
    /// Its reward has been taken.
    bool isObtained = false;

    void SetObtained() { isObtained = true; }

    bool operator==(const AchievedInfo&) const = default;
    static void Describe(JsonFields<AchievedInfo>& fields);
};

/// A story that has been read.
struct ScenarioReadData {
    int scenarioId = 0;

    void SetScenarioId(int id) { scenarioId = id; }

    bool operator==(const ScenarioReadData&) const = default;
    static void Describe(JsonFields<ScenarioReadData>& fields);
};

/// How often an exchange offer has been taken since the offers were last rebuilt.
struct ExchangedCountData {
    int exchangeId = 0;
    int count = 0;

    void IncrementCount(int amount);

    bool operator==(const ExchangedCountData&) const = default;
    static void Describe(JsonFields<ExchangedCountData>& fields);
};

/// A music track that has been unlocked.
struct BgmUnlockedData {
    int bgmId = 0;

    bool operator==(const BgmUnlockedData&) const = default;
    static void Describe(JsonFields<BgmUnlockedData>& fields);
};

} // namespace Sorvanta
