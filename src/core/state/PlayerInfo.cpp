/*
 * Runs the player's cool-downs and keeps the backup, tutorial, shop and login-bonus records. A
 * cool-down is stored as the tick at which it ends, so it goes on while the game is closed and
 * needs no timer. The setters write that deadline from the current clock, and the queries compare
 * it with the clock again. Changes stay in memory until the owner of the record saves it.
 */
#include "core/state/PlayerInfo.h"

#include "content/master/MasterDataManager.h"
#include "core/define/Define.h"
#include "core/define/RandomUtils.h"
#include "core/define/Saturating.h"
#include "platform/storage/JsonFields.h"

namespace CommonLibrary {
namespace {

// A deadline of 0 lies in the past, so a cool-down that was never started does not hold anything
// back.
bool IsWaitingFor(Ticks deadline)
{
    return Clock::Now() <= deadline;
}

} // namespace

bool PlayerInfo::IsWithinNextExchangeRefreshTime() const
{
    return IsWaitingFor(nextExchangeRefreshTime);
}

bool PlayerInfo::IsWithinNextBackupTime() const
{
    return IsWaitingFor(nextBackupValidTime);
}

bool PlayerInfo::IsWithinNextFreeGachaTime() const
{
    return IsWaitingFor(nextFreeGachaValidTime);
}

bool PlayerInfo::IsWithinNextFreeSkipTicketTime() const
{
    return IsWaitingFor(nextFreeSkipTicketValidTime);
}

bool PlayerInfo::IsWithinNextHomeRewardTime() const
{
    return IsWaitingFor(nextHomeRewardValidTime);
}

// The cool-down constants come in different units: minutes here, seconds for the gacha, ticket and
// home reward, and hours for the backup.
void PlayerInfo::SetNextExchangeRefreshTime()
{
    nextExchangeRefreshTime = Clock::Now() + Define::EXCHANGE_LIST_UPDATEMINUTES * ticksPerMinute;
}

void PlayerInfo::UpdateNextFreeGachaValidTime()
{
    nextFreeGachaValidTime = Clock::Now() + Define::FREEGACHA_COOLTIME_SECOND * ticksPerSecond;
}

void PlayerInfo::UpdateNextFreeSkipTicketValidTime()
{
    nextFreeSkipTicketValidTime = Clock::Now() + Define::SKIPTICKET_COOLTIME_SECOND * ticksPerSecond;
}

void PlayerInfo::UpdateNextHomeRewardValidTime()
{
    nextHomeRewardValidTime = Clock::Now() + Define::HOMEREWARD_COOLTIME_SECOND * ticksPerSecond;
}

void PlayerInfo::UpdateBackupInfo()
{
    nextBackupValidTime = Clock::Now() + Define::BACKUP_MIN_DURATION * ticksPerHour;
    // Saturates instead of wrapping to a negative number, which would make an existing backup look
    // as if it had never been made.
    backupCount = SaturatingAdd(backupCount, 1);
}

// Replaces both values without asking. Check `IsBackupUserCodeAndPasswordFixed` first, or the code
// of an existing backup is lost.
void PlayerInfo::GenerateBackupUserCodePassword()
{
    constexpr std::string_view chars = Define::BACKUP_USERCODE_PASSWORD_CHARS;
    backupUserCode = RandomUtils::GenerateRandomPassword(Define::BACKUP_USERCODE_LENGTH, chars);
    backupPassword = RandomUtils::GenerateRandomPassword(Define::BACKUP_PASSWORD_LENGTH, chars);
}

bool PlayerInfo::IsBackupUserCodeAndPasswordFixed() const
{
    // A code that was generated but never used for a backup has a count of 0 and may still be
    // replaced.
    return !backupUserCode.empty() && !backupPassword.empty() && backupCount > 0;
}

void PlayerInfo::ProceedTutorialProgress(TutorialProgress progress)
{
    if (progress == TutorialProgress::PrologueRead || progress == TutorialProgress::BattleHelpShown)
        tutorialProgress = std::max(tutorialProgress, progress);
}

void PlayerInfo::SetExchangeableItemId(int groupId, std::span<const int> itemIdList)
{
    // Offers of other groups stay. An empty item list therefore just clears this group.
    std::erase_if(exchangeableInfoList, [groupId](const ExchangeableInfo& offer) { return offer.groupId == groupId; });
    for (const int itemId : itemIdList)
        exchangeableInfoList.push_back({groupId, itemId});
}

void PlayerInfo::UpdateLastHomeAccessedTime()
{
    lastHomeAccessedTime = Clock::Now();
}

bool PlayerInfo::IsHomeAccessDateChanged() const
{
    // Compares whole days, not elapsed time: a visit at 23:59 and another at 00:01 differ. A clock
    // that was set back to an earlier day counts as a change too.
    return lastHomeAccessedTime > 0 && lastHomeAccessedTime / ticksPerDay != Clock::Now() / ticksPerDay;
}

void PlayerInfo::IncrementCurrentLoginBonusNo()
{
    const auto days = std::ssize(Sorvanta::MasterDataManager::Instance().LoginBonusMaster());
    // With 7 days, 0 becomes 1, 6 becomes 7, and 7 becomes 1 again. An empty table gives 1.
    currentLoginBonusNo = currentLoginBonusNo < days ? currentLoginBonusNo + 1 : 1;
}

void PlayerInfo::ExchangeableInfo::Describe(JsonFields<ExchangeableInfo>& fields)
{
    fields.Add("GroupId", &ExchangeableInfo::groupId);
    fields.Add("ItemId", &ExchangeableInfo::itemId);
}

void PlayerInfo::Describe(JsonFields<PlayerInfo>& fields)
{
    // Gives all the times one range. It includes 0, which stands for never.
    const auto addTime = [&](std::string_view name, Ticks PlayerInfo::*time) {
        fields.AddWithin(name, time, 0, latestTicks);
    };
    addTime("nextExchangeRefreshTime", &PlayerInfo::nextExchangeRefreshTime);
    fields.Add("exchangeableInfoList", &PlayerInfo::exchangeableInfoList);
    fields.Add("tutorialProgress", &PlayerInfo::tutorialProgress);
    fields.Add("backupUserCode", &PlayerInfo::backupUserCode);
    fields.Add("backupPassword", &PlayerInfo::backupPassword);
    addTime("nextBackupValidTime", &PlayerInfo::nextBackupValidTime);
    fields.AddAtLeast("backupCount", &PlayerInfo::backupCount, 0);
    addTime("nextFreeGachaValidTime", &PlayerInfo::nextFreeGachaValidTime);
    addTime("nextFreeSkipTicketValidTime", &PlayerInfo::nextFreeSkipTicketValidTime);
    addTime("nextHomeRewardValidTime", &PlayerInfo::nextHomeRewardValidTime);
    addTime("lastHomeAccessedTime", &PlayerInfo::lastHomeAccessedTime);
    // Has no upper bound here, because that depends on the login-bonus table;
    // `GameManager::SettleState` applies it after loading.
    fields.AddAtLeast("currentLoginBonusNo", &PlayerInfo::currentLoginBonusNo, 0);
    fields.Add("isReviewRequested", &PlayerInfo::isReviewRequested);
    fields.Add("isAdsRemoved", &PlayerInfo::isAdsRemoved);
}

} // namespace CommonLibrary
