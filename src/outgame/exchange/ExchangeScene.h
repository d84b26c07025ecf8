#pragma once

#include "core/scenes/SceneBase.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

class ExchangeData;
class ExchangeGroupListElement;
class ExchangeItemListElement;

/// The exchange shop: a tab for each group of offers, and the offers of the chosen one. Every change is saved at once.
class ExchangeScene : public SceneBase {
public:
    static void Describe(Fields<ExchangeScene>& fields);

    std::string SceneName() const override { return "交換所"; }

    static bool IsWithinRefreshDateTime();
    /// Draws the offers that are missing or due, or all of them when forced, and saves.
    static void CheckExchangeableItemIdDict(bool isForceUpdate);
    static void RefreshExchangeableItem(int groupId);
    /// Takes the offer that many times, saves and says so. It does nothing when stock or limit fall short.
    static void ExchangeItem(const ExchangeData& exchangeData, int count);

    /// Lists the group's offers, one in each frame, in place of any list that is still being built.
    void ShowItemList(int groupId);
    void UpdateNextRefreshDateTime();

private:
    void Initialize(Action onInitialized) override;
    void AddGroupTab(int groupId);
    Task BuildItemList(std::vector<ExchangeData> offers);
    void RenewOffers();

    Ref<GameObject> exchangeGroupHolderTr;
    TemplateOf<ExchangeGroupListElement> groupListElementTemplate;
    Ref<GameObject> exchangeItemHolderTr;
    TemplateOf<ExchangeItemListElement> exchangeItemListElementTemplate;
    Ref<Text> listUpdateNextTimeText;
    Ref<Button> updateListButton;

    int selectingGroupId = 0;
    Task listBuild;
};

} // namespace Sorvanta
