/*
 * Fills the widgets that show an owned character. `CharaSummary::Show` writes the name, level and
 * stats at once and hands the id to its portrait, whose pictures appear when their load calls
 * back. Both can be shown again for another character, as list rows are.
 */
#include "core/ui/CharaSummary.h"

#include "content/loading/CommonResourceManager.h"
#include "content/loading/ResourceLoadManager.h"
#include "content/records/RowOrBlank.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

// The gradient is set in both cases, so that a text reused for another character loses the colour
// of a raised stat.
void ShowStat(const OwnedBattleCharaData& chara, CharaStat stat, Text& text)
{
    const TextColorInfo& colors = CommonResourceManager::Instance().textColorInfo;
    text.SetNumber(chara.StatWithPassive(stat));
    text.gradient = chara.HasPassive(stat) ? colors.powerUpTextColor : colors.normalTextColor;
}

} // namespace

std::string LevelText(int lv, int reviveCount)
{
    return fmt::format("{}({})", lv, reviveCount);
}

void CharaPortrait::Describe(Fields<CharaPortrait>& fields)
{
    fields.Require("charaBGImage", &CharaPortrait::charaBGImage);
    fields.Require("charaImage", &CharaPortrait::charaImage);
    fields.Require("charaImageShadow", &CharaPortrait::charaImageShadow);
}

void CharaPortrait::Show(int charaId)
{
    // Ends the load for the character shown before, whose picture could otherwise arrive late and
    // replace this one.
    load.Dispose();
    // The callback holds `this`, so the portrait must stay at its address while a load is pending.
    load = ResourceLoadManager::Instance().menuCharaSpriteLoader.LoadAsset(
        *charaImage, charaId, [this](const Asset<MenuCharaSpriteInfo>& info) {
            // Without an asset, the images keep what they showed before.
            if (!info)
                return;
            charaImage->sprite = info->bustUpSprite;
            charaImageShadow->sprite = info->bustUpSprite;
            charaImageShadow->Object().SetAnchoredPosition(info->bustUpSpritePos);
            charaBGImage->color = info->bgColor;
        });
}

void CharaSummary::Describe(Fields<CharaSummary>& fields)
{
    fields.Embed<&CharaSummary::portrait>();
    fields.Require("nameText", &CharaSummary::nameText);
    fields.Require("lvText", &CharaSummary::lvText);
    fields.Require("hpText", &CharaSummary::hpText);
    fields.Require("mpText", &CharaSummary::mpText);
    fields.Require("powerText", &CharaSummary::powerText);
    fields.Require("speedText", &CharaSummary::speedText);
}

void CharaSummary::Show(const OwnedBattleCharaData& chara)
{
    portrait.Show(chara.id);
    nameText->SetText(RowOrBlank(chara.Master()).name);
    lvText->SetText(LevelText(chara.lv, chara.reviveCount));
    ShowStat(chara, CharaStat::Hp, *hpText);
    ShowStat(chara, CharaStat::Mp, *mpText);
    ShowStat(chara, CharaStat::Power, *powerText);
    ShowStat(chara, CharaStat::Speed, *speedText);
}

} // namespace Sorvanta
