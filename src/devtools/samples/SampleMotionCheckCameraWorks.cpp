/*
 * Plays the camera works of the motion-check mode. The attack and cast buttons fill a
 * CameraWorkOptionInfo with fixed numbers and pass it to StartCameraWork, either directly or
 * through StartFacing, which also turns the actor. The shared state is onCameraWorkEnded: it is
 * set when a work starts, blocks further starts while it is set, and is emptied by EndCameraWork,
 * which also brings back the menu and the automatic camera. InitializeCameraWork has to run before
 * a button is used, because it gives the executor its focus points and callbacks.
 */
#include "devtools/samples/SampleMotionCheckManager.h"

#include "battle/stage/ui/BattleResultUI.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "platform/data/Fields.h"
#include "platform/system/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace Sample {
namespace {

using Receiver = BattleReceiverEffectData;

// How long ShowResult leaves a win panel up.
constexpr float resultSeconds = 5;

// Rows of the prototype's skill tables.
constexpr int attackSkillId = 1;
constexpr int healSkillId = 2;
constexpr int buffSkillId = 3;
constexpr int debuffSkillId = 4;
// Has the same number as healSkillId but goes with an enemy's attack, so a change to one does not
// call for a change to the other.
constexpr int enemySpecialSkillId = 2;

constexpr int attackDamage = 1500;
constexpr int spellCardDamage = 2980;
constexpr int enemySpecialDamage = 1680;

// These three are patterns for a single receiver. They set no index, because ForWholeSide writes
// one for each slot of the side that isPlayer selects.
constexpr Receiver heal{.isPlayer = true,
                        .number = 4321,
                        .receiverEffectType = BattleReceiverEffectType::HpHeal,
                        .damageElementType = BattleDamageElementType::Normal};
constexpr Receiver buff{
    .isPlayer = true, .receiverEffectType = BattleReceiverEffectType::Buff, .effectType = BattleEffectType::Power};
constexpr Receiver debuff{.receiverEffectType = BattleReceiverEffectType::Debuff,
                          .effectType = BattleEffectType::Power};

// Callers that hand the result to ForWholeSide pass slot 0, which is overwritten there; isPlayer
// still matters to them, since it decides whose slots are counted.
Receiver Hit(bool isPlayer, int slot, int damage)
{
    return {.isPlayer = isPlayer,
            .index = slot,
            .number = damage,
            .receiverEffectType = BattleReceiverEffectType::HpDamage,
            .damageElementType = BattleDamageElementType::Normal};
}

// The result indexes EnemyTrs directly, with no bounds check, so that list has to cover the whole
// range drawn here.
int RandomEnemy()
{
    return Random::Global().Range(0, battleSlotCount);
}

} // namespace

void CutSceneCameraWorkInfo::Describe(Fields<CutSceneCameraWorkInfo>& fields)
{
    using Self = CutSceneCameraWorkInfo;
    fields.Require("charaId", &Self::charaId);
    fields.Require("spellCardSkillId", &Self::spellCardSkillId);
    fields.Require("spellCardCameraWork", &Self::spellCardCameraWork);
    fields.Require("exSpellSkillid", &Self::exSpellSkillid);
    fields.Require("exSpellCameraWork", &Self::exSpellCameraWork);
}

