#pragma once

#include "battle/stage/camerawork/CameraWorkExecutor.h"
#include "battle/stage/camerawork/SimpleCameraWorkExecutor.h"
#include "devtools/prototype/BattleProtoCharaControllers.h"
#include "devtools/prototype/BattleProtoPopUps.h"
#include "devtools/samples/SampleCameraController.h"

namespace Platform {
class Button;
class Control;
class Image;
class Text;
class Toggle;
} // namespace Platform

namespace Sorvanta {
class BattleResultWinUI;
}

namespace Sample {

using CameraWork::CameraWorkObject;
using CameraWork::CameraWorkOptionInfo;

/// The two grand camera works of one character, with the prototype's skills that name them.
struct CutSceneCameraWorkInfo {
    static void Describe(Fields<CutSceneCameraWorkInfo>& fields);

    int charaId = 0;
    int spellCardSkillId = 0;
    Asset<CameraWorkObject> spellCardCameraWork;
    int exSpellSkillid = 0;
    Asset<CameraWorkObject> exSpellCameraWork;
};

/// The battle sample's first mode: buttons that play motions and camera works, swap the cast and move the camera. It
/// has no battle rules, and every number that it shows is fixed.
class SampleMotionCheckManager : public BattleProto::BattleProtoPopUps {
public:
    static void Describe(Fields<SampleMotionCheckManager>& fields);

    /// To be called once, when the cast has loaded.
    void Initialize(const CameraWork::CameraFocusTrObjectGroup& group);
    /// Hiding it ends a camera work that is playing.
    void SetActive(bool isActive);

    /// The first call picks a character, and one with another character makes the two change places.
    void ChangeChara(int charaId);
    void InitializePlayers();

    /// Orbits the camera for as long as one finger stays down.
    void OnPressed();
    /// Zooms for as long as two do.
    void Pinch();

    // Camera works (SampleMotionCheckCameraWorks.cpp).

    /// Binds the executor, which the prototype battle shares, to this mode's widgets.
    void InitializeCameraWork();
    /// Ignored while another is playing, its fades included.
    void StartCameraWork(Asset<CameraWorkObject> cameraWorkObject, CameraWorkOptionInfo optionInfo, Action onCompleted);
    /// Shows the win panel for a while, whoever won.
    void ShowResult(bool win);

private:
    using Model = PlayerChara3DModelController;

    void BindCastButtons();
    void BindMotionButtons();
    void BindCameraButtons();
    void OnEveryPress(const Ref<Button>& button, Action action);
    Control& Trigger() const;
    /// A swap replaces models, so they are looked up for each use.
    void ForEachModel(const std::function<void(Model&)>& use) const;
    void ReloadSlot(int slot, int charaId);
    int ActionCharaId() const;
    void PlaySimpleCameraWork();

    static void DescribeCameraWorks(Fields<SampleMotionCheckManager>& fields);
    void BindCameraWorkButtons();
    void AttackOneEnemy(const Asset<CameraWorkObject>& cameraWork, int actorCharaId);
    void CastSpellCard(bool isAwaking);
    void CastOnSide(const Asset<CameraWorkObject>& cameraWork, int skillId, const BattleReceiverEffectData& result);
    void AttackActionChara(const Asset<CameraWorkObject>& cameraWork);
    void AttackParty();
    /// The same as `StartCameraWork`, with the actor turned towards the target while it plays.
    void StartFacing(Ref<GameObject> actor, const GameObject& target, Asset<CameraWorkObject> cameraWork,
                     CameraWorkOptionInfo optionInfo, Action onCompleted = {});
    CameraWork::ReceiverInfos ForWholeSide(BattleReceiverEffectData result) const;
    void ShowMenu(bool isShown);
    void EndCameraWork();

    Ref<GameObject> motionCheckObj;
    Ref<Image> touchAreaImage;
    Ref<SampleCameraController> sampleCameraController;
    std::vector<Ref<BattleProto::BattleProtoEnemyCharaController>> enemyControllers;
    std::vector<Ref<GameObject>> charaTrs;
    Ref<GameObject> menuUiGroupTr;
    /// Takes the menu's place while a camera work plays.
    Ref<GameObject> cutInMenuUiGroupTr;
    TemplateOf<BattleResultWinUI> battleResultWinTemplate;

    Ref<Button> switchEnemyButton;
    Ref<Button> switchCharaButton;
    Ref<Button> switchActionCharaButton;
    Ref<Text> actionCharaNameText;
    /// One for each character, by id from 1; and the marks that show which of them is picked.
    std::vector<Ref<Button>> charaSelectButtons;
    std::vector<Ref<GameObject>> pickMarkObjs;
    Ref<Button> simpleCameraTestButton;
    Ref<Button> simpleCameraTestAgainButton;

    Ref<Button> attack1Button;
    Ref<Button> attack2Button;
    Ref<Button> magicButton;
    Ref<Button> damagedButton;
    Ref<Button> stunnedButton;
    Ref<Button> winButton;
    Ref<Button> idleButton;

    Ref<Button> chara1AttackButton;
    Ref<Button> chara1ShotButton;
    Ref<Button> chara1SpellCardButton;
    Ref<Button> chara1ExSpellButton;
    Ref<Button> chara1HealButton;
    Ref<Button> chara1BuffButton;
    Ref<Button> chara1DebuffButton;
    Ref<Button> winCameraButton;
    Ref<Button> enemyAttackButton;
    Ref<Button> enemyShotButton;
    Ref<Button> enemySpecialSkillButton;
    Ref<Button> skipButton;
    Ref<Toggle> dieToggle;

    Ref<CameraWork::CameraWorkExecutor> cameraWorkExecutor;
    Asset<CameraWorkObject> normalAttackCameraWork;
    Asset<CameraWorkObject> shotCameraWork;
    Asset<CameraWorkObject> healAllCameraWork;
    Asset<CameraWorkObject> attackUpCameraWork;
    Asset<CameraWorkObject> attackDownCameraWork;
    Asset<CameraWorkObject> winPoseCameraWork;
    Asset<CameraWorkObject> enemyNormalAttackCameraWork;
    Asset<CameraWorkObject> enemyShotCameraWork;
    Asset<CameraWorkObject> enemySpecialSkillCameraWork;
    /// A character without a row has neither camera work.
    std::vector<CutSceneCameraWorkInfo> cutSceneCameraWorks;

    CameraWork::CameraFocusTrObjectGroup focusTrObjectGroup;
    /// The slot that acts in the party's camera works, and that the enemies aim at.
    int actionCharaIndex = 0;
    /// The character picked for a swap, or 0.
    int changeCharaSourceId = 0;
    int reloadsUnderWay = 0;
    CameraWork::SimpleCameraWorkType simpleCameraWorkType = CameraWork::SimpleCameraWorkType::BattleIdle;
    int simpleCameraWorkIndex = 0;
    bool isSick = false;
    /// Set for as long as a camera work plays.
    std::optional<Action> onCameraWorkEnded;
    DisposableSet resultUis;
};

} // namespace Sample
