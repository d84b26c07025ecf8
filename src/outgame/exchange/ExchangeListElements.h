/*
 * Shows the tabs and the offers of the exchange shop as passive rows that hold no rules of their
 * own. Whoever creates a row fills it through SetUp and subscribes to its click stream, which is
 * where the choice of a group or an exchange is handled.
 */
#pragma once

#include "core/ui/View.h"

namespace Sorvanta {

class ExchangeData;
class ExchangeGroupData;
class ItemIcon;
class RewardItemIcon;

/// The tab of one group of offers.
class ExchangeGroupListElement : public View {
public:
    void SetUp(const ExchangeGroupData& data);
    void SetSelected(bool isSelected) { selectedObj->SetActive(isSelected); }
    static void Describe(Fields<ExchangeGroupListElement>& fields);

    Stream<> OnButtonClickAsObservable() const { return Clicks(button); }

private:
    Ref<Text> exchangeGroupName;
    Ref<Button> button;
    Ref<GameObject> selectedObj;
};

/// One offer. Its price and its button follow the player's stock.
class ExchangeItemListElement : public View {
public:
    void SetUp(const ExchangeData& data);
    void UpdateRestCount(const ExchangeData& data);
    // Unlike SetSelected this takes no flag: it can show the mark but not hide it.
    void SetAsOwned() { ownedObj->SetActive(true); }
    static void Describe(Fields<ExchangeItemListElement>& fields);

    Stream<> OnExchangeButtonClickAsObservable() const { return Clicks(exchangeButton); }

private:
    Ref<Text> destItemNameText;
    Ref<Text> restCountText;
    Ref<RewardItemIcon> destRewardItemIcon;
    Ref<ItemIcon> srcItemIcon;
    Ref<Button> exchangeButton;
    Ref<GameObject> ownedObj;
};

} // namespace Sorvanta
