#pragma once

#include "content/records/ItemData.h"
#include "core/ui/View.h"

namespace Sorvanta {

class ItemIcon;
class SpellIcon;

/// One reward: a spell icon for a card that stayed a card, and an item icon for anything else.
class RewardItemIcon : public View {
public:
    void SetUp(const ItemData& itemData, bool showDetailPopup, bool isRare);
    static void Describe(Fields<RewardItemIcon>& fields);

private:
    Ref<ItemIcon> itemIcon;
    Ref<SpellIcon> spellIcon;
    Ref<GameObject> rareObj;
};

} // namespace Sorvanta
