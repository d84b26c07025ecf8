#pragma once

#include "content/records/ItemData.h"
#include "core/ui/popups/PopupBase.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

class RewardItemIcon;

/// Lists what the player has obtained, one after another. Without a title it keeps its template's.
class GetItemPopup : public PopupBase {
public:
    void SetUp(std::vector<ItemData> items);
    void SetUp(const ItemData& item) { SetUp(std::vector{item}); }
    void SetUp(std::string_view title, std::vector<ItemData> items);
    void SetUp(std::string_view title, const ItemData& item) { SetUp(title, std::vector{item}); }
    static void Describe(Fields<GetItemPopup>& fields);

private:
    void OnShown() override { ListItems(); }
    Task ListItems();

    Ref<Text> titleText;
    Ref<GameObject> resultHolderTr;
    TemplateOf<RewardItemIcon> itemIconTemplate;

    std::vector<ItemData> itemDatas;
};

} // namespace Sorvanta
