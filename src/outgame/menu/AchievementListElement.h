#pragma once

#include "core/ui/View.h"

namespace Sorvanta {

class AchievementData;
class ItemIcon;

/// One achievement with its progress and its reward.
class AchievementListElement : public View {
public:
    void SetUp(const AchievementData& data);
    void SetRewardObtained();
    static void Describe(Fields<AchievementListElement>& fields);

    /// Its taps, whether or not the achievement has been met.
    Stream<> OnButtonClickAsObservable() const { return Clicks(button, claimThrottleFrames); }

private:
    static constexpr int claimThrottleFrames = 120;

    Ref<Text> nameText;
    Ref<Text> progressText;
    Ref<ItemIcon> rewardItemIcon;
    Ref<GameObject> achievedObj;
    /// Shown while the achievement is still to be met, in place of the claim that `achievedObj` brings.
    Ref<GameObject> pendingObj;
    Ref<GameObject> obtainedObj;
    Ref<Button> button;
};

} // namespace Sorvanta
