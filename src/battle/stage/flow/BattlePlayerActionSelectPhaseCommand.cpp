/*
 * Lets one party member pick a card and a target, then records both in the model and completes.
 * ExecutePhase preselects a target and branches to auto or manual choice; a respell runs it again
 * with the new hand. The command stays in the queue after a step back, so callbacks from the
 * interface pass through WhileCurrent, which drops them unless this command is the current one.
 */
#include "battle/stage/flow/BattlePlayerActionSelectPhaseCommand.h"

#include "battle/stage/ui/BattleUIChara.h"
#include "battle/stage/ui/BattleUIEnemy.h"

namespace Sorvanta {

template <class Callback>
auto BattlePlayerActionSelectPhaseCommand::WhileCurrent(Callback callback)
{
    // Bound covers a command that is gone; the test inside covers one that still exists but is no
    // longer current.
    return Bound([this, callback](auto... arguments) {
        const BattleModelPhaseInfo& phases = model.PhaseInfo();
        if (phases.HasCurrent() && phases.CurrentCommand().get() == this)
            callback(arguments...);
    });
}

bool BattlePlayerActionSelectPhaseCommand::CanChoose() const
{
    // The index is checked first because Chara() indexes the party list unchecked, and a party may
    // be smaller than the number of slots.
    return charaIndex < std::ssize(model.CharaDataList()) && Chara().IsAlive() &&
           !Chara().DealedSpellCardList().empty();
}

void BattlePlayerActionSelectPhaseCommand::ExecutePhase()
{
    // A respell enters here without going through Execute, so the set has to be cleared here as
    // well.
    compositeDisposable.Clear();
    if (!CanChoose())
        return Complete();
    // This also returns the target to the first living enemy after a respell. If none is alive,
    // the former index stays.
    if (const int first = model.AliveFirstEnemyIndex(); first >= 0)
        SelectTarget(first);
    if (model.IsAutoBattleMode())
        ChooseAutomatically();
    else
        ChooseByHand();
}

void BattlePlayerActionSelectPhaseCommand::ChooseAutomatically()
{
    const int spellId = Chara().AutoModeSpellId();
    // The choice is stored before the display starts; its end only completes the phase.
    RecordChoice(spellId);
    Director().StartSimpleCameraWork(SimpleCameraWorkType::PlayerActionSelect, charaIndex);
    UI().CharaGroup().ShowCharaActionUiAsAutoMode(Chara(), spellId, WhileCurrent([this] { Complete(); }));
}

void BattlePlayerActionSelectPhaseCommand::ChooseByHand()
{
    const auto cast = [this](int spellId) {
        RecordChoice(spellId);
        Finish();
    };
    // The first living member has nobody to go back to. If member 0 is down, member 1 cannot go
    // back but member 2 can.
    const bool isAbleToBack = charaIndex > model.AliveFirstCharaIndex();
    UI().SetMenuButtonActive(true);
    UI().CharaGroup().ShowCharaActionSelectUi(Chara(), isAbleToBack, WhileCurrent(cast),
                                              WhileCurrent([this] { Respell(); }),
                                              WhileCurrent([this](int index) { SelectTarget(index); }));
    Director().StartSimpleCameraWork(SimpleCameraWorkType::PlayerActionSelect, charaIndex);
}

void BattlePlayerActionSelectPhaseCommand::RecordChoice(int spellId)
{
    model.SetCharaSelectedSpell(Chara().id, spellId);
    model.SetCharaSelectedTarget(Chara().id, selectingTargetIndex);
    UI().SetMenuButtonActive(false);
    ClearAllTargetMark();
}

void BattlePlayerActionSelectPhaseCommand::Respell()
{
    model.DoCharaRespell(charaIndex);
    // The ring is rebuilt one frame later, outside its own callback, and not at all if the player
    // has stepped back meanwhile.
    Listen(AfterFrames(1), Action(WhileCurrent([this] { ExecutePhase(); }))).AddTo(compositeDisposable);
}

void BattlePlayerActionSelectPhaseCommand::SelectTarget(int index)
{
    selectingTargetIndex = index;
    for (int slot = 0; slot < battleSlotCount; ++slot)
        UI().EnemyGroup().SetEnemyTargetActive(slot, slot == index);
}

void BattlePlayerActionSelectPhaseCommand::ClearAllTargetMark()
{
    for (int slot = 0; slot < battleSlotCount; ++slot)
        UI().EnemyGroup().SetEnemyTargetActive(slot, false);
}

} // namespace Sorvanta
