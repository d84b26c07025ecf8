#pragma once

#include "content/records/SpellData.h"
#include "core/ui/View.h"

namespace Sorvanta {

class Ticker;

/// A spell card with its picture, name, rarity, tags, power and cost. It may be set up again and again.
class SpellIcon : public View {
public:
    void SetUp(SpellData spell, bool allowDetailPopup, bool showPowerMp);
    static void Describe(Fields<SpellIcon>& fields);

    bool IsSelected() const { return selectedObj->IsActive(); }
    void SetSelected(bool isSelected) { selectedObj->SetActive(isSelected); }
    void SwitchSelected() { SetSelected(!IsSelected()); }

    /// Its taps, one in 0.2 s at most, without the release that ends a long press.
    Stream<> OnButtonClickAsObservable() const;

    Ref<Button> button;

private:
    void OnCreate() override;
    void LoadPicture();
    void ShowSpellTypeTag();
    void OpenDetails() const;

    Ref<Image> spellIconImage;
    Ref<Ticker> spellNameText;
    Ref<Image> rarityFrameImage;
    Ref<Text> rarityText;
    std::vector<Ref<Image>> tagImages;
    Ref<GameObject> passiveSpellObj;
    Ref<GameObject> selectedObj;
    Ref<GameObject> powerGroupObj;
    Ref<Text> powerText;
    Ref<GameObject> mpGroupObj;
    Ref<Text> mpText;

    bool showDetailPopup = false;
    SpellData spellData;
    /// The subscriptions that belong to the present spell.
    DisposableSet compositeDisposable;
};

} // namespace Sorvanta
