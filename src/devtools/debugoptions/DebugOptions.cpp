/*
 * Builds a console page of switches and grants for development, with each entry bound to a method
 * of this object. The methods hold no state of their own: they act on the game manager, the master
 * data, the ads, the achievements or the clock. Those that grant items, quests, achievements or
 * spells first go through the whole master table and then save once.
 */
#include "devtools/debugoptions/DebugOptions.h"

#include "content/master/MasterDataManager.h"
#include "core/services/AdManager.h"
#include "core/state/AchievementManager.h"
#include "core/state/GameManager.h"
#include "platform/system/Clock.h"

namespace Sorvanta {
namespace {

constexpr float timeScaleStep = 0.1f;
constexpr float highestTimeScale = 10;

struct ItemGrant {
    ItemType type;
    int amount;
};

// The amount goes to each item of the type, not to the type as a whole: two Lvup items would get
// 1,000,000 each. A type that is not listed gets nothing.
constexpr std::array<ItemGrant, 4> itemGrants{{{ItemType::Stone, 10'000},
                                               {ItemType::Lvup, 1'000'000},
                                               {ItemType::Revive, 1'000},
                                               {ItemType::Sorcery, 1'000'000}}};

GameManager& State()
{
    return GameManager::Instance();
}

MasterDataManager& Masters()
{
    return MasterDataManager::Instance();
}

void ShowUnReleasedData(bool isShown)
{
    // The switch comes first, since the refreshes below have to see its new value.
    Masters().SetUnReleasedDataAvailable(isShown);
    // These two keep lists of their own, which would otherwise lag behind the switch.
    State().RefreshReleasedData();
    AchievementManager::Instance().Initialize();
}

} // namespace

ConsolePage DebugOptions::Page()
{
    using Self = DebugOptions;
    // Binds a method to this object by plain pointer, so the object must outlive the page and its
    // entries.
    const auto action = [this](void (Self::*method)()) { return Action(std::bind_front(method, this)); };
    // The entry reads and sets the scale through functions instead of keeping a number, so the
    // clock stays the one place that holds it. The step is 0.1 and the upper limit 10.
    const ConsoleNumber timeScale{.get = std::bind_front(&Self::TimeScale, this),
                                  .set = std::bind_front(&Self::SetTimeScale, this),
                                  .step = timeScaleStep,
                                  .max = highestTimeScale};
    // clang-format off
    return {"Options", {
        {generalCategory, "TimeScale", 0, timeScale},
        {generalCategory, "バナー表示", 1, action(&Self::ShowBanner)},
        {generalCategory, "バナー非表示", 2, action(&Self::HideBanner)},
        {debugCategory, "バックアップ即時有効", 2, action(&Self::SetBackupValid)},
        {debugCategory, "動画ガチャ即時有効", 2, action(&Self::SetFreeGachaValid)},
        {debugCategory, "スキチケ即時有効", 2, action(&Self::SetFreeSkipTicketValid)},
        {debugCategory, "ホームリワード即時有効", 2, action(&Self::SetHomeRewardValid)},
        {debugCategory, "未リリースマスターデータを有効にする", 5, action(&Self::SetUnReleasedMasterDataAvailable)},
        {debugCategory, "未リリースマスターデータを無効にする", 5, action(&Self::SetUnReleasedMasterDataUnavailable)},
        {specCategory, "高FPS指定", 10, action(&Self::SetHighFPS)},
        {specCategory, "低FPS指定", 10, action(&Self::SetLowFPS)},
        {specCategory, "高解像度指定", 10, action(&Self::SetHighResolution)},
        {specCategory, "低解像度指定", 10, action(&Self::SetLowResolution)},
        {dataCategory, "アイテム付与", 10, action(&Self::GetAllItems)},
        {dataCategory, "クエスト解放", 20, action(&Self::ClearAllQuests)},
        {dataCategory, "実績クリア", 20, action(&Self::ClearAllAchievement)},
        {performanceCheckCategory, "スペル全付与", 15, action(&Self::GetManySpells)},
    }};
    // clang-format on
}

float DebugOptions::TimeScale() const
{
    return Time::Scale();
}

void DebugOptions::SetTimeScale(float scale)
{
    Time::SetScale(scale);
}

void DebugOptions::ShowBanner()
{
    AdManager::Instance().ShowBannerView();
}

void DebugOptions::HideBanner()
{
    AdManager::Instance().HideBannerView();
}

void DebugOptions::SetBackupValid()
{
    // Moving the next valid time to the present ends the wait. The three methods below do the same
    // with times of their own, and none of the four calls SaveData itself.
    State().PlayerInfo().nextBackupValidTime = Clock::Now();
}

void DebugOptions::SetFreeGachaValid()
{
    State().PlayerInfo().nextFreeGachaValidTime = Clock::Now();
}

void DebugOptions::SetFreeSkipTicketValid()
{
    State().PlayerInfo().nextFreeSkipTicketValidTime = Clock::Now();
}

void DebugOptions::SetHomeRewardValid()
{
    State().PlayerInfo().nextHomeRewardValidTime = Clock::Now();
}

void DebugOptions::SetUnReleasedMasterDataAvailable()
{
    ShowUnReleasedData(true);
}

void DebugOptions::SetUnReleasedMasterDataUnavailable()
{
    ShowUnReleasedData(false);
}

void DebugOptions::SetHighFPS()
{
    // True asks for the high setting and false for the low one, here and for the resolution below;
    // the game manager decides what either means.
    State().SetTargetFrameRate(true);
}

void DebugOptions::SetLowFPS()
{
    State().SetTargetFrameRate(false);
}

void DebugOptions::SetHighResolution()
{
    State().SetScreenResolution(true);
}

void DebugOptions::SetLowResolution()
{
    State().SetScreenResolution(false);
}

void DebugOptions::GetAllItems()
{
    for (const auto& item : Masters().ItemMaster()) {
        // Looks the item's type up in the grant table; reaching the end means the type has no
        // grant, and the item is skipped.
        if (const auto grant = std::ranges::find(itemGrants, item.type, &ItemGrant::type); grant != itemGrants.end())
            State().AddItem(ItemData(item.type, item.id), grant->amount);
    }
    State().SaveData();
}

void DebugOptions::ClearAllQuests()
{
    for (const auto& quest : Masters().QuestMaster()) {
        // Progress that already exists is left as it is, so running this again does not overwrite
        // a quest that has been played.
        if (State().FindQuestProgress(quest.id))
            continue;
        // Progress is stored together with its area, so a quest whose lookup gives 0 or less is
        // passed over.
        if (const int areaId = Masters().GetQuestAreaIdFromQuestId(quest.id); areaId > 0)
            State().AddQuestProgressData(quest.id, areaId, false, false);
    }
    State().SaveData();
}

void DebugOptions::ClearAllAchievement()
{
    // Unlike the quests and spells, achievements are set without asking first whether they are
    // already achieved.
    for (const auto& achievement : Masters().AchievementMaster())
        State().SetAchievementAchieved(achievement.id);
    State().SaveData();
    // Comes after the loop, so that the achievement manager refreshes once, with all of them set,
    // and not for each one.
    AchievementManager::Instance().RefreshAll();
}

void DebugOptions::GetManySpells()
{
    for (const auto& card : Masters().SpellcardMaster()) {
        // Only spells the player lacks are added, which leaves the owned ones with whatever state
        // they have.
        if (!State().FindOwnedSpell(card.id))
            State().AddSpell(card.id, 0);
    }
    State().SaveData();
}

} // namespace Sorvanta
