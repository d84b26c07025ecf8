/*
 * Puts the running game into a wanted state by calling its managers directly, so that a test need
 * not play its way there. The functions that take the driver change the scene or tap the screen,
 * then wait for the curtain or let the game settle. The others write to the one GameManager, which
 * has to exist by then. EnterHome and EnterBattle both begin with SkipPrologue, and what they set
 * up stays in the shared managers for the calls that follow.
 */
#include "driver/Shortcuts.h"

#include "battle/rules/BattleModel.h"
#include "battle/stage/camerawork/CameraFocusTrManager.h"
#include "content/master/MasterDataManager.h"
#include "content/records/ItemData.h"
#include "core/scenes/SequenceManager.h"
#include "core/scenes/TransitionManager.h"
#include "core/state/GameManager.h"
#include "platform/console/DebugConsole.h"
#include "platform/graphics/Camera.h"
#include "platform/system/Jobs.h"

namespace Harness::Shortcuts {
namespace {

using namespace Sorvanta;

void AwaitOpenCurtain(PlayDriver& game)
{
    game.WaitUntil([] { return !TransitionManager::IsOnTransition(); }, "the curtain to open");
}

} // namespace

void SkipPrologue(PlayDriver& game)
{
    game.Step(2);
    GameManager::Instance().PlayerInfo().ProceedTutorialProgress(TutorialProgress::PrologueRead);
    AwaitOpenCurtain(game);
}

void EnterHome(PlayDriver& game)
{
    SkipPrologue(game);
    SequenceManager::Instance().MoveToMainScene();
    game.Settle();
}

void Open(PlayDriver& game, SceneType screen)
{
    SequenceManager::Instance().ChangeScene(screen);
    game.Settle();
}

void EnterBattle(PlayDriver& game, int questId)
{
    SkipPrologue(game);
    GameManager& state = GameManager::Instance();
    // A quest without a story has a storyId of 0 or less, and an unknown quest gives null; neither
    // marks a story as read.
    if (const auto* quest = MasterDataManager::Instance().GetQuestById(questId); quest && quest->storyId > 0)
        state.AddScenarioReadData(quest->storyId);
    // The model gets its quest before the scene change, so that the battle scene finds it there.
    BattleModel::Instance().SetQuestInfo(questId, state.FindQuestProgress(questId));
    SequenceManager::Instance().MoveToBattleScene();
    AwaitOpenCurtain(game);
}

void TapEnemy(PlayDriver& game, int slot)
{
    const auto& points = CameraFocusTrManager::Instance()->FocusTrObjectGroup();
    // The slot is used as an index unchecked, so it must be one that EnemyTrs() holds.
    game.TapAt(Camera::Main()->WorldToScreenPoint(points.EnemyTrs()[slot]->Position() + worldUp));
}

void TapConsole(PlayDriver& game, std::string_view name)
{
    const auto tap = [&](std::string_view control) {
        // Looked up afresh for each try and again for the tap, as the control may appear only
        // after some frames.
        const auto locate = [control] { return DebugConsole::Locate(control); };
        game.WaitUntil([&] { return locate().has_value(); }, fmt::format("the console to show {}", control));
        game.TapAt(*locate());
        game.Settle();
    };
    if (!DebugConsole::IsOpen())
        tap(DebugConsole::cornerButton);
    tap(name);
}

void ClearQuestsUpTo(int questId)
{
    GameManager& state = GameManager::Instance();
    for (const auto& quest : MasterDataManager::Instance().QuestMaster()) {
        // Skips rather than stops, so the order of the master does not matter: up to 5, the ids 3,
        // 7, 5 clear 3 and 5.
        if (quest.id > questId)
            continue;
        state.AddQuestProgressData(quest.id, MasterDataManager::Instance().GetQuestAreaIdFromQuestId(quest.id), false,
                                   false);
        if (quest.storyId > 0)
            state.AddScenarioReadData(quest.storyId);
        // The ownership check keeps a repeated call from adding the same character twice.
        if (quest.storyId == Define::JOIN_BATTLECHARA1_STORYID &&
            !state.OwnsBattleChara(Define::JOIN_BATTLECHARA1_CHARAID))
            state.AddBattleChara(Define::JOIN_BATTLECHARA1_CHARAID, Define::JOIN_BATTLECHARA1_DECKNO);
    }
}

void Grant(ItemType type, int id, int quantity)
{
    GameManager::Instance().AddItem(ItemData(type, id), quantity);
}

void CollectCards(int ownedCount)
{
    GameManager& state = GameManager::Instance();
    for (const auto& item : MasterDataManager::Instance().ItemMaster()) {
        // The owned count is read again for each item, so cards held before count too: with 3
        // owned and 5 asked for, two are added. Too short a master leaves fewer.
        if (item.type == ItemType::Spellcard && std::ssize(state.OwnedSpellList()) < ownedCount &&
            !state.FindOwnedSpell(item.id))
            state.AddSpell(item.id, 0);
    }
}

void SetLevels(int level)
{
    GameManager& state = GameManager::Instance();
    for (const int charaId : state.OwnedBattleCharaIds()) {
        // Taken by reference, so that the level lands in the owned record before the passive data
        // is updated from it.
        OwnedBattleCharaData& chara = *state.FindOwnedBattleChara(charaId);
        chara.lv = level;
        state.UpdateOwnedBattleCharaPassiveData(chara);
    }
}

void Save()
{
    GameManager::Instance().SaveData();
    Jobs::Finish(Jobs::Lane::Files);
}

} // namespace Harness::Shortcuts
