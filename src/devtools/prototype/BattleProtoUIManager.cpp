/*
 * Runs the prototype battle's screen: banners, the fade, the skill ring, the status displays and
 * the buttons for starting battles. Initialize must run first, since it hands the cameras on and
 * stores the points that the party's displays follow. The ring, the skill details and the party's
 * displays are all created under uiHolderTr, so clearing that holder means creating the displays
 * again. Banners, fades and results take a callback for their end, and the subscriptions they
 * return or keep let them be dropped early.
 */
#include "devtools/prototype/BattleProtoUIManager.h"

#include "battle/stage/ui/BattleCharaActionCommand.h"
#include "battle/stage/ui/BattleCharaStatusIcon.h"
#include "battle/stage/ui/BattleResultUI.h"
#include "battle/stage/ui/BattleSkillDetailUI.h"
#include "core/base/AnimatorExtension.h"
#include "core/ui/UIComponentExtensions.h"
#include "devtools/prototype/BattleProtoCameraManager.h"
#include "devtools/prototype/BattleProtoModel.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace BattleProto {
namespace {

constexpr int clickThrottleFrames = 30;

// The prototype has no rule for any of these.
constexpr int shownMpCost = 50;
constexpr int shownRespellCount = 3;
constexpr int shownMaxWave = 3;
// The position is the enemy index: 0 is shown Normal, 1 Disadvantage and 2 Advantage.
constexpr std::array shownEffectivities{BattleDamageElementType::Normal, BattleDamageElementType::Disadvantage,
                                        BattleDamageElementType::Advantage};

} // namespace

// Inherit brings in the fields that the base class describes. Each key is a string beside a member
// pointer, so the compiler does not notice when the two stop matching.
void BattleProtoUIManager::Describe(Fields<BattleProtoUIManager>& fields)
{
    fields.Inherit<BattleProtoPopUps>();
    fields.Require("charaActionCommandTemplate", &BattleProtoUIManager::charaActionCommandTemplate);
    fields.Require("skillDetailUiTemplate", &BattleProtoUIManager::skillDetailUiTemplate);
    fields.Require("charaStatusIconTemplate", &BattleProtoUIManager::charaStatusIconTemplate);
    fields.Require("footerCharaStatusHolderTr", &BattleProtoUIManager::footerCharaStatusHolderTr);
    fields.Require("charaStatusTemplate", &BattleProtoUIManager::charaStatusTemplate);
    fields.Require("enemyPlates", &BattleProtoUIManager::enemyPlates);
    fields.Require("waveTurnMenu", &BattleProtoUIManager::waveTurnMenu);
    fields.Require("battleStartUiTemplate", &BattleProtoUIManager::battleStartUiTemplate);
    fields.Require("turnStartUiTemplate", &BattleProtoUIManager::turnStartUiTemplate);
    fields.Require("enemiesDestroyedUiTemplate", &BattleProtoUIManager::enemiesDestroyedUiTemplate);
    fields.Require("bossAppearsUiTemplate", &BattleProtoUIManager::bossAppearsUiTemplate);
    fields.Require("resultWinUiTemplate", &BattleProtoUIManager::resultWinUiTemplate);
    fields.Require("resultLoseUiTemplate", &BattleProtoUIManager::resultLoseUiTemplate);
    fields.Require("skipButton", &BattleProtoUIManager::skipButton);
    fields.Require("fadeAnimator", &BattleProtoUIManager::fadeAnimator);
    fields.Require("playTypeButtonGroupObj", &BattleProtoUIManager::playTypeButtonGroupObj);
    fields.Require("loopBattleButtpn", &BattleProtoUIManager::loopBattleButtpn);
    fields.Require("bossBattleButton", &BattleProtoUIManager::bossBattleButton);
    fields.Require("winBattleButton", &BattleProtoUIManager::winBattleButton);
    fields.Require("loseBattleButton", &BattleProtoUIManager::loseBattleButton);
}

