/*
 * Shows the drops of a skip as icons, merged first so that a kind won in several runs takes one
 * icon.
 */
#include "outgame/quest/QuestSkipResultPopup.h"

#include "core/ui/items/RewardItemIcon.h"
#include "outgame/quest/QuestSkip.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void QuestSkipResultPopup::Describe(Fields<QuestSkipResultPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("resultHolderTr", &QuestSkipResultPopup::resultHolderTr);
    fields.Require("itemIconTemplate", &QuestSkipResultPopup::itemIconTemplate);
}

// Only adds to the holder, so a second call would leave the first icons in place.
void QuestSkipResultPopup::SetUp(std::span<const ItemData> itemDatas)
{
    for (const ItemData& item : MergeItems(itemDatas))
        itemIconTemplate.Instantiate(resultHolderTr)->SetUp(item, true, false);
}

} // namespace Sorvanta
