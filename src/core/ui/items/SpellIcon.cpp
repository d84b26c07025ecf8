/*
 * Shows a spell card and keeps a copy of it for the details popup. SetUp replaces everything that
 * belongs to the former card, including its picture load, while the long press is bound once in
 * OnCreate and reads the present card when it fires. Selection is separate: SetUp doesn't touch
 * it, so a reused icon stays selected until SetSelected says otherwise.
 */
#include "core/ui/items/SpellIcon.h"

#include "content/records/RowOrBlank.h"
#include "core/audio/SoundEffectManager.h"
#include "core/ui/Ticker.h"
#include "core/ui/items/IconParts.h"
#include "core/ui/items/SpellDetailPopup.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta {

void SpellIcon::Describe(Fields<SpellIcon>& fields)
{
    fields.Require("button", &SpellIcon::button);
    fields.Require("spellIconImage", &SpellIcon::spellIconImage);
    fields.Require("spellNameText", &SpellIcon::spellNameText);
    fields.Require("rarityFrameImage", &SpellIcon::rarityFrameImage);
    fields.Require("rarityText", &SpellIcon::rarityText);
    fields.Require("tagImages", &SpellIcon::tagImages);
    fields.Require("passiveSpellObj", &SpellIcon::passiveSpellObj);
    fields.Require("selectedObj", &SpellIcon::selectedObj);
    fields.Require("powerGroupObj", &SpellIcon::powerGroupObj);
    fields.Require("powerText", &SpellIcon::powerText);
    fields.Require("mpGroupObj", &SpellIcon::mpGroupObj);
    fields.Require("mpText", &SpellIcon::mpText);
}

void SpellIcon::SetUp(SpellData spell, bool allowDetailPopup, bool showPowerMp)
{
    spellData = std::move(spell);
    // ShowTargetTags reads the optional effects, so they have to be set before the tags are shown.
    spellData.SetOptionalEffectList();
    showDetailPopup = allowDetailPopup;
    // Has to come before LoadPicture, which adds the new load to this same set. Clearing
    // afterwards would drop the new picture instead of the old one.
    compositeDisposable.Clear();

    const auto& row = RowOrBlank(spellData.Master());
    spellNameText->SetUp(row.name);
    LoadPicture();
    ShowRarity(row.rarity, *rarityText, *rarityFrameImage);
    ShowSpellTypeTag();
    passiveSpellObj->SetActive(spellData.IsPassiveSpell());
    // Passing no figure hides the group, so both groups vanish when showPowerMp is false, and the
    // power also for a card that is no attack.
    ShowFigure(showPowerMp ? PowerOf(spellData) : std::nullopt, *powerGroupObj, *powerText);
    ShowFigure(showPowerMp ? MpCostOf(spellData) : std::nullopt, *mpGroupObj, *mpText);
}

Stream<> SpellIcon::OnButtonClickAsObservable() const
{
    // The button has a long press as well, so plain Clicks would also report the release that ends
    // one.
    return SafeClicks(*button);
}

void SpellIcon::OnCreate()
{
    OnLongPress(button, [this] { OpenDetails(); });
}

void SpellIcon::LoadPicture()
{
    ShowSpellPicture(spellData, *spellIconImage).AddTo(compositeDisposable);
}

void SpellIcon::ShowSpellTypeTag()
{
    ShowTargetTags(spellData, tagImages);
}

void SpellIcon::OpenDetails() const
{
    // The long press stays bound even when details aren't allowed, so the check belongs here.
    if (!showDetailPopup)
        return;
    PopupManager::Instance().Open<SpellDetailPopup>()->SetUp(spellData);
    SoundEffectManager::Instance().PlayDetailedButtonSound();
}

} // namespace Sorvanta
