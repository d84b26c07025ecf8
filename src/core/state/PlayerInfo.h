#pragma once

#include "core/base/Namespaces.h"
#include "core/define/Enumerations.h"
#include "platform/storage/DescribeJson.h"
#include "platform/system/Clock.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace CommonLibrary {

/// The player's saved record. A time of 0 means never.
struct PlayerInfo {
    /// One current offer of the exchange shop. Its row may have been withdrawn since it was saved.
    struct ExchangeableInfo {
        int groupId = 0;
        /// The id of the exchange row.
        int itemId = 0;

        bool operator==(const ExchangeableInfo&) const = default;
        static void Describe(JsonFields<ExchangeableInfo>& fields);
    };

    Ticks nextExchangeRefreshTime = 0;
    std::vector<ExchangeableInfo> exchangeableInfoList;
    TutorialProgress tutorialProgress = TutorialProgress::None;
    std::string backupUserCode;
    std::string backupPassword;
    Ticks nextBackupValidTime = 0;
    /// Backups made, plus one for each restore.
    int backupCount = 0;
    Ticks nextFreeGachaValidTime = 0;
    Ticks nextFreeSkipTicketValidTime = 0;
    Ticks nextHomeRewardValidTime = 0;
    Ticks lastHomeAccessedTime = 0;
    /// The login-bonus day last granted, from 1; 0 before the first.
    int currentLoginBonusNo = 0;
    bool isReviewRequested = false;
    bool isAdsRemoved = false;

    // Each is true while its cool-down runs, the tick of the deadline included.
    bool IsWithinNextExchangeRefreshTime() const;
    bool IsWithinNextBackupTime() const;
    bool IsWithinNextFreeGachaTime() const;
    bool IsWithinNextFreeSkipTicketTime() const;
    bool IsWithinNextHomeRewardTime() const;

    DateTime NextExchangeRefreshDateTime() const { return DateTime::FromTicks(nextExchangeRefreshTime); }
    DateTime NextBackupValidDateTime() const { return DateTime::FromTicks(nextBackupValidTime); }
    DateTime NextFreeGachaValidDateTime() const { return DateTime::FromTicks(nextFreeGachaValidTime); }
    DateTime NextFreeSkipTicketValidDateTime() const { return DateTime::FromTicks(nextFreeSkipTicketValidTime); }
    DateTime NextHomeRewardValidDateTime() const { return DateTime::FromTicks(nextHomeRewardValidTime); }

    // Each starts its cool-down now.
    void SetNextExchangeRefreshTime();
    void UpdateNextFreeGachaValidTime();
    void UpdateNextFreeSkipTicketValidTime();
    void UpdateNextHomeRewardValidTime();

    /// Starts the backup cool-down and counts the backup.
    void UpdateBackupInfo();
    void GenerateBackupUserCodePassword();
    /// Whether the code and password belong to a backup that exists, and so must be kept.
    bool IsBackupUserCodeAndPasswordFixed() const;

    /// Raises the progress to `PrologueRead` or `BattleHelpShown`. It never lowers it, and ignores other steps.
    void ProceedTutorialProgress(TutorialProgress progress);
    bool IsTutorialPrologueRead() const { return tutorialProgress >= TutorialProgress::PrologueRead; }
    bool IsTutorialBattleHelpShown() const { return tutorialProgress >= TutorialProgress::BattleHelpShown; }

    /// Replaces the offers of one group.
    void SetExchangeableItemId(int groupId, std::span<const int> itemIdList);
    void ClearExchangeableItemId() { exchangeableInfoList.clear(); }

    void UpdateLastHomeAccessedTime();
    /// Whether the last visit was on another calendar day; false before the first visit.
    bool IsHomeAccessDateChanged() const;
    /// Steps to the next day of the login-bonus table, and from its last back to 1.
    void IncrementCurrentLoginBonusNo();

    bool operator==(const PlayerInfo&) const = default;
    static void Describe(JsonFields<PlayerInfo>& fields);
};

} // namespace CommonLibrary
