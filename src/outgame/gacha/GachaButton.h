#pragma once

#include "content/records/GachaData.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// One way to draw, with its price or its cool-down. It is enabled while the player can pay.
class GachaButton : public View {
public:
    void SetUp(const GachaData& data);
    static void Describe(Fields<GachaButton>& fields);

    Stream<> OnButtonClickAsObservable() const { return Clicks(button); }

private:
    void WatchPrice(const ItemData& item, int price);

    Ref<Button> button;
    Ref<Text> gachaCountText;
    Ref<GameObject> requiredItemGroupObj;
    Ref<Image> requiredItemIconImage;
    Ref<Text> requiredQuantityText;
    Ref<GameObject> freeGachaGroupObj;
    Ref<Text> freeGachaRestTimeText;
};

} // namespace Sorvanta
