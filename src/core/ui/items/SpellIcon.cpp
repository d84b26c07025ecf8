#include "core/ui/items/SpellIcon.h"

#include "content/loading/CommonResourceManager.h"
#include "content/records/BattleDefine.h"
#include "content/records/RowOrBlank.h"
#include "core/audio/SoundEffectManager.h"
#include "core/ui/ShowWhenLoaded.h"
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
    spellData.SetOptionalEffectList();
    showDetailPopup = allowDetailPopup;
    compositeDisposable.Clear();

    const auto& row = RowOrBlank(spellData.Master());
    spellNameText->SetUp(row.name);
    LoadPicture();
    ShowRarity(row.rarity, *rarityText, *rarityFrameImage);
    ShowSpellTypeTag();
    passiveSpellObj->SetActive(spellData.IsPassiveSpell());
    ShowFigure(showPowerMp ? PowerOf(spellData) : std::nullopt, *powerGroupObj, *powerText);
    ShowFigure(showPowerMp ? MpCostOf(spellData) : std::nullopt, *mpGroupObj, *mpText);
}

Stream<> SpellIcon::OnButtonClickAsObservable() const
{
    return SafeClicks(*button);
}

void SpellIcon::OnCreate()
{
    OnLongPress(button, [this] { OpenDetails(); });
}

void SpellIcon::LoadPicture()
{
    const auto load = [this](const auto& key) {
        auto& loader = ResourceLoadManager::Instance().battleEffectSpriteLoader;
        ShowWhenLoaded(*spellIconImage, loader, key, &BattleEffectSpriteInfo::iconSprite).AddTo(compositeDisposable);
    };
    if (spellData.IsPassiveSpell())
        load("PassiveSpell");
    else if (spellData.IsEffectIdValid())
        load(spellData.EffectId());
    else
        load(fmt::format("SpellCard{:02}", RowOrBlank(spellData.Master()).scopeCategory));
}

void SpellIcon::ShowSpellTypeTag()
{
    int count = 0;
    bool isBuff = false;
    if (spellData.IsAttackSpell()) {
        count = spellData.EffectQuantity();
    } else if (!spellData.OptionalEffectList().empty()) {
        const OptionalEffect& first = spellData.OptionalEffectList()[0];
        count = BattleDefine::GetOptionalTargetCount(first.targetType);
        isBuff = first.IsActorSide();
    }
    const SpellTypeSpriteInfo& sprites = CommonResourceManager::Instance().spellTypeSpriteInfo;
    for (int i = 0; i < std::ssize(tagImages); ++i) {
        tagImages[i]->SetEnabled(i < count && !spellData.IsPassiveSpell());
        tagImages[i]->sprite = isBuff ? sprites.buffSpellTypeSprite : sprites.attackSpellTypeSprite;
    }
}

void SpellIcon::OpenDetails() const
{
    if (!showDetailPopup)
        return;
    PopupManager::Instance().Open<SpellDetailPopup>()->SetUp(spellData);
    SoundEffectManager::Instance().PlayDetailedButtonSound();
}

} // namespace Sorvanta
