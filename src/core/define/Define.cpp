/*
 * Turns the header's constants into random draws, character parameters, item costs and display
 * texts. The functions keep no state of their own; the draws use the global generator, which
 * `InitRandomSeed` seeds. Most growth formulas work in single precision and are floored at the
 * end, so reordering their steps can shift a result by one.
 */
#include "core/define/Define.h"

#include "core/base/Namespaces.h"
#include "core/define/Saturating.h"
#include "platform/base/Log.h"
#include "platform/flavour/Flavour.h"
#include "platform/system/Clock.h"
#include "platform/system/Device.h"
#include "platform/system/Random.h"

#include <cmath>

namespace CommonLibrary::Define {
namespace {

// A masked value comes back only under the seed that masked it, so changing either seed garbles
// values masked earlier.
constexpr int xorSeed = 0x5A17'C3E9;
constexpr int64_t xorSeedL = 0x3C6B'91D2'7E04'A5F8;

/// A card id is two groups of five digits: a random one, then the clock's.
constexpr int idGroupSize = 100'000;

constexpr float costGrowth = 1.1f;

} // namespace

int GetXor(int v)
{
    return v ^ xorSeed;
}

int64_t GetXorL(int64_t v)
{
    return v ^ xorSeedL;
}

bool IsHighSpecGpu()
{
    const std::string& name = Device::Current().graphicsName;
    if (IsDevelopmentBuild())
        Log::Info("GPU : {}", name);
    return name.find("Adreno") != std::string::npos || name.find("Apple") != std::string::npos;
}

void InitRandomSeed()
{
    Random::Global().Seed(static_cast<uint32_t>(Clock::Now()));
}

int64_t GetRandomId()
{
    // A draw of 42 and a clock remainder of 7 give 4,200,007. The draw is widened first because
    // the product can exceed an int.
    return Clock::Now() % idGroupSize + int64_t{Random::Global().Range(0, idGroupSize)} * idGroupSize;
}

bool JudgeRandom(int checkValue)
{
    // A value of 0 or less never succeeds, and one of 1000 or more always does.
    return Random::Global().Range(0, RATE_UNIT) < checkValue;
}

int GetMultipliedValue(int baseValue, int rate)
{
    // As a float 1.3 is slightly too small, so 90 comes out just under 117 and is floored to 116.
    // Multiplying before dividing would give 117.
    const float factor = static_cast<float>(rate) / static_cast<float>(RATE_UNIT);
    return SaturatingFloor(factor * static_cast<float>(baseValue));
}

float GetReviveComplementRate(int reviveCount)
{
    float rate = 1.0f;
    for (int i = 0; i < reviveCount; ++i)
        rate *= REVIVE_PARAMETER_RATE;
    return rate;
}

int CalculateParameter(int basicValue, int adjustValue, int lv, int reviveCount)
{
    // Revivals raise only the gain, not the basic value: basic 100, adjust 10, level 20 and one
    // revival give 1.4 * 200 + 100 = 380.
    const float gain = GetReviveComplementRate(reviveCount) * static_cast<float>(SaturatingMultiply(adjustValue, lv));
    return SaturatingFloor(gain + static_cast<float>(basicValue));
}

int GetTotalLv(int lv, int reviveCount)
{
    // Level 30 after two revivals counts as 230.
    return Saturate(lv + int64_t{reviveCount} * MAX_LV);
}

int CalculateLvupEachItemConsumeQuantity(int currentLv, int currentReviveCount)
{
    const auto level = static_cast<float>(currentLv);
    // The exponent is 0.9 per level plus 5 per revival. Level 10 without revivals gives 1.1 to the
    // 9th, about 2.358, so 47 + 30 = 77.
    const float exponent = level + level * -0.1f + static_cast<float>(SaturatingMultiply(5, currentReviveCount));
    return SaturatingAdd(SaturatingFloor(std::pow(costGrowth, exponent) * 20.0f), 30);
}

int CalculateLvupCommonItemConsumeQuantity(int currentLv)
{
    return SaturatingAdd(SaturatingFloor(static_cast<float>(currentLv) * costGrowth), 50);
}

int CalculateReviveEachItemConsumeQuantity(int nextReviveCount)
{
    // 100 for the first revival, and each later one adds 50 more than the one before it did.
    const int n = std::max(nextReviveCount, 0);
    // The closed form 25 * n * (n + 3) gives 100, 250 and 450 for the first three; 0 or less costs
    // nothing.
    return SaturatingMultiply(25, SaturatingMultiply(n, SaturatingAdd(n, 3)));
}

int CalculateReviveCommonItemConsumeQuantity(int nextReviveCount)
{
    // Linear, at 550 + 25 = 575 for each revival counted.
    const float grown = static_cast<float>(SaturatingMultiply(500, nextReviveCount)) * costGrowth;
    return SaturatingFloor(grown + static_cast<float>(SaturatingMultiply(25, nextReviveCount)));
}

int CalculateSorceryItemConsumeQuantity(int currentSorceryCount)
{
    return Saturate(20 * int64_t{currentSorceryCount} + 20);
}

int GetSpellConvertItemQuantity(int rarity)
{
    constexpr int highestRarity = static_cast<int>(SPELL_CONVERT_ITEM_QUANTITY_ARRAY.size()) - 1;
    // The rarity is the index: 5 gives 12, and 9 is clamped to 6 and gives 16.
    return SPELL_CONVERT_ITEM_QUANTITY_ARRAY[static_cast<size_t>(std::clamp(rarity, 0, highestRarity))];
}

std::string_view GetQuestMissionTypeName(QuestMissionType type)
{
    switch (type) {
    case QuestMissionType::FirstClear: return "クエストクリア";
    case QuestMissionType::AllAlive: return "全員生存";
    case QuestMissionType::ClearWithin5Turn: return "５ターン以内クリア";
    case QuestMissionType::ClearWithin10Turn: return "１０ターン以内クリア";
    case QuestMissionType::ClearWithin15Turn: return "１５ターン以内クリア";
    case QuestMissionType::ClearWithin20Turn: return "２０ターン以内クリア";
    case QuestMissionType::ClearWithin25Turn: return "２５ターン以内クリア";
    case QuestMissionType::ClearWithin30Turn: return "３０ターン以内クリア";
    default: return {};
    }
}

std::string_view GetAddItemFailedReason(AddItemResult result)
{
    // `None` and `Success` both take the default and give no text.
    switch (result) {
    case AddItemResult::ItemOverLimit: return "アイテムの所持上限を超えました。";
    case AddItemResult::SpellToItemOverLimit: return "所持スペル上限を超えたため変換されました。";
    case AddItemResult::SpellToItemDoubled: return "所持済みのスペルのため変換されました。";
    case AddItemResult::SpellToItemAuto: return "指定レアリティ以下のスペルのため自動売却されました。";
    default: return {};
    }
}

} // namespace CommonLibrary::Define
