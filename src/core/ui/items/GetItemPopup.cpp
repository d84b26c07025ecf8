/*
 * Stores the items first and makes their icons only once the popup is shown, when OnShown starts
 * ListItems. SetUp therefore has to come before the showing.
 */
#include "core/ui/items/GetItemPopup.h"

#include "core/ui/items/RewardItemIcon.h"
#include "platform/data/Fields.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int framesPerItem = 3;

} // namespace

void GetItemPopup::Describe(Fields<GetItemPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("titleText", &GetItemPopup::titleText);
    fields.Require("resultHolderTr", &GetItemPopup::resultHolderTr);
    fields.Require("itemIconTemplate", &GetItemPopup::itemIconTemplate);
}

void GetItemPopup::SetUp(std::vector<ItemData> items)
{
    itemDatas = std::move(items);
    // The window takes the height of all its rows at once, rather than growing as they arrive.
    if (auto* grid = resultHolderTr->GetComponent<GridLayout>())
        grid->reserved = static_cast<int>(itemDatas.size());
}

void GetItemPopup::SetUp(std::string_view title, std::vector<ItemData> items)
{
    titleText->SetText(title);
    SetUp(std::move(items));
}

// Runs on over many frames and reads the member list at each step. At 3 frames an icon, the tenth
// comes about 27 frames after the first.
Task GetItemPopup::ListItems()
{
    for (size_t i = 0; i < itemDatas.size(); ++i) {
        // The icon may open its details, and its rare mark stays hidden.
        itemIconTemplate.Instantiate(resultHolderTr)->SetUp(itemDatas[i], true, false);
        co_await AfterFrames(framesPerItem);
    }
}

} // namespace Sorvanta
