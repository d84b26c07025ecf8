/*
 * Changes and describes the small records that make up the saved progress lists. Callers add to or
 * reduce a record through its own methods, which keep counts inside their limits, and each
 * Describe ties JSON names to members, with bounds where a number has a legal range. The mutators
 * do not save anything; they only alter the record in memory.
 */
#include "core/state/ProgressRecords.h"

#include "core/define/Define.h"
#include "core/define/Saturating.h"
#include "platform/storage/JsonFields.h"

namespace Sorvanta {

// The uncapped sum is kept so that it can be compared after the clamp. With a cap of 100, a stock
// of 95 and an amount of 10 store 100 and return true; an amount of 5 also stores 100 but returns
// false.
bool OwnedItemData::AddQuantity(int amount)
{
    // Both type and id must match, because the id alone does not select the skip ticket's own cap.
    const bool isSkipTicket = type == Define::SKIPTICKET_ITEM_TYPE && id == Define::SKIPTICKET_ITEM_ID;
    const int cap = isSkipTicket ? Define::SKIPTICKET_MAX_QUANTITY : Define::MAX_ITEM_QUANTITY;
    const int sum = SaturatingAdd(quantity, amount);
    quantity = std::clamp(sum, 0, cap);
    return sum > cap;
}

void OwnedItemData::ReduceQuantity(int amount)
{
    quantity = std::clamp(SaturatingSubtract(quantity, amount), 0, Define::MAX_ITEM_QUANTITY);
}

void OwnedItemData::Describe(JsonFields<OwnedItemData>& fields)
{
    fields.Add("id", &OwnedItemData::id);
    fields.Add("type", &OwnedItemData::type);
    // A first grant is not capped, so a stock above the cap is a sound one.
    fields.AddAtLeast("quantity", &OwnedItemData::quantity, 0);
}

// Leaves obtainedTime at 0; SetObtained must be called to stamp the card.
OwnedSpellData::OwnedSpellData(int spellId, int charaId) : id(Define::GetRandomId()), spellId(spellId), charaId(charaId)
{
}

void OwnedSpellData::SetObtained()
{
    obtainedTime = Clock::Now();
}

// The first holder wins: a card held by 3 stays with 3 when 5 is passed. UpdateCharaId is the one
// that overwrites.
void OwnedSpellData::SetCharaId(int newCharaId)
{
    if (charaId == 0)
        charaId = newCharaId;
}

// The check keeps a late call for an old holder from unbinding a card that has since moved to
// another deck.
void OwnedSpellData::TakeOffCharaId(int holderId)
{
    if (charaId == holderId)
        charaId = 0;
}

void OwnedSpellData::Describe(JsonFields<OwnedSpellData>& fields)
{
    fields.Add("id", &OwnedSpellData::id);
    fields.Add("spellId", &OwnedSpellData::spellId);
    fields.AddAtLeast("charaId", &OwnedSpellData::charaId, 0);
    fields.AddWithin("obtainedTime", &OwnedSpellData::obtainedTime, 0, latestTicks);
}

void QuestProgressData::Describe(JsonFields<QuestProgressData>& fields)
{
    fields.Add("id", &QuestProgressData::id);
    fields.Add("questAreaId", &QuestProgressData::questAreaId);
    fields.Add("isMission1Cleared", &QuestProgressData::isMission1Cleared);
    fields.Add("isMission2Cleared", &QuestProgressData::isMission2Cleared);
}

// A new record already starts at 1, so this is for the second event onwards: three events are one
// creation and two increments.
void AccumulatedInfo::IncrementCount()
{
    count = SaturatingAdd(count, 1);
}

void AccumulatedInfo::Describe(JsonFields<AccumulatedInfo>& fields)
{
    fields.Add("type", &AccumulatedInfo::type);
    fields.Add("subId", &AccumulatedInfo::subId);
    fields.AddAtLeast("count", &AccumulatedInfo::count, 0);
}

void AchievedInfo::Describe(JsonFields<AchievedInfo>& fields)
{
    fields.Add("id", &AchievedInfo::id);
    fields.Add("isObtained", &AchievedInfo::isObtained);
}

void ScenarioReadData::Describe(JsonFields<ScenarioReadData>& fields)
{
    fields.Add("scenarioId", &ScenarioReadData::scenarioId);
}

// Unlike AccumulatedInfo, the count starts at 0, so the first exchange must be added too.
void ExchangedCountData::IncrementCount(int amount)
{
    count = SaturatingAdd(count, amount);
}

void ExchangedCountData::Describe(JsonFields<ExchangedCountData>& fields)
{
    fields.Add("exchangeId", &ExchangedCountData::exchangeId);
    fields.AddAtLeast("count", &ExchangedCountData::count, 0);
}

void BgmUnlockedData::Describe(JsonFields<BgmUnlockedData>& fields)
{
    fields.Add("bgmId", &BgmUnlockedData::bgmId);
}

} // namespace Sorvanta
