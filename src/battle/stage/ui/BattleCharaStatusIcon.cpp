/*
 * Keeps one party member's portrait, gauges and numerals in step with the battle data. The update
 * methods compare new values with the targets, drop counts still running and start new ones, whose
 * steps write both the picture and the shown value. HP and MP share one set of subscriptions and
 * awakening has its own, so neither interrupts the other. Separately, a timer started by the full
 * set-up makes the HP and MP gauges glow at random intervals.
 */
#include "battle/stage/ui/BattleCharaStatusIcon.h"

#include "battle/stage/ui/BattleWidgetParts.h"
#include "content/loading/CommonResourceManager.h"
#include "content/loading/ResourceLoadManager.h"
#include "core/base/TimedStreamExtensions.h"
#include "core/define/Define.h"
#include "platform/animation/Animator.h"
#include "platform/data/Fields.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

/// By awakening points; the last stands for a full gauge.
constexpr std::array<std::string_view, Define::AWAKING_MAX_POINT + 1> awakingLvTexts{"零", "壱", "弐", "参", "肆", "伍",
                                                                                     "陸", "漆", "捌", "玖", "覚"};

constexpr Color defeatedTint{0.5f, 0.5f, 0.5f, 1};
constexpr Color fadeColor = Color::White().WithAlpha(0.5f);
constexpr Color emptyFadeColor = Color::White().WithAlpha(0.25f);

// Drawn anew for each wait, so several icons do not glow in step.
float RandomGlowWait()
{
    constexpr float shortest = 2;
    constexpr float longest = 7;
    return Random::Cosmetic().Range(shortest, longest);
}

} // namespace

void BattleCharaStatusIcon::Describe(Fields<BattleCharaStatusIcon>& fields)
{
    fields.Require("attributeBgImage", &BattleCharaStatusIcon::attributeBgImage);
    fields.Require("charaIconImage", &BattleCharaStatusIcon::charaIconImage);
    fields.Require("hpGaugeImage", &BattleCharaStatusIcon::hpGaugeImage);
    fields.Require("mpGaugeImage", &BattleCharaStatusIcon::mpGaugeImage);
    fields.Require("hpText", &BattleCharaStatusIcon::hpText);
    fields.Require("mpText", &BattleCharaStatusIcon::mpText);
    fields.Require("awakingGaugeImage", &BattleCharaStatusIcon::awakingGaugeImage);
    fields.Require("awakingGaugeImageFade", &BattleCharaStatusIcon::awakingGaugeImageFade);
    fields.Require("awakingLvText", &BattleCharaStatusIcon::awakingLvText);
    fields.Require("awakingLvTextFade", &BattleCharaStatusIcon::awakingLvTextFade);
    fields.Embed<&BattleCharaStatusIcon::situationIcons>();
    fields.Add("awakingTextColor", &BattleCharaStatusIcon::awakingTextColor);
    fields.Require("awakingGaugeAnimator", &BattleCharaStatusIcon::awakingGaugeAnimator);
    fields.Require("awakingTextAnimator", &BattleCharaStatusIcon::awakingTextAnimator);
    fields.Require("hpmpGaugeGlowAnimator", &BattleCharaStatusIcon::hpmpGaugeGlowAnimator);
}

void BattleCharaStatusIcon::SetUp(const BattleLogicUnitDataBase& charaData)
{
    SetUp(charaData.id);
    hpText->SetNumber(hp = targetHp = charaData.maxHp);
    mpText->SetNumber(mp = targetMp = charaData.maxMp);
    FillGauge(*hpGaugeImage, charaData.hp, charaData.maxHp);
    FillGauge(*mpGaugeImage, charaData.mp, charaData.maxMp);
    // If there is no sprite set for the attribute, the background keeps the picture it has.
    if (const auto* set =
            CommonResourceManager::Instance().attributeSpriteInfo.GetAttributeSpriteSet(charaData.Attribute()))
        attributeBgImage->sprite = set->charaIconBgSprite;
    ShowAwakingLv(0);
    // Giving the wait a value is what starts the timer in Update; the form that sets the portrait
    // alone leaves it off.
    glowWait = RandomGlowWait();
}

void BattleCharaStatusIcon::SetUp(int charaId)
{
    // Kept because UpdateCharaFace later switches between this character's icons.
    spriteInfo = ResourceLoadManager::Instance().battleCharaLoader.Get(charaId);
    if (spriteInfo)
        charaIconImage->sprite = spriteInfo->normalIconSprite;
}

// Compares with the targets and not the shown values, so repeated calls with the same data let a
// running count go on.
void BattleCharaStatusIcon::UpdateInfo(const BattleUnitState& charaData)
{
    if (charaData.hp == targetHp && charaData.mp == targetMp)
        return;
    // Stops both counts even if only one value changed; otherwise an old count would go on writing
    // over the new one. Both restart from the numbers now shown.
    hpMpDisposable.Clear();
    targetHp = charaData.hp;
    targetMp = charaData.mp;
    // The maximum is copied, since the count may outlast the reference to charaData.
    CountGauge(*this, hp, targetHp, [this, max = charaData.maxHp](int value) {
        ShowHp(value, max);
    }).AddTo(hpMpDisposable);
    CountGauge(*this, mp, targetMp, [this, max = charaData.maxMp](int value) {
        ShowMp(value, max);
    }).AddTo(hpMpDisposable);
}