void SampleMotionCheckManager::DescribeCameraWorks(Fields<SampleMotionCheckManager>& fields)
{
    using Self = SampleMotionCheckManager;
    fields.Require("chara1AttackButton", &Self::chara1AttackButton);
    fields.Require("chara1ShotButton", &Self::chara1ShotButton);
    fields.Require("chara1SpellCardButton", &Self::chara1SpellCardButton);
    fields.Require("chara1ExSpellButton", &Self::chara1ExSpellButton);
    fields.Require("chara1HealButton", &Self::chara1HealButton);
    fields.Require("chara1BuffButton", &Self::chara1BuffButton);
    fields.Require("chara1DebuffButton", &Self::chara1DebuffButton);
    fields.Require("winCameraButton", &Self::winCameraButton);
    fields.Require("enemyAttackButton", &Self::enemyAttackButton);
    fields.Require("enemyShotButton", &Self::enemyShotButton);
    fields.Require("enemySpecialSkillButton", &Self::enemySpecialSkillButton);
    fields.Require("skipButton", &Self::skipButton);
    fields.Require("dieToggle", &Self::dieToggle);

    fields.Require("cameraWorkExecutor", &Self::cameraWorkExecutor);
    fields.Require("normalAttackCameraWork", &Self::normalAttackCameraWork);
    fields.Require("shotCameraWork", &Self::shotCameraWork);
    fields.Require("healAllCameraWork", &Self::healAllCameraWork);
    fields.Require("attackUpCameraWork", &Self::attackUpCameraWork);
    fields.Require("attackDownCameraWork", &Self::attackDownCameraWork);
    fields.Require("winPoseCameraWork", &Self::winPoseCameraWork);
    fields.Require("enemyNormalAttackCameraWork", &Self::enemyNormalAttackCameraWork);
    fields.Require("enemyShotCameraWork", &Self::enemyShotCameraWork);
    fields.Require("enemySpecialSkillCameraWork", &Self::enemySpecialSkillCameraWork);
    // An empty list is workable: CastSpellCard then finds no row, and the two spell buttons do
    // nothing.
    fields.Add("cutSceneCameraWorks", &Self::cutSceneCameraWorks);
}

void SampleMotionCheckManager::InitializeCameraWork()
{
    CameraWork::CameraWorkCallback callback = MakeCameraWorkCallback(focusTrObjectGroup);
    // The hook has to be replaced before the callback is moved into the executor on the next line.
    callback.showBattleResult = Bound([this] { ShowResult(false); });
    cameraWorkExecutor->Initialize(focusTrObjectGroup, std::move(callback));
}

void SampleMotionCheckManager::StartCameraWork(Asset<CameraWorkObject> cameraWorkObject,
                                               CameraWorkOptionInfo optionInfo, Action onCompleted)
{
    // The test is whether the optional holds a value, not whether the action in it is callable. An
    // empty action therefore still marks a work as playing, which CastOnSide depends on.
    if (onCameraWorkEnded)
        return;
    // Stored before the director is called, so a callback that arrives during that call already
    // finds the work marked as playing.
    onCameraWorkEnded = std::move(onCompleted);
    // The first callback ends the work whatever its flag says. The menu is hidden only by the
    // second, so it stays up until the director calls that one.
    BattleProto::Director().StartCameraWork(std::move(cameraWorkObject), std::move(optionInfo),
                                            Bound([this](bool) { EndCameraWork(); }),
                                            Bound([this] { ShowMenu(false); }));
}

void SampleMotionCheckManager::ShowResult(bool /*win*/)
{
    const Ref<BattleResultWinUI> panel = battleResultWinTemplate.Instantiate(uiHolderTr);
    panel->SetUpForProto({});
    // The same subscription goes to resultUis, through which SetActive can remove the panel early,
    // and to the timer below. Nothing here closes an earlier panel, so several can be up together.
    const Subscription shown = DestroyOnDispose(panel);
    resultUis.Add(shown);
    Listen(AfterSeconds(resultSeconds), [shown] { shown.Dispose(); });
}