void BattleProtoUIManager::Initialize(std::span<const Ref<GameObject>> partyPoints,
                                      std::span<const Ref<GameObject>> enemyPoints)
{
    const BattleProtoCameraManager& cameras = *BattleProtoCameraManager::Instance();
    // The cameras come first, because the plates and the status displays are handed mainCamera
    // further on.
    BattleUISubBase::Initialize(cameras.MainCamera(), cameras.UiCamera());
    enemyPlates->Initialize(mainCamera, uiCamera);
    // The points are copied because a span does not own them, and this comes before
    // CreateCharaStatus, which reads playerTrs.
    playerTrs.assign(partyPoints.begin(), partyPoints.end());
    enemyTrs.assign(enemyPoints.begin(), enemyPoints.end());
    CreateEnemyStatus();
    CreateCharaStatus();
    // From here on the button group follows isControllable, so changing the flag is enough to show
    // or hide it.
    Watch([this] { return isControllable; }, [this](bool isShown) { playTypeButtonGroupObj->SetActive(isShown); });
}

Stream<> BattleProtoUIManager::Clicks(const Ref<Button>& button)
{
    // The limit is counted in frames, so its length in time varies with the frame rate: 30 frames
    // last half a second at 60 frames a second.
    return UIComponentExtensions::OnClickAsObservableWithFrame(*button, clickThrottleFrames);
}

void BattleProtoUIManager::SetSkipButtonActive(bool isActive)
{
    skipButton->Object().SetActive(isActive);
}

Subscription BattleProtoUIManager::ShowBattleStartUiAsDisposable(Action onCompleted)
{
    return ShowBanner(battleStartUiTemplate, *uiHolderTr, std::move(onCompleted));
}

Subscription BattleProtoUIManager::ShowTurnStartUiAsObservable(Action onCompleted)
{
    const int wave = BattleProtoModel::Instance().Wave();
    // In wave 2 the banner is given 2 and 3, the 3 being fixed.
    return ShowBanner(turnStartUiTemplate, *uiHolderTr, std::move(onCompleted), wave, shownMaxWave);
}

Subscription BattleProtoUIManager::ShowEnemiesDestroyedUiAsObservable(Action onCompleted)
{
    return ShowBanner(enemiesDestroyedUiTemplate, *uiHolderTr, std::move(onCompleted));
}

Subscription BattleProtoUIManager::ShowBossAppearsUiAsObservable(Action onCompleted)
{
    return ShowBanner(bossAppearsUiTemplate, *uiHolderTr, std::move(onCompleted));
}

Subscription BattleProtoUIManager::ShowResultWinUiAsObservable(Action onCompleted)
{
    // This panel has its own set-up call and so does not go through ShowBanner. Its subscription
    // joins resultUis, as that of the losing result does, so both can be dropped together.
    const Ref<BattleResultWinUI> panel = resultWinUiTemplate.Instantiate(uiHolderTr);
    panel->SetUpForProto(std::move(onCompleted));
    return DestroyOnDispose(panel).AddTo(resultUis);
}

Subscription BattleProtoUIManager::ShowResultLoseUiAsObservable(Action onCompleted)
{
    return ShowBanner(resultLoseUiTemplate, *uiHolderTr, std::move(onCompleted)).AddTo(resultUis);
}

void BattleProtoUIManager::Fade(bool isFadeOut, Action onCompleted)
{
    // The wait for an earlier fade ends here, so that its callback does not arrive during the new
    // one.
    fading.Dispose();
    fading =
        Listen(AnimatorExtension::PlayAsObservable(*fadeAnimator, isFadeOut ? "Show" : "Hide"), std::move(onCompleted));
}

void BattleProtoUIManager::ShowCharaActionSelectUi(int index, std::function<void(int skillId)> onCommandClicked,
                                                   Action onRespellClicked)
{
    // A request still waiting to open its ring gives way to this one, so the latest wins.
    ringOpening.Dispose();
    // Opening waits until no ring is held, which keeps two rings from being open together. The
    // arguments are copied into the closure, because it may run after this call has returned.
    ringOpening = Listen(When([this] { return !charaActionCommand; }),
                         [=, this] { OpenRing(index, onCommandClicked, onRespellClicked); });
}

