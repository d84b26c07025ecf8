/*
 * Settles a whole turn in advance and then plays it back. CreateBattleScriptList resolves the
 * party's choices and the enemies' plans against the units in the model, adding commands as it
 * goes, so later actions meet the results of earlier ones. StartScriptExecution then walks the
 * model's list, and each command must report completion before the next begins.
 * DecideEnemyActivity has to come before the turn is settled, or the enemies have no plan to carry
 * out.
 */
#include "devtools/prototype/BattleProtoScriptExecutor.h"

#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "devtools/prototype/BattleProtoScriptCommands.h"
#include "platform/base/Log.h"
#include "platform/system/Random.h"

namespace BattleProto {
namespace {

/// The enemies' skills have the ids from 1 to this.
constexpr int enemySkillCount = 2;
constexpr int boostMultiplier = 10;

Asset<CameraWorkObject> CameraWorkNamed(const std::string& name)
{
    Asset<CameraWorkObject> cameraWork = ResourceLoadManager::Instance().cameraWorkLoader.Get(name);
    // A miss is logged and passed on as an empty asset, for which the command keeps the skip
    // button hidden.
    if (!cameraWork)
        Log::Error("The camera work {} is not loaded", name);
    return cameraWork;
}

// Returns the model's own unit, so a change made through it counts for the actions that follow.
// The slot must exist on that side.
BattleProtoDataBase& UnitAt(bool isPlayer, int slot)
{
    BattleProtoModel& model = BattleProtoModel::Instance();
    if (isPlayer)
        return model.CharaDataList()[slot];
    return model.EnemyDataList()[slot];
}

} // namespace

void BattleProtoScriptExecutor::DecideEnemyActivity()
{
    model.ClearEnemyPredictionSkill();
    // The old plans are gone by now, so each living enemy gets a single one: a draw of 0 or 1,
    // raised to the id 1 or 2.
    for (const int slot : model.AliveIndexes(false))
        model.SetEnemyPredictionSkill(slot, Random::Global().Range(0, enemySkillCount) + 1);
}

void BattleProtoScriptExecutor::CreateBattleScriptList()
{
    for (const auto& [slot, choice] : model.SelectedSkillDict()) {
        // Once the last enemy has fallen, the remaining choices are passed over.
        if (model.IsAlive(true, slot) && !model.IsEnemyAllDead())
            ResolveCharaAction(slot, choice);
    }
    // The list is taken after the party has acted, so an enemy felled this turn does not strike
    // back.
    for (const int slot : model.AliveIndexes(false)) {
        if (!model.IsCharaAllDead())
            ResolveEnemyAction(slot);
    }
}

void BattleProtoScriptExecutor::ResolveCharaAction(int slot, const BattleProtoModel::SelectedSkill& choice)
{
    const auto& [skill, targets] = choice;
    switch (skill.scriptType) {
    case BattleScriptType::Attack: return Attack(true, slot, skill, targets);
    case BattleScriptType::OptionalEffect: return Heal(slot, skill, targets);
    case BattleScriptType::Buff:
    case BattleScriptType::Debuff: return Buff(slot, skill, targets);
    default: return;
    }
}

void BattleProtoScriptExecutor::ResolveEnemyAction(int slot)
{
    const auto& plans = model.EnemyPredictionSkillList();
    const auto plan = std::ranges::find(plans, slot, &BattleProtoModel::EnemyPredictionSkill::enemyIndex);
    // No plan gives id 0, which lies outside the enemies' ids, so the enemy loses its action and
    // an error is logged.
    const int skillId = plan == plans.end() ? 0 : plan->selectedSkillId;
    const SkillData* skill = Masters().SkillMaster().GetEnemySkillDataById(skillId);
    if (!skill)
        return Log::Error("The prototype has no enemy skill {}", skillId);

    std::vector<int> targets = model.AliveIndexes(true);
    Random::Shuffler().Shuffle(targets);
    // Shuffling and then cutting picks distinct targets at random: 0, 2, 3 shuffled to 3, 0, 2
    // with a targetCount of 2 leaves 3 and 0. The clamp keeps a larger count from adding slots,
    // and a negative one from turning into a huge size.
    targets.resize(std::clamp(skill->targetCount, 0, static_cast<int>(targets.size())));
    Attack(false, slot, *skill, targets);
}

void BattleProtoScriptExecutor::Attack(bool isPlayer, int slot, const SkillData& skill, const std::vector<int>& targets)
{
    const bool isBoosted = isPlayer ? model.IsPlayerBoostPlayType() : model.IsEnemyBoostPlayType();
    // A skill with 30 damage deals 300 while its side is boosted.
    const int damage = skill.damage * (isBoosted ? boostMultiplier : 1);
    Receivers receivers;
    bool hasAnyFallen = false;
    for (const int target : targets) {
        // A target chosen before the turn may have fallen to an earlier action.
        if (!model.IsAlive(!isPlayer, target))
            continue;
        BattleProtoDataBase& unit = UnitAt(!isPlayer, target);
        unit.Damaged(damage);
        // The record holds the full blow, however little the unit had left, and isDead is read
        // after the blow has landed.
        receivers.push_back({.receiverIndex = target, .damage = damage, .isDead = !unit.IsAlive()});
        if (!unit.IsAlive()) {
            hasAnyFallen = true;
            // If party slot 2 fells an enemy, this becomes 2; if an enemy then fells party slot 1,
            // it becomes 1.
            resultFocusCharaIndex = isPlayer ? slot : target;
        }
    }
    // A party attack whose targets have all fallen already leaves no step to play.
    if (isPlayer && receivers.empty())
        return;

    const int actorId = UnitAt(isPlayer, slot).id;
    AddCommand<BattleProtoAttackScriptCommand>(
        skill, BattleProtoScript::CreateAsAttackScript(isPlayer, slot, actorId, skill.skillId, std::move(receivers)));
    // The receivers have been moved into the record by now, so the flag remembers the fall. One
    // focus step follows, however many fell.
    if (hasAnyFallen) {
        model.AddScript(std::make_shared<BattleProtoCameraFocusScriptCommand>(
            focusTrObjectGroup, BattleProtoScript::CreateAsCameraFocusScript(isPlayer)));
    }
}

void BattleProtoScriptExecutor::Heal(int slot, const SkillData& skill, const std::vector<int>& targets)
{
    Receivers receivers;
    for (const int target : targets) {
        // The fallen are not healed, and if no target is left no step is made.
        if (!model.IsAlive(true, target))
            continue;
        UnitAt(true, target).Healed(skill.heal);
        receivers.push_back({.receiverIndex = target, .heal = skill.heal});
    }
    if (receivers.empty())
        return;
    AddCommand<BattleProtoHealScriptCommand>(
        skill,
        BattleProtoScript::CreateAsHealScript(true, slot, UnitAt(true, slot).id, skill.skillId, std::move(receivers)));
}

void BattleProtoScriptExecutor::Buff(int slot, const SkillData& skill, const std::vector<int>& targets)
{
    // These entries are for display: nothing in this method alters a unit.
    std::vector<BattleProtoScript::EffectData> effects;
    for (const int target : targets)
        effects.push_back({target, BattleEffectType::Power});
    const auto create = skill.scriptType == BattleScriptType::Buff ? BattleProtoScript::CreateAsBuffScript
                                                                   : BattleProtoScript::CreateAsDebuffScript;
    AddCommand<BattleProtoBuffScriptCommand>(
        skill, create(true, slot, UnitAt(true, slot).id, skill.skillId, std::move(effects)));
}

template <class Command>
void BattleProtoScriptExecutor::AddCommand(const SkillData& skill, BattleProtoScript script)
{
    // Without a row the id itself serves as the name, so id 7 is looked up as "7".
    const auto* row = MasterDataManager::Instance().GetCameraWorkById(skill.cameraWorkId);
    const auto cameraWork = CameraWorkNamed(row ? row->resourceName : std::to_string(skill.cameraWorkId));
    model.AddScript(std::make_shared<Command>(focusTrObjectGroup, cameraWork, std::move(script)));
}

void BattleProtoScriptExecutor::CreateResultScriptList(bool isWin)
{
    model.ClearScriptList();
    if (isWin) {
        model.AddScript(std::make_shared<BattleProtoWinScriptCommand>(
            focusTrObjectGroup, CameraWorkNamed("WinCameraTest1"),
            BattleProtoScript::CreateAsResultWinScript(resultFocusCharaIndex)));
    } else {
        model.AddScript(std::make_shared<BattleProtoLoseScriptCommand>(
            focusTrObjectGroup, CameraWorkNamed("LoseCameraTest1"),
            BattleProtoScript::CreateAsResultLoseScript(resultFocusCharaIndex)));
    }
}

void BattleProtoScriptExecutor::StartScriptExecution(Action onCompleted)
{
    onAllScriptsCompleted = std::move(onCompleted);
    ExecuteCurrentScript();
}

void BattleProtoScriptExecutor::ExecuteCurrentScript()
{
    FaceForward();
    // The frame of waiting keeps steps that complete at once from nesting inside each other, and
    // holding it in pause lets Cancel stop it. An empty list takes the same path, so its end is
    // reported a frame later.
    const Action goOn = Bound([this] { pause = Listen(AfterFrames(1), [this] { ExecuteNextScript(); }); });
    if (const BattleProtoModel::Script command = model.CurrentScriptCommand())
        command->Execute(goOn);
    else
        goOn();
}

void BattleProtoScriptExecutor::ExecuteNextScript()
{
    if (!model.HasMoreScript())
        return CallOnce(onAllScriptsCompleted);
    model.MoveToNextScript();
    ExecuteCurrentScript();
}

void BattleProtoScriptExecutor::Cancel()
{
    // The waiting frame is dropped first, so that it cannot start another step. The callback given
    // to StartScriptExecution is discarded without being called.
    pause.Dispose();
    onAllScriptsCompleted = nullptr;
    model.ClearScriptList();
    // An attack may have been cut off after its actor turned to the target and before it turned
    // back.
    FaceForward();
}

void BattleProtoScriptExecutor::FaceForward() const
{
    for (const bool isPlayer : {true, false}) {
        for (const Ref<GameObject>& point : focusTrObjectGroup.SlotPoints(isPlayer))
            point->SetLocalRotation(noRotation);
    }
}

} // namespace BattleProto