// The handlers read actionCharaIndex at the press, so choosing another acting character needs no
// new binding.
void SampleMotionCheckManager::BindCameraWorkButtons()
{
    // A plain attack has no voice and no cut-in, so it names no character.
    OnEveryPress(chara1AttackButton, [this] { AttackOneEnemy(normalAttackCameraWork, 0); });
    OnEveryPress(chara1ShotButton, [this] { AttackOneEnemy(shotCameraWork, ActionCharaId()); });
    OnEveryPress(chara1SpellCardButton, [this] { CastSpellCard(false); });
    OnEveryPress(chara1ExSpellButton, [this] { CastSpellCard(true); });
    OnEveryPress(chara1HealButton, [this] { CastOnSide(healAllCameraWork, healSkillId, heal); });
    OnEveryPress(chara1BuffButton, [this] { CastOnSide(attackUpCameraWork, buffSkillId, buff); });
    OnEveryPress(chara1DebuffButton, [this] { CastOnSide(attackDownCameraWork, debuffSkillId, debuff); });
    OnEveryPress(winCameraButton, [this] {
        StartCameraWork(winPoseCameraWork, {.actorFocusIndex = actionCharaIndex, .actorCharaId = ActionCharaId()},
                        [this] { ForEachModel(&Model::PlayBattleIdleAnimation); });
    });
    OnEveryPress(enemyAttackButton, [this] { AttackActionChara(enemyNormalAttackCameraWork); });
    OnEveryPress(enemyShotButton, [this] { AttackActionChara(enemyShotCameraWork); });
    OnEveryPress(enemySpecialSkillButton, [this] { AttackParty(); });
    // Only the executor is told to finish. The menu, the camera and onCameraWorkEnded are left to
    // the end callback given to the director.
    OnEveryPress(skipButton, [this] { cameraWorkExecutor->FinishImmediately(0); });
}

void SampleMotionCheckManager::AttackOneEnemy(const Asset<CameraWorkObject>& cameraWork, int actorCharaId)
{
    // Drawn once and used three times, so that the facing, the focus and the damage agree: a draw
    // of 1 turns the actor to EnemyTrs()[1], sets receiverFocusIndex to 1 and puts the 1500 damage
    // on slot 1.
    const int enemy = RandomEnemy();
    StartFacing(focusTrObjectGroup.PlayerTrs()[actionCharaIndex], *focusTrObjectGroup.EnemyTrs()[enemy], cameraWork,
                {.actorFocusIndex = actionCharaIndex,
                 .receiverFocusIndex = enemy,
                 .actorCharaId = actorCharaId,
                 .skillId = attackSkillId,
                 .receiverUIEffectList = {Hit(false, enemy, attackDamage)}});
}

void SampleMotionCheckManager::CastSpellCard(bool isAwaking)
{
    // Takes the first row with the acting character's id, so a second row with that id is never
    // reached. Without a row the method leaves before anybody turns.
    const auto row = std::ranges::find(cutSceneCameraWorks, ActionCharaId(), &CutSceneCameraWorkInfo::charaId);
    if (row == cutSceneCameraWorks.end())
        return;
    // The actor faces the object of the whole enemy group, not one slot, because every enemy slot
    // receives the 2980 damage. The awakened variant changes the camera work and the skill id
    // together, both from the same row.
    StartFacing(focusTrObjectGroup.PlayerTrs()[actionCharaIndex], *focusTrObjectGroup.EnemiesTr(),
                isAwaking ? row->exSpellCameraWork : row->spellCardCameraWork,
                {.actorFocusIndex = actionCharaIndex,
                 .actorCharaId = ActionCharaId(),
                 .isAwaking = isAwaking,
                 .skillId = isAwaking ? row->exSpellSkillid : row->spellCardSkillId,
                 .receiverUIEffectList = ForWholeSide(Hit(false, 0, spellCardDamage))});
}

// Calls StartCameraWork directly because there is no single target to face, so the actor keeps its
// rotation. The receiving side comes from result.isPlayer.
void SampleMotionCheckManager::CastOnSide(const Asset<CameraWorkObject>& cameraWork, int skillId,
                                          const Receiver& result)
{
    StartCameraWork(cameraWork,
                    {.actorFocusIndex = actionCharaIndex,
                     .actorCharaId = ActionCharaId(),
                     .skillId = skillId,
                     .receiverUIEffectList = ForWholeSide(result)},
                    {});
}

