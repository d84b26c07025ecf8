#pragma once

#include "battle/stage/ui/BattleWaveTurnMenu.h"
#include "devtools/prototype/BattleProtoPopUps.h"
#include "devtools/prototype/BattleProtoWidgets.h"

namespace Sorvanta {
class BattleCharaActionCommand;
class BattleCharaStatusIcon;
class BattleResultLoseUI;
class BattleResultWinUI;
class BattleSkillDetailUI;
} // namespace Sorvanta

namespace BattleProto {

/// The prototype's screen, made of the real battle's widgets. It holds no battle state.
class BattleProtoUIManager : public SingletonComponent<BattleProtoUIManager, BattleProtoPopUps> {
public:
    static void Describe(Fields<BattleProtoUIManager>& fields);

    void Initialize(std::span<const Ref<GameObject>> partyPoints, std::span<const Ref<GameObject>> enemyPoints);

    // The buttons. Those of the play types show only while it is controllable.
    Stream<> OnSkipButtonClickedAsObservable() const { return Clicks(skipButton); }
    Stream<> OnLoopBattleButtonClickedAsObservable() const { return Clicks(loopBattleButtpn); }
    Stream<> OnBossBattleButtonClickedAsObservable() const { return Clicks(bossBattleButton); }
    Stream<> OnWinBattleButtonClickedAsObservable() const { return Clicks(winBattleButton); }
    Stream<> OnLoseBattleButtonClickedAsObservable() const { return Clicks(loseBattleButton); }
    void SetSkipButtonActive(bool isActive);
    bool IsControllable() const { return isControllable; }
    void SetControllable(bool value) { isControllable = value; }

    // Disposing the result of any of these destroys what it shows; dropping it does not.
    Subscription ShowBattleStartUiAsDisposable(Action onCompleted);
    Subscription ShowTurnStartUiAsObservable(Action onCompleted);
    Subscription ShowEnemiesDestroyedUiAsObservable(Action onCompleted);
    Subscription ShowBossAppearsUiAsObservable(Action onCompleted);
    Subscription ShowResultWinUiAsObservable(Action onCompleted);
    Subscription ShowResultLoseUiAsObservable(Action onCompleted);
    void ClearResultUi() { resultUis.Clear(); }
    BattleWaveTurnMenu& WaveTurnMenu() const { return *waveTurnMenu; }
    /// A fade-out covers the screen. It works in every mode of the sample scene.
    void Fade(bool isFadeOut, Action onCompleted = {});

    /// Opens the ring of that party slot as soon as the one before it is gone.
    void ShowCharaActionSelectUi(int index, std::function<void(int skillId)> onCommandClicked, Action onRespellClicked);
    /// Closes the ring, and gives up one that is waiting to open.
    void HideCharaActionSelectUi();
    void ShowSkillDetailUI(Action onDecideClicked);
    void HideSkillDetailMenu();

    /// Destroys every widget that is passing through. One that is hidden in mid-animation would never end by itself.
    void DestroyPassingWidgets();

    void CreateFooterCharaStatusIcon();
    void CreateCharaStatus();
    void SetCharaTargetActive(int charaIndex, bool isActive);

    void CreateEnemyStatus() { enemyPlates->CreateEnemyStatus(enemyTrs); }
    void SetEnemyTargetActive(int index, bool isActive) { enemyPlates->SetEnemyTargetActive(index, isActive); }
    void ShowEnemyEffectivity(int index, BattleDamageElementType elementType);
    void ClearEnemyStatus(int index) { enemyPlates->HideEnemyStatus(index); }
    void HideEnemyStatusesTemporarily(const std::vector<int>& ignoreIndexes);
    void ShowAllEnemyStatusesTemporarilyHidden() { enemyPlates->ShowAllEnemyStatusesTemporarilyHidden(); }
    void ClearAllEnemyStatuses() { enemyPlates->ClearAllEnemyStatuses(); }

private:
    static Stream<> Clicks(const Ref<Button>& button);
    void OpenRing(int index, std::function<void(int skillId)> onCommandClicked, Action onRespellClicked);
    void ShowPlaceholderDetails();

    TemplateOf<BattleCharaActionCommand> charaActionCommandTemplate;
    TemplateOf<BattleSkillDetailUI> skillDetailUiTemplate;
    TemplateOf<BattleCharaStatusIcon> charaStatusIconTemplate;
    Ref<GameObject> footerCharaStatusHolderTr;
    TemplateOf<BattleProtoCharaStatus> charaStatusTemplate;
    Ref<BattleProtoEnemyPlates> enemyPlates;
    Ref<BattleWaveTurnMenu> waveTurnMenu;
    TemplateOf<BattleStartUI> battleStartUiTemplate;
    TemplateOf<BattleTurnStartUI> turnStartUiTemplate;
    TemplateOf<BattleProtoEnemiesDestroyedUI> enemiesDestroyedUiTemplate;
    TemplateOf<BattleBossAppearsUI> bossAppearsUiTemplate;
    TemplateOf<BattleResultWinUI> resultWinUiTemplate;
    TemplateOf<BattleResultLoseUI> resultLoseUiTemplate;
    Ref<Button> skipButton;
    Ref<Animator> fadeAnimator;
    Ref<GameObject> playTypeButtonGroupObj;
    Ref<Button> loopBattleButtpn;
    Ref<Button> bossBattleButton;
    Ref<Button> winBattleButton;
    Ref<Button> loseBattleButton;

    bool isControllable = false;
    std::vector<Ref<GameObject>> playerTrs;
    std::vector<Ref<GameObject>> enemyTrs;
    /// Each turns empty when its widget destroys itself.
    Ref<BattleCharaActionCommand> charaActionCommand;
    Ref<BattleSkillDetailUI> skillDetailUi;
    Subscription ringOpening;
    Subscription fading;
    std::vector<Ref<BattleProtoCharaStatus>> charaStatusList;
    DisposableSet resultUis;
};

/// The screen of the scene that is loaded.
inline BattleProtoUIManager& UI()
{
    return *BattleProtoUIManager::Instance();
}

} // namespace BattleProto
