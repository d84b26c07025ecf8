/*
 * Fills the pop-ups over a unit and ties each one's removal to an animation. A damage number is
 * built in layers: the element sets scale, colour and label, the kind of effect may then replace
 * the colour, and the digits are laid out last. Buff and debuff texts share one path that writes a
 * label, plays the matching state and destroys the object at its end. The ailment and failed-spell
 * pop-ups need little more than their removal.
 */
#include "battle/stage/ui/BattlePopUps.h"

#include "battle/stage/ui/BattleWidgetParts.h"
#include "content/records/BattleDefine.h"
#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr std::size_t digitKinds = 10;
constexpr float resistedScale = 0.8f;
constexpr float weakScale = 1.25f;
constexpr float criticalDelay = 0.1f;

/// The effect's label, with the direction after it if the effect has one.
std::string LabelOf(BattleEffectType effectType, std::string_view direction)
{
    // The direction is joined on first, so BattleText receives label and direction as one string.
    return BattleText(fmt::format("{}{}", BattleDefine::GetEffectTypeString(effectType),
                                  BattleDefine::IsBuffDebuffEffectType(effectType) ? direction : ""));
}

} // namespace

void DamageImageController::Describe(Fields<DamageImageController>& fields)
{
    fields.Require("numberImageArray", &DamageImageController::numberImageArray);
    fields.Require("numberSpriteArray", &DamageImageController::numberSpriteArray);
    fields.Require("numberAnimator", &DamageImageController::numberAnimator);
    fields.Require("infoAnimator", &DamageImageController::infoAnimator);
    fields.Require("criticalAnimator", &DamageImageController::criticalAnimator);
    fields.Add("hpDamageColor", &DamageImageController::hpDamageColor);
    fields.Add("hpDamageAdvantageColor", &DamageImageController::hpDamageAdvantageColor);
    fields.Add("hpDamageDisadvantageColor", &DamageImageController::hpDamageDisadvantageColor);
    fields.Add("hpHealColor", &DamageImageController::hpHealColor);
    fields.Add("mpDamageColor", &DamageImageController::mpDamageColor);
    fields.Add("mpHealColor", &DamageImageController::mpHealColor);
    // ShowDigits uses a digit from 0 to 9 as an index into the sprites without a bounds check, and
    // this rule is what ties the array to exactly ten.
    fields.Rule(&DamageImageController::CheckDigits);
}

Status DamageImageController::CheckDigits() const
{
    if (numberSpriteArray.size() != digitKinds)
        return Fail("numberSpriteArray needs the sprites of the digits 0 to 9");
    return {};
}

void DamageImageController::SetNumber(const BattleReceiverEffectData& receiverEffectData)
{
    const BattleReceiverEffectData& record = receiverEffectData;
    // Any other element type skips both branches, and the digits keep the template's scale.
    if (record.damageElementType == BattleDamageElementType::Disadvantage)
        ShowElement(resistedScale, hpDamageDisadvantageColor, "Resist");
    else if (record.damageElementType == BattleDamageElementType::Advantage)
        ShowElement(weakScale, hpDamageAdvantageColor, "Weak");

    // This has to follow the element step, because a heal or MP colour replaces the element's
    // colour while the scale and the label remain. MP damage with an advantage thus shows at 1.25
    // with "Weak", but in mpDamageColor.
    if (record.IsHpHeal())
        SetColor(hpHealColor);
    else if (record.IsMpDamage())
        SetColor(mpDamageColor);
    else if (record.IsMpHeal())
        SetColor(mpHealColor);

    ShowDigits(record.number);
    if (record.isCritical)
        Listen(AfterSeconds(criticalDelay), [this] { criticalAnimator->Play("Show"); });
    // The number's animation alone decides when the pop-up goes. The critical animation, which
    // starts 0.1 seconds late, and the info animation are cut off if they run longer.
    Listen(AnimatorExtension::EndAsObservable(*numberAnimator), [this] { Object().Destroy(); });
}

void DamageImageController::ShowElement(float scale, Color color, std::string_view infoState)
{
    for (const Ref<Image>& image : numberImageArray)
        image->Object().SetLocalScale(Vector3(scale));
    SetColor(color);
    infoAnimator->Play(infoState);
}

void DamageImageController::SetColor(Color color)
{
    for (const Ref<Image>& image : numberImageArray)
        image->color = color;
}

void DamageImageController::ShowDigits(int number)
{
    // A negative number shows as 0. With four digit images, 12345 becomes 9999, while 37 fills the
    // first two images and switches the other two off.
    std::string digits = std::to_string(std::max(number, 0));
    if (digits.size() > numberImageArray.size())
        digits.assign(numberImageArray.size(), '9');
    for (std::size_t i = 0; i < numberImageArray.size(); ++i) {
        Image& image = *numberImageArray[i];
        // The parent is switched and not the image, so whatever else stands in that digit's slot
        // goes with it.
        image.Object().Parent()->SetActive(i < digits.size());
        if (i < digits.size()) {
            // Subtracting '0' turns the character into its index, so '7' picks sprite 7. The
            // sprite must be set before SetNativeSize, which takes the size from it.
            image.sprite = numberSpriteArray[digits[i] - '0'];
            image.SetNativeSize();
        }
    }
}

void BuffDebuffImageController::Describe(Fields<BuffDebuffImageController>& fields)
{
    fields.Require("buffDebuffAnimator", &BuffDebuffImageController::buffDebuffAnimator);
    fields.Require("buffText", &BuffDebuffImageController::buffText);
    fields.Require("debuffText", &BuffDebuffImageController::debuffText);
}

void BuffDebuffImageController::SetBuffText(BattleEffectType effectType)
{
    Show(*buffText, LabelOf(effectType, "UP"), "Buff");
}

void BuffDebuffImageController::SetDebuffText(BattleEffectType effectType)
{
    Show(*debuffText, LabelOf(effectType, "DOWN"), "Debuff");
}

// Unlike the overload for an effect type, this bypasses BattleText and adds the direction in every
// case: "Attack" becomes "Attack UP!", and its debuff twin gives "Attack DOWN..".
void BuffDebuffImageController::SetBuffText(std::string_view buffString)
{
    Show(*buffText, fmt::format("{} UP!", buffString), "Buff");
}

void BuffDebuffImageController::SetDebuffText(std::string_view debuffString)
{
    Show(*debuffText, fmt::format("{} DOWN..", debuffString), "Debuff");
}

// The caller must pair the label with a state that belongs to it, since the other label is left as
// it was. The object goes when that state ends.
void BuffDebuffImageController::Show(Text& label, std::string_view text, std::string stateName)
{
    label.SetText(text);
    Listen(AnimatorExtension::PlayAsObservable(*buffDebuffAnimator, std::move(stateName)),
           [this] { Object().Destroy(); });
}

void SickImageController::Describe(Fields<SickImageController>& fields)
{
    fields.Require("sickNameText", &SickImageController::sickNameText);
}

void SickImageController::SetUp(BattleEffectType effectType, bool isSuccess)
{
    // A failed attempt shows the word for a miss, and the ailment's name is not looked up.
    sickNameText->SetText(BattleText(isSuccess ? BattleDefine::GetEffectTypeString(effectType) : "ミス"));
    DestroyAfterState(*this, {});
}

void BattleSpellFailedUI::SetUp()
{
    // There is nothing to fill in: the template's content stands as it is until the removal.
    DestroyAfterState(*this, {});
}

} // namespace Sorvanta
