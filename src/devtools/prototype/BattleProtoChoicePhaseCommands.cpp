/*
 * Runs the two phases that let the player pick a skill and its targets for one party member. Both
 * turn taps into slot numbers through the same ray cast, write the choice to the model and then
 * complete. For a dead member they complete at once without a choice. The tap listeners sit in
 * compositeDisposable, so completing or abandoning the phase ends them.
 */
#include "devtools/prototype/BattleProtoChoicePhaseCommands.h"

#include "battle/stage/characters/CharaControllerBase.h"
#include "core/base/InputManager.h"
#include "devtools/prototype/BattleProtoCameraManager.h"
#include "devtools/prototype/BattleProtoCameraWorkController.h"
#include "devtools/prototype/BattleProtoUIManager.h"
#include "platform/physics/Physics.h"

namespace BattleProto {
namespace {

using ActionSelect = BattleProtoPlayerActionSelectPhaseCommand;
using TargetSelect = BattleProtoPlayerActionTargetSelectPhaseCommand;

constexpr int noSlot = -1;
constexpr float tapReach = 100;

int SlotUnderPointer(bool isPlayer)
{
    const Ray ray = BattleProtoCameraManager::Instance()->MainCamera()->ScreenPointToRay(Input::PointerPosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, tapReach);
    // The tag decides the side, so a tap on a unit of the other side counts as a miss.
    if (!hit || hit->collider->Object().tag != (isPlayer ? "BattleChara" : "Enemy"))
        return noSlot;
    const auto* slot = hit->collider->GetComponent<CharaControllerBase>();
    return slot ? slot->Index() : noSlot;
}

/// The slots of that side's living units, as they are tapped.
Stream<int> Taps(bool isPlayer)
{
    // A missed tap comes through as noSlot, so IsAlive must answer false for a slot that does not
    // exist.
    return EveryFrame()
        .Where([] { return InputManager::IsEndSingleTap(); })
        .Select([isPlayer] { return SlotUnderPointer(isPlayer); })
        .Where([isPlayer](int slot) { return BattleProtoModel::Instance().IsAlive(isPlayer, slot); });
}

void SetMark(bool isPlayer, int slot, bool isActive)
{
    if (isPlayer)
        UI().SetCharaTargetActive(slot, isActive);
    else
        UI().SetEnemyTargetActive(slot, isActive);
}

// No slot in the loop equals noSlot, so passing that clears the whole side.
void MarkOnly(const CameraFocusTrObjectGroup& group, bool isPlayer, int markedSlot)
{
    for (int slot = 0; slot < std::ssize(group.SlotPoints(isPlayer)); ++slot)
        SetMark(isPlayer, slot, slot == markedSlot);
}

} // namespace

void ActionSelect::ExecutePhase()
{
    if (!model.IsAlive(true, charaIndex))
        return Complete();
    const std::vector<int> enemies = model.AliveIndexes(false);
    SelectTarget(enemies.empty() ? noSlot : enemies.front());
    UI().SetControllable(true);
    UI().ShowCharaActionSelectUi(charaIndex, Bound(&ActionSelect::Choose), Bound(&ActionSelect::Respell));
    Director().StartSimpleCameraWork(SimpleCameraWorkType::PlayerActionSelect, charaIndex);
    Listen(Taps(false), [this](int slot) { SelectTarget(slot); }).AddTo(compositeDisposable);
}

void ActionSelect::SelectTarget(int index)
{
    selectingTargetIndex = index;
    MarkOnly(focusTrObjectGroup, false, index);
}

void ActionSelect::Choose(int skillId)
{
    // For party slot 1 with enemy 2 marked, an attack on one enemy stores {2} and a heal for one
    // ally stores {1}; a skill for all stores no target here.
    const SkillData& skill = *Masters().SkillMaster().GetSkillDataById(skillId);
    model.SetSelectedSkill(charaIndex, skill);
    // Only enemies can be picked here, so a heal or a buff for one goes to its caster.
    if (!skill.IsTargetAll())
        model.SetSelectedTarget(charaIndex, {skill.IsTargetToOpponent() ? selectingTargetIndex : charaIndex});
    MarkOnly(focusTrObjectGroup, false, noSlot);
    Complete();
}

void ActionSelect::Respell()
{
    // The tap listener has to end first, since ExecutePhase adds a new one. Calling ExecutePhase
    // and not Execute keeps the completion callback of the running phase.
    compositeDisposable.Clear();
    Listen(AfterFrames(1), [this] { ExecutePhase(); }).AddTo(compositeDisposable);
}

int TargetSelect::RestSelectCount() const
{
    return static_cast<int>(std::ranges::count(selectingTargetList, noSlot));
}

void TargetSelect::ExecutePhase()
{
    const SkillData* skill = model.GetSelectedSkill(charaIndex);
    if (!model.IsAlive(true, charaIndex) || !skill || skill->IsTargetAll())
        return Complete();
    currentIndex = 0;
    isSelectingEnemy = skill->IsTargetToOpponent();
    // No more targets are asked for than units are alive: a skill for 3 against 2 living enemies
    // waits for 2. Otherwise the list could never fill, as a second tap on a unit takes it back.
    maxSelectCount = std::min(skill->targetCount, isSelectingEnemy ? model.AliveEnemyCount() : model.AliveCharaCount());
    if (maxSelectCount <= 0)
        return Complete();
    selectingTargetList.assign(maxSelectCount, noSlot);
    UI().ShowSkillDetailUI({});
    ClearMarks();
    Listen(Taps(!isSelectingEnemy), [this](int slot) { Select(slot); }).AddTo(compositeDisposable);
}

void TargetSelect::Select(int index)
{
    // A second tap on a chosen unit frees its entry, and the next choice is written there.
    if (const auto chosen = std::ranges::find(selectingTargetList, index); chosen != selectingTargetList.end()) {
        *chosen = noSlot;
        currentIndex = static_cast<int>(chosen - selectingTargetList.begin());
        for (const bool isPlayer : {true, false})
            SetMark(isPlayer, index, false);
        return;
    }
    // With two targets to pick, taps on 3 and 1 turn {-1, -1} into {3, -1} and then {3, 1}, which
    // ends the phase.
    selectingTargetList[currentIndex] = index;
    currentIndex = std::min(currentIndex + 1, maxSelectCount - 1);
    MarkOnly(focusTrObjectGroup, !isSelectingEnemy, index);
    if (HasEmptySlot())
        return;
    model.SetSelectedTarget(charaIndex, selectingTargetList);
    UI().HideSkillDetailMenu();
    ClearMarks();
    Complete();
}

void TargetSelect::ClearMarks() const
{
    for (const bool isPlayer : {true, false})
        MarkOnly(focusTrObjectGroup, isPlayer, noSlot);
}

} // namespace BattleProto