void BattleProtoUIManager::OpenRing(int index, std::function<void(int skillId)> onCommandClicked,
                                    Action onRespellClicked)
{
    // The party slot is also the place in the deck; at() throws for a slot beyond its end.
    const int charaId = BattleProtoModel::Instance().DeckCharaIdList().at(index);
    const auto* chara = Masters().CharaMaster().GetCharaDataById(charaId);
    std::vector<BattleCharaActionCommand::PlainSpell> spells;
    for (const SkillData& skill : Masters().SkillMaster().GetSkillListByCharaId(charaId))
        spells.push_back({skill.skillId, skill.skillName, skill.supportCharaId, shownMpCost});

    charaActionCommand = charaActionCommandTemplate.Instantiate(uiHolderTr);
    // A missing character row leaves the name empty instead of stopping the ring. The flag index >
    // 0 is false for slot 0 and true for the slots after it.
    charaActionCommand->SetUp(charaId, chara ? chara->charaName : "", shownRespellCount, spells, index > 0,
                              std::move(onCommandClicked), [this](int) { ShowPlaceholderDetails(); },
                              std::move(onRespellClicked), {});
}

void BattleProtoUIManager::HideCharaActionSelectUi()
{
    // Without this, a ring still waiting to open would appear after the hiding.
    ringOpening.Dispose();
    if (charaActionCommand)
        charaActionCommand->Hide();
}

void BattleProtoUIManager::ShowPlaceholderDetails()
{
    for (int index = 0; const BattleDamageElementType effectivity : shownEffectivities)
        ShowEnemyEffectivity(index++, effectivity);
    // The marks last until the details are decided on; then indexes 0 to 2 all return to Normal.
    ShowSkillDetailUI([this] {
        for (int index = 0; index < std::ssize(shownEffectivities); ++index)
            ShowEnemyEffectivity(index, BattleDamageElementType::Normal);
    });
}

void BattleProtoUIManager::ShowSkillDetailUI(Action onDecideClicked)
{
    // The held reference moves to the new panel, so HideSkillDetailMenu acts on the latest one.
    skillDetailUi = skillDetailUiTemplate.Instantiate(uiHolderTr);
    skillDetailUi->SetUp(std::move(onDecideClicked));
}

void BattleProtoUIManager::HideSkillDetailMenu()
{
    if (skillDetailUi)
        skillDetailUi->Hide();
}

void BattleProtoUIManager::DestroyPassingWidgets()
{
    // The party's status displays are children of this holder too and go with the rest. Their list
    // must be emptied before it is filled again, or index 0 would still mean a destroyed display.
    uiHolderTr->DestroyChildren();
    charaStatusList.clear();
    CreateCharaStatus();
}

void BattleProtoUIManager::CreateFooterCharaStatusIcon()
{
    // The old icons are removed first, so that a second call replaces them instead of adding to
    // them.
    footerCharaStatusHolderTr->DestroyChildren();
    for (const int charaId : BattleProtoModel::Instance().DeckCharaIdList()) {
        const Ref<BattleCharaStatusIcon> icon = charaStatusIconTemplate.Instantiate(footerCharaStatusHolderTr);
        icon->SetUp(charaId);
        // Each new icon is moved to the front, so a deck of 11, 12, 13 ends up as the children 13,
        // 12, 11.
        icon->Object().SetSiblingIndex(0);
    }
}

void BattleProtoUIManager::CreateCharaStatus()
{
    // Displays are added in the order of the party points, so an index into charaStatusList is a
    // party slot, as SetCharaTargetActive expects.
    for (const Ref<GameObject>& point : playerTrs) {
        BattleProtoCharaStatus& status = *charaStatusList.emplace_back(charaStatusTemplate.Instantiate(uiHolderTr));
        status.SetUp();
        FollowOnScreen(status.Object(), point, mainCamera, 0);
    }
}

void BattleProtoUIManager::SetCharaTargetActive(int charaIndex, bool isActive)
{
    charaStatusList.at(charaIndex)->SetTargetActive(isActive);
}

void BattleProtoUIManager::ShowEnemyEffectivity(int index, BattleDamageElementType elementType)
{
    enemyPlates->ShowEnemyEffectivity(index, elementType);
}

void BattleProtoUIManager::HideEnemyStatusesTemporarily(const std::vector<int>& ignoreIndexes)
{
    enemyPlates->HideEnemyStatusesTemporarily(ignoreIndexes);
}

} // namespace BattleProto
