/*
 * Declares a tab that shows a name and a selection mark and passes on its clicks; which tab is
 * selected is for its user to decide.
 */
#pragma once

#include "content/master/ShopTables.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// The tab of one gacha group.
class GachaGroupListElement : public View {
public:
    void SetUp(const Excel::GachaGroupMaster::Param& data);
    static void Describe(Fields<GachaGroupListElement>& fields);

    void SetSelected(bool isSelected) { selectedObj->SetActive(isSelected); }
    Stream<> OnButtonClickAsObservable() const { return Clicks(button); }

private:
    Ref<Button> button;
    Ref<Text> nameText;
    Ref<GameObject> selectedObj;
};

} // namespace Sorvanta