// Sets the targets as well, so that a following UpdateInfo with the same data starts no count.
void BattleCharaStatusIcon::UpdateInfoImmediately(const BattleUnitState& charaData)
{
    hpMpDisposable.Clear();
    ShowHp(targetHp = charaData.hp, charaData.maxHp);
    ShowMp(targetMp = charaData.mp, charaData.maxMp);
}

void BattleCharaStatusIcon::UpdateAwakingInfo(const BattleUnitState& charaData)
{
    // The points later index awakingLvTexts, so they must stay within 0 and the maximum.
    const int points = std::clamp(charaData.awakingPoint, 0, Define::AWAKING_MAX_POINT);
    if (std::exchange(targetAwakingLv, points) == points)
        return;
    // Without this, an earlier count would still move the gauge and show its own numeral on
    // arrival.
    awakingDisposable.Clear();
    const Stream<float> count = TimedStreamExtensions::NumberCountAsObservable(
        *this, static_cast<float>(awakingLv), static_cast<float>(points), gaugeCountSeconds);
    // The steps move only the gauge; awakingLv and the numeral change together on completion.
    Listen(count, Bound(&BattleCharaStatusIcon::FillAwakingGauge), [this, points] {
        ShowAwakingLv(points);
    }).AddTo(awakingDisposable);
}

// A sick member gets only the damaged portrait, while a defeated one is also darkened and has its
// numbers in the shortage colours. A member who recovers gets the plain look back.
void BattleCharaStatusIcon::UpdateCharaFace(const BattleUnitState& charaData)
{
    const bool isDefeated = !charaData.IsAlive();
    if (spriteInfo)
        charaIconImage->sprite =
            isDefeated || charaData.IsSick() ? spriteInfo->damagedIconSprite : spriteInfo->normalIconSprite;
    charaIconImage->color = isDefeated ? defeatedTint : Color::White();
    const ColorGradient shortage = CommonResourceManager::Instance().textColorInfo.shortageTextColor;
    hpText->gradient = mpText->gradient = isDefeated ? std::optional(shortage) : std::nullopt;
}

void BattleCharaStatusIcon::Update()
{
    if (glowWait && (*glowWait -= Time::Delta()) <= 0)
        PlayHpMpGlowAnimation();
}

// Stores each step in hp, so an interrupted count can resume from the number on screen.
void BattleCharaStatusIcon::ShowHp(int value, int maximum)
{
    hpText->SetNumber(hp = value);
    FillGauge(*hpGaugeImage, value, maximum);
}

void BattleCharaStatusIcon::ShowMp(int value, int maximum)
{
    mpText->SetNumber(mp = value);
    FillGauge(*mpGaugeImage, value, maximum);
}

// Points are a float, so the gauge can stop between levels: with a maximum of 10, 2.5 points fill
// 0.25.
void BattleCharaStatusIcon::FillAwakingGauge(float points)
{
    awakingGaugeImage->fillAmount = awakingGaugeImageFade->fillAmount = points / Define::AWAKING_MAX_POINT;
}

// Points must lie within the numeral table. The level is stored first because
// UpdateAwakingAppearance reads it.
void BattleCharaStatusIcon::ShowAwakingLv(int points)
{
    awakingLv = points;
    FillAwakingGauge(static_cast<float>(points));
    awakingLvText->SetText(awakingLvTexts[points]);
    awakingLvTextFade->SetText(awakingLvTexts[points]);
    UpdateAwakingAppearance();
}

void BattleCharaStatusIcon::UpdateAwakingAppearance()
{
    const bool isFull = awakingLv >= Define::AWAKING_MAX_POINT;
    // The faded numeral has three looks: the set colour when full, half opacity from one point up,
    // and a quarter at zero.
    awakingLvTextFade->color = isFull ? awakingTextColor : awakingLv > 0 ? fadeColor : emptyFadeColor;
    awakingGaugeImageFade->color = isFull ? Color::White() : fadeColor;
    awakingTextAnimator->Play(isFull ? "Awaking" : "Normal");
    awakingGaugeAnimator->Play("Normal");
}

void BattleCharaStatusIcon::PlayHpMpGlowAnimation()
{
    hpmpGaugeGlowAnimator->Play("Normal");
    // Adds the length of the animator's current state to the random pause: a state of 1.5 seconds
    // and a pause of 4 give a wait of 5.5.
    glowWait = hpmpGaugeGlowAnimator->CurrentState().length + RandomGlowWait();
}

} // namespace Sorvanta
