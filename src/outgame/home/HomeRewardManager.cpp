/*
 * Runs the gift that can be tapped on the home field. Initialize hides it when nothing can be
 * picked; otherwise it ties the gift's visibility to the waiting time kept in PlayerInfo and
 * checks for a tap in every frame. A tap goes to OfferReward, which asks for consent in a popup,
 * and consent leads to the video, which is given GrantReward as its callback. The waiting time
 * starts anew with the offer, not with the grant.
 */
#include "outgame/home/HomeRewardManager.h"

#include "content/master/MasterDataManager.h"
#include "core/audio/SoundEffectManager.h"
#include "core/base/InputManager.h"
#include "core/define/WeightedPick.h"
#include "core/scenes/SequenceManager.h"
#include "core/scenes/TransitionManager.h"
#include "core/services/AdManager.h"
#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/items/GetItemPopup.h"
#include "core/ui/popups/OkCancelPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Ui.h"

namespace Sorvanta {
namespace {

using RewardRow = Excel::HomeRewardMaster::Param;

constexpr std::string_view rewardTag = "Reward";
constexpr int fullTurnDegrees = 360;

bool HasRewards()
{
    // A table whose rows all have a weight of zero or less counts as empty.
    return std::ranges::any_of(MasterDataManager::Instance().HomeRewardMaster(),
                               [](const RewardRow& row) { return row.weight > 0; });
}

/// Home still counts as the open screen while the curtain moves towards another.
bool IsHomeInFront()
{
    return SequenceManager::Instance().IsInHomeScene() && !TransitionManager::IsOnTransition() &&
           !PopupManager::Instance().HasActivePopup();
}

} // namespace

void HomeRewardManager::Describe(Fields<HomeRewardManager>& fields)
{
    fields.Require("mainCamera", &HomeRewardManager::mainCamera);
    fields.Require("baseTr", &HomeRewardManager::baseTr);
    fields.Require("rewardObject", &HomeRewardManager::rewardObject);
    fields.Require("impactObj", &HomeRewardManager::impactObj);
}

void HomeRewardManager::Initialize()
{
    if (!HasRewards())
        return rewardObject->SetActive(false);

    // The start angle is random around the vertical axis alone, so the base stays level.
    baseTr->SetLocalEulerAngles({0, Random::Cosmetic().Range(0, fullTurnDegrees), 0});
    // This reads the same waiting time that OfferReward renews, so making an offer also takes the
    // gift off the field until the wait is over.
    Watch([] { return GameManager::Instance().PlayerInfo().IsWithinNextHomeRewardTime(); },
          [this](bool isCoolingDown) { rewardObject->SetActive(!isCoolingDown); });
    Listen(EveryFrame().Where([this] { return IsRewardTapped(); }), [this] { OfferReward(); });
}

std::optional<ItemData> HomeRewardManager::GetRewardItem()
{
    Define::InitRandomSeed();
    const RewardRow* row = PickWeighted(MasterDataManager::Instance().HomeRewardMaster(), &RewardRow::weight);
    if (!row)
        return std::nullopt;
    return ItemData(row->itemType, row->itemId, row->itemQuantity);
}

bool HomeRewardManager::IsRewardTapped() const
{
    // This runs in every frame, so the ray below is cast only when a tap has just begun, the UI
    // did not take it and home is in front.
    if (!InputManager::IsBeganSingleTap() || Ui::TookTouch() || !IsHomeInFront())
        return false;
    const auto hit = Physics::Raycast(mainCamera->ScreenPointToRay(InputManager::SinglePosition()));
    // The hit is empty when the ray meets nothing, so it is tested before its collider is read.
    // The tag must be on the collider's own object, as its parents are not searched.
    return hit && hit->collider->Object().tag == rewardTag;
}

void HomeRewardManager::OfferReward()
{
    // The burst plays when it is switched on, and is still on from an hour ago.
    impactObj->SetActive(false);
    impactObj->SetActive(true);
    SoundEffectManager::Instance().PlayOkButtonSound();
    // GrantReward is static and nothing is captured, so the callback does not depend on this
    // component still being there when the video ends.
    const auto showVideo = [] { AdManager::Instance().ShowMovieAd(GrantReward); };
    PopupManager::Instance().Open<OkCancelPopup>()->SetUp("ボーナス", "動画を見てボーナスを入手しますか？", showVideo,
                                                          true);
    // Whatever the answer, the bonus is spent.
    GameManager::Instance().PlayerInfo().UpdateNextHomeRewardValidTime();
}

void HomeRewardManager::GrantReward()
{
    const std::optional<ItemData> item = GetRewardItem();
    // Without a pick no popup opens, and nothing is added or saved.
    if (!item)
        return;
    PopupManager::Instance().Open<GetItemPopup>()->SetUp(*item);
    // The item must be added before the save below, or the saved data would lack it.
    GameManager::Instance().AddItem(*item, item->quantity);
    SaveWithToast();
}

} // namespace Sorvanta
