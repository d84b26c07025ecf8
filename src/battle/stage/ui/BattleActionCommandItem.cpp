#include "battle/stage/ui/BattleActionCommandItem.h"

#include "content/loading/CommonResourceManager.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/base/AnimatorExtension.h"
#include "core/ui/Ticker.h"
#include "core/ui/UIComponentExtensions.h"
#include "core/ui/help/HelpPopup.h"
#include "core/ui/items/IconParts.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Material.h"

namespace Sorvanta {

void BattleActionCommandArcItem::SetFollowPos(Vector2 pos, float angle)
{
    if (!isFollowing)
        return;
    Object().SetAnchoredPosition(pos);
    Object().SetLocalEulerAngles({0, 0, angle});
}

void BattleActionCommandItem::Describe(Fields<BattleActionCommandItem>& fields)
{
    fields.Add("mpWarningRate", &BattleActionCommandItem::mpWarningRate);
    fields.Require("charaImage", &BattleActionCommandItem::charaImage);
    fields.Require("actionNameTicker", &BattleActionCommandItem::actionNameTicker);
    fields.Require("attributeImage", &BattleActionCommandItem::attributeImage);
    fields.Require("pictureImage", &BattleActionCommandItem::pictureImage);
    fields.Require("attributeTintImage", &BattleActionCommandItem::attributeTintImage);
    fields.Require("powerGroup", &BattleActionCommandItem::powerGroup);
    fields.Require("powerText", &BattleActionCommandItem::powerText);
    fields.Require("mpGroup", &BattleActionCommandItem::mpGroup);
    fields.Require("mpText", &BattleActionCommandItem::mpText);
    fields.Require("tagImages", &BattleActionCommandItem::tagImages);
    fields.Require("button", &BattleActionCommandItem::button);
    fields.Require("bgImage", &BattleActionCommandItem::bgImage);
    fields.Add("exSpellBgMaterial", &BattleActionCommandItem::exSpellBgMaterial);
    fields.Require("exSpellFrameObj", &BattleActionCommandItem::exSpellFrameObj);
    fields.Require("exSpellBgObj", &BattleActionCommandItem::exSpellBgObj);
    fields.Require("passiveSpellObj", &BattleActionCommandItem::passiveSpellObj);
    fields.Require("mpShortageObj", &BattleActionCommandItem::mpShortageObj);
    fields.Require("animator", &BattleActionCommandItem::animator);
}

void BattleActionCommandItem::SetUpAsCharaSpell(const BattleUnitState& charaData, const BattleLogicSpellData& spellData,
                                                Action onButtonClicked, Action onLongTapped)
{
    ShowCharaArt(charaData.id, spellData.IsAwakingExSpell());
    ShowSpell(charaData.mp, spellData);
    BindButton(std::move(onButtonClicked), std::move(onLongTapped));
}

void BattleActionCommandItem::SetUpAsSupportSpell(const BattleUnitState& charaData,
                                                  const BattleLogicSpellData& spellData, Action onButtonClicked,
                                                  Action onLongTapped)
{
    ShowSupportArt(spellData.SupportCharaId());
    ShowSpell(charaData.mp, spellData);
    BindButton(std::move(onButtonClicked), std::move(onLongTapped));
}

void BattleActionCommandItem::SetUpAsCharaSpell(int charaId, std::string_view spellName, int mpCost,
                                                Action onButtonClicked, Action onLongTapped)
{
    ShowCharaArt(charaId, false);
    ShowNameAndCost(spellName, mpCost);
    BindButton(std::move(onButtonClicked), std::move(onLongTapped));
}

void BattleActionCommandItem::SetUpAsSupportSpell(int supportCharaId, std::string_view spellName, int mpCost,
                                                  Action onButtonClicked, Action onLongTapped)
{
    ShowSupportArt(supportCharaId);
    ShowNameAndCost(spellName, mpCost);
    BindButton(std::move(onButtonClicked), std::move(onLongTapped));
}

void BattleActionCommandItem::PlaySelectedAnimation(Action onAnimationCompleted)
{
    Leave("Selected", std::move(onAnimationCompleted));
}

void BattleActionCommandItem::PlayDisposedAnimation(Action onAnimationCompleted)
{
    Leave("Disposed", std::move(onAnimationCompleted));
}

void BattleActionCommandItem::ShowCharaArt(int charaId, bool isExSpell)
{
    SetAsExSpell(isExSpell);
    const Asset<BattleCharaSpriteInfo> info = ResourceLoadManager::Instance().battleCharaLoader.Get(charaId);
    if (info && isExSpell)
        ShowArt(info->exCommandSprite, info->exCommandUiPosRot);
    else if (info)
        ShowArt(info->commandSprite, info->commandUiPosRot);
}

void BattleActionCommandItem::ShowSupportArt(int supportCharaId)
{
    SetAsExSpell(false);
    if (const Asset<SupportCharaSpriteInfo> info =
            ResourceLoadManager::Instance().supportCharaLoader.Get(supportCharaId))
        ShowArt(info->cutInSprite, info->commandUiPosRot);
}

void BattleActionCommandItem::ShowArt(Asset<Sprite> sprite, const CharaSpritePosRot& posRot)
{
    charaImage->sprite = std::move(sprite);
    charaImage->Object().SetLocalPosition(posRot.localPos);
    charaImage->Object().SetLocalEulerAngles(posRot.localAngle);
}

void BattleActionCommandItem::SetAsExSpell(bool isExSpell)
{
    exSpellFrameObj->SetActive(isExSpell);
    exSpellBgObj->SetActive(isExSpell);
    if (isExSpell)
        bgImage->material = exSpellBgMaterial;
}

void BattleActionCommandItem::ShowSpell(int currentMp, const BattleLogicSpellData& spellData)
{
    const int cost = spellData.MpCost();
    ShowNameAndCost(spellData.SpellCardName(), cost);
    ShowSpellPicture(SpellData(spellData.SpellCardId()), *pictureImage);
    SetAttributeIcon(spellData);
    ShowFigure(spellData.IsAttackSpell() ? std::optional(spellData.SpellPower()) : std::nullopt, *powerGroup,
               *powerText);
    SetMpColor(currentMp, cost);
    mpShortageObj->SetActive(currentMp <= cost);
    ShowTargetTag(&spellData);
    SetAsPassive(spellData.IsPassiveSpell());
}

void BattleActionCommandItem::ShowNameAndCost(std::string_view spellName, int mpCost)
{
    actionNameTicker->SetUp(spellName);
    mpText->SetText(fmt::format("-{}", mpCost));
    mpShortageObj->SetActive(false);
    ShowTargetTag(nullptr);
    SetAsPassive(false);
}

void BattleActionCommandItem::SetAttributeIcon(const BattleLogicSpellData& spellData)
{
    ShowAttribute(*attributeImage, spellData.Attribute());
    if (const auto* set =
            CommonResourceManager::Instance().attributeSpriteInfo.GetAttributeSpriteSet(spellData.Attribute()))
        attributeTintImage->color = set->color.WithAlpha(attributeTintImage->color.a);
}

void BattleActionCommandItem::ShowTargetTag(const BattleLogicSpellData* spellData)
{
    SpellData card = spellData ? SpellData(spellData->SpellCardId()) : SpellData();
    card.SetOptionalEffectList();
    ShowTargetTags(card, tagImages);
}

void BattleActionCommandItem::SetAsPassive(bool isPassive)
{
    passiveSpellObj->SetActive(isPassive);
    mpGroup->SetActive(!isPassive);
}

void BattleActionCommandItem::SetMpColor(int currentMp, int cost)
{
    ColorMpCost(*mpText, currentMp, cost, mpWarningRate);
}

void BattleActionCommandItem::BindButton(Action onButtonClicked, Action onLongTapped)
{
    using namespace UIComponentExtensions;
    const auto isOpen = [this] { return isSelectable; };
    Listen(OnClickAsObservableSafety(*button, pressSeconds, pressSeconds).Where(isOpen), std::move(onButtonClicked));
    Listen(OnLongPressAsObservable(*button, pressSeconds).Where(isOpen), std::move(onLongTapped));
}

void BattleActionCommandItem::Leave(std::string stateName, Action onAnimationCompleted)
{
    isFollowing = false;
    Listen(AnimatorExtension::PlayAsObservable(*animator, std::move(stateName)), std::move(onAnimationCompleted));
}

void BattleActionCommandRespellItem::Describe(Fields<BattleActionCommandRespellItem>& fields)
{
    fields.Require("restCountText", &BattleActionCommandRespellItem::restCountText);
    fields.Require("button", &BattleActionCommandRespellItem::button);
}

void BattleActionCommandRespellItem::SetUp(int restCount, Action onButtonClicked)
{
    restCountText->SetNumber(restCount);
    button->SetInteractable(restCount > 0);
    const Stream<> clicks = UIComponentExtensions::OnClickAsObservableWithTime(*button, pressSeconds);
    Listen(clicks.Where([this] { return isSelectable; }), std::move(onButtonClicked));
}

void BattleActionCommandMenuItem::Describe(Fields<BattleActionCommandMenuItem>& fields)
{
    fields.Require("backButton", &BattleActionCommandMenuItem::backButton);
    fields.Require("helpButton", &BattleActionCommandMenuItem::helpButton);
}

void BattleActionCommandMenuItem::SetUp(bool isBackButtonValid, Action onBackButtonClicked)
{
    backButton->Object().SetActive(isBackButtonValid);
    OnClick(backButton, std::move(onBackButtonClicked));
    OnClick(helpButton, &OpenHelp);
}

void BattleActionCommandMenuItem::OpenHelp()
{
    PopupManager::Instance().Open<HelpPopup>()->SetUp(HelpType::Battle);
}

} // namespace Sorvanta
