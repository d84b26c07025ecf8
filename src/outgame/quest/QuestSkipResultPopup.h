#pragma once

#include "content/records/ItemData.h"
#include "core/ui/popups/PopupBase.h"
#include "platform/scene/Template.h"

#include <span>

namespace Sorvanta {

class RewardItemIcon;

/// What a ticket skip has brought, summed by item.
class QuestSkipResultPopup : public PopupBase {
public:
    void SetUp(std::span<const ItemData> itemDatas);
    static void Describe(Fields<QuestSkipResultPopup>& fields);

private:
    Ref<GameObject> resultHolderTr;
    TemplateOf<RewardItemIcon> itemIconTemplate;
};

} // namespace Sorvanta
