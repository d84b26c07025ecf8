#pragma once

#include "battle/rules/BattleReceiverEffectData.h"
#include "core/ui/View.h"
#include "platform/assets/Asset.h"
#include "platform/base/Result.h"

namespace Platform {
class Sprite;
}

// The pop-ups that stand over a unit. Each destroys itself when its animation has ended.
namespace Sorvanta {

/// The amount of a hit or a heal, in digit pictures.
class DamageImageController : public Component {
public:
    static void Describe(Fields<DamageImageController>& fields);

    /// A number that is too long for the template's digits shows all nines.
    void SetNumber(const BattleReceiverEffectData& receiverEffectData);

private:
    Status CheckDigits() const;
    void ShowElement(float scale, Color color, std::string_view infoState);
    void SetColor(Color color);
    void ShowDigits(int number);

    /// From left to right, each inside a parent of its own.
    std::vector<Ref<Image>> numberImageArray;
    std::vector<Asset<Sprite>> numberSpriteArray;
    Ref<Animator> numberAnimator;
    Ref<Animator> infoAnimator;
    Ref<Animator> criticalAnimator;
    /// Not applied: a plain hit keeps the colour that the template gives its digits.
    Color hpDamageColor;
    Color hpDamageAdvantageColor;
    Color hpDamageDisadvantageColor;
    Color hpHealColor;
    Color mpDamageColor;
    Color mpHealColor;
};

/// The name of a buff or a debuff.
class BuffDebuffImageController : public Component {
public:
    static void Describe(Fields<BuffDebuffImageController>& fields);

    void SetBuffText(BattleEffectType effectType);
    void SetDebuffText(BattleEffectType effectType);
    void SetBuffText(std::string_view buffString);
    void SetDebuffText(std::string_view debuffString);

private:
    void Show(Text& label, std::string_view text, std::string stateName);

    Ref<Animator> buffDebuffAnimator;
    Ref<Text> buffText;
    Ref<Text> debuffText;
};

/// The name of an ailment, or that it missed.
class SickImageController : public Component {
public:
    static void Describe(Fields<SickImageController>& fields);

    void SetUp(BattleEffectType effectType, bool isSuccess);

private:
    Ref<Text> sickNameText;
};

/// The mark of a spell that could not be cast.
class BattleSpellFailedUI : public Component {
public:
    void SetUp();
};

} // namespace Sorvanta
