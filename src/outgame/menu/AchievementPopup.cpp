/*
 * Shows the open achievements as rows and pays out a reward when its row is tapped. SetUp starts a
 * build that is spread over frames and kept in listBuild, so that a later build can stop it. A
 * successful claim marks the row at once, saves, and opens the reward popup, whose closing builds
 * the list anew.
 */
#include "outgame/menu/AchievementPopup.h"

#include "core/audio/SoundEffectManager.h"
#include "core/state/AchievementManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/items/ItemIcon.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/home/HomeUIScene.h"
#include "outgame/menu/AchievementClaim.h"
#include "outgame/menu/AchievementListElement.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void AchievementPopup::Describe(Fields<AchievementPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("achievementHolderTr", &AchievementPopup::achievementHolderTr);
    fields.Require("achievementListElementTemplate", &AchievementPopup::achievementListElementTemplate);
    fields.Require("noDataObj", &AchievementPopup::noDataObj);
}

void AchievementPopup::SetUp()
{
    UpdateList();
    // The badge is brought up to date once, on closing, which covers all claims made in the
    // meantime. The home UI may be gone by then, so it is looked up here and tested.
    Listen(ClosedEvent(), [] {
        if (const Ref<HomeUIScene> home = HomeUIScene::Instance())
            home->SetAchievementBadgeActive(AchievementManager::Instance().HasAchievedNotObtainedAchievement());
    });
}

void AchievementPopup::UpdateList()
{
    // The old build has to stop first, or it would go on adding its rows to the holder that the
    // new build has just emptied.
    listBuild.Dispose();
    listBuild = BuildList();
}

Task AchievementPopup::BuildList()
{
    achievementHolderTr->DestroyChildren();
    // The list is a local copy held by the coroutine, so the loop stays valid over the waits even
    // if a claim changes the player's achievements.
    const std::vector<AchievementData> achievements = AchievementManager::Instance().ValidAchievements();
    noDataObj->SetActive(achievements.empty());
    for (const AchievementData& achievement : achievements) {
        const Ref<AchievementListElement> row = achievementListElementTemplate.Instantiate(achievementHolderTr);
        row->SetUp(achievement);
        // The achievement is captured by value, because the loop's reference ends with this
        // coroutine while the row can be tapped long after.
        row->Listen(row->OnButtonClickAsObservable(), [this, achievement, row] { Claim(achievement, *row); });
        co_await AfterFrames(1);
    }
}

void AchievementPopup::Claim(const AchievementData& achievement, AchievementListElement& row)
{
    // An unmet or already taken achievement ends here, without a save, a sound or a popup.
    if (!ClaimAchievementReward(achievement))
        return;
    // The rebuild is handed to the reward popup and waits for it to close. Until then
    // SetRewardObtained, called below, keeps the row looking taken.
    const Action updateList = Bound(&AchievementPopup::UpdateList);
    SaveWithToast([reward = achievement.RewardItem(), updateList] {
        PopupManager::Instance().Open<AchievementRewardPopup>()->SetUp(reward, updateList);
    });
    row.SetRewardObtained();
    SoundEffectManager::Instance().PlayOkButtonSound();
}

void AchievementRewardPopup::Describe(Fields<AchievementRewardPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("itemIcon", &AchievementRewardPopup::itemIcon);
}

void AchievementRewardPopup::SetUp(const ItemData& itemData, Action onClosed)
{
    itemIcon->SetUpAsNormal(itemData, true, true);
    Listen(ClosedEvent(), [onClosed] { Call(onClosed); });
}

} // namespace Sorvanta
