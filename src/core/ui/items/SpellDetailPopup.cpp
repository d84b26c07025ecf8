#include "core/ui/items/SpellDetailPopup.h"

#include "content/loading/CommonResourceManager.h"
#include "content/records/RowOrBlank.h"
#include "core/ui/ShowWhenLoaded.h"
#include "core/ui/items/IconParts.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void SpellDetailPopup::Describe(Fields<SpellDetailPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("titleText", &SpellDetailPopup::titleText);
    fields.Require("charaImage", &SpellDetailPopup::charaImage);
    fields.Require("attributeImage", &SpellDetailPopup::attributeImage);
    fields.Require("categoryText", &SpellDetailPopup::categoryText);
    fields.Require("powerGroupObj", &SpellDetailPopup::powerGroupObj);
    fields.Require("powerText", &SpellDetailPopup::powerText);
    fields.Require("mpGroupObj", &SpellDetailPopup::mpGroupObj);
    fields.Require("mpText", &SpellDetailPopup::mpText);
    fields.Require("descriptionText", &SpellDetailPopup::descriptionText);
}

void SpellDetailPopup::SetUp(const SpellData& data)
{
    const auto& row = RowOrBlank(data.Master());
    titleText->SetText(row.name);
    ShowChara(data);
    if (const auto* set = CommonResourceManager::Instance().attributeSpriteInfo.GetAttributeSpriteSet(row.attribute))
        attributeImage->sprite = set->letterSprite;
    categoryText->SetText(data.IsSupportCharaSpell() ? "Support" : data.IsPassiveSpell() ? "Passive" : "");
    ShowFigure(PowerOf(data), *powerGroupObj, *powerText);
    ShowFigure(MpCostOf(data), *mpGroupObj, *mpText);
    descriptionText->SetText(row.description);
}

void SpellDetailPopup::ShowChara(const SpellData& data)
{
    ResourceLoadManager& loaders = ResourceLoadManager::Instance();
    charaImage->SetEnabled(data.IsSupportCharaSpell() || data.IsBattleCharaProperSpell());
    if (data.IsSupportCharaSpell())
        ShowWhenLoaded(*charaImage, loaders.supportCharaLoader, data.Master()->supportCharaId,
                       &SupportCharaSpriteInfo::baseSprite);
    else if (data.IsBattleCharaProperSpell())
        ShowWhenLoaded(*charaImage, loaders.battleCharaLoader, data.Master()->scopeCategory,
                       &BattleCharaSpriteInfo::normalSprite);
}

} // namespace Sorvanta