void SampleMotionCheckManager::AttackActionChara(const Asset<CameraWorkObject>& cameraWork)
{
    const int enemy = RandomEnemy();
    // Copied because actionCharaIndex can change before the work ends, and the character that
    // falls must be the one that was attacked.
    const int slot = actionCharaIndex;
    // Runs when the work ends. Both the model and the toggle are read at that moment, so a
    // replaced model is found and a late change of the toggle still counts.
    const auto fall = [this, slot] {
        if (Model* model = charaTrs[slot]->GetComponentInChildren<Model>(); model && dieToggle->IsOn())
            model->PlayStunnedAnimation();
    };
    StartFacing(focusTrObjectGroup.EnemyTrs()[enemy], *focusTrObjectGroup.PlayerTrs()[slot], cameraWork,
                {.actorFocusIndex = enemy,
                 .receiverFocusIndex = slot,
                 .skillId = attackSkillId,
                 .receiverUIEffectList = {Hit(true, slot, attackDamage)}},
                fall);
}

// The actor is the first enemy slot, not a random one, so EnemyTrs must not be empty. Each party
// slot receives 1680 damage, and with the toggle on at the end every model plays its stunned
// motion, not only the acting character's.
void SampleMotionCheckManager::AttackParty()
{
    const auto fall = [this] {
        if (dieToggle->IsOn())
            ForEachModel(&Model::PlayStunnedAnimation);
    };
    StartFacing(
        focusTrObjectGroup.EnemyTrs().front(), *focusTrObjectGroup.PlayersTr(), enemySpecialSkillCameraWork,
        {.skillId = enemySpecialSkillId, .receiverUIEffectList = ForWholeSide(Hit(true, 0, enemySpecialDamage))}, fall);
}

void SampleMotionCheckManager::StartFacing(Ref<GameObject> actor, const GameObject& target,
                                           Asset<CameraWorkObject> cameraWork, CameraWorkOptionInfo optionInfo,
                                           Action onCompleted)
{
    // A press that is ignored must not turn anybody either.
    if (onCameraWorkEnded)
        return;
    actor->LookAt(target.Position());
    // The turn is undone by setting the local rotation to noRotation, not to the value it had
    // before, so actors are expected to stand unrotated within their parent. This happens before
    // onCompleted, which therefore sees the actor facing forward again.
    StartCameraWork(std::move(cameraWork), std::move(optionInfo), [actor, onCompleted = std::move(onCompleted)] {
        actor->SetLocalRotation(noRotation);
        Call(onCompleted);
    });
}

// The parameter is a copy that doubles as the loop variable: its index runs over the side's slots
// and each push stores the current state. Three slots give entries 0, 1 and 2 with the same number
// and effect; a side without slots gives an empty list.
CameraWork::ReceiverInfos SampleMotionCheckManager::ForWholeSide(Receiver result) const
{
    CameraWork::ReceiverInfos receivers;
    for (result.index = 0; result.index < std::ssize(focusTrObjectGroup.SlotPoints(result.isPlayer)); ++result.index)
        receivers.push_back(result);
    return receivers;
}

// The two groups are always set to opposite states, so each call leaves exactly one of them
// active.
void SampleMotionCheckManager::ShowMenu(bool isShown)
{
    menuUiGroupTr->SetActive(isShown);
    cutInMenuUiGroupTr->SetActive(!isShown);
}

// Reached from the director's end callback, and from SetActive when the mode is hidden during a
// work.
void SampleMotionCheckManager::EndCameraWork()
{
    sampleCameraController->SetCameraAsAutoMoving();
    ShowMenu(true);
    DestroyCutInUi();
    // The optional is emptied before the action runs, so the action may itself start another
    // camera work. If nothing was playing, a null action is passed to Call.
    Call(std::exchange(onCameraWorkEnded, std::nullopt).value_or(nullptr));
}

} // namespace Sample
