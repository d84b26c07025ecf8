/*
 * Walks through two battles and takes pictures on the way. The first is played by hand for one
 * turn, with the hands staged so that awakening, lack of MP and a support card all show, then by
 * the auto command to its win. The second is entered with a weak party, shows a set of pop-ups and
 * is left to be lost. The steps wait for named parts of the screen to appear, so their order must
 * follow the order in which the battle brings them.
 */
#include "playtest/tour/Tour.h"

#include "battle/rules/BattleMessages.h"
#include "battle/rules/BattleModel.h"
#include "battle/stage/flow/BattleUIScene.h"
#include "battle/stage/ui/BattleUIEffect.h"
#include "core/state/GameManager.h"
#include "platform/streams/MessageBroker.h"

namespace Playtest {

using namespace Sorvanta;
namespace Shortcuts = Harness::Shortcuts;

namespace {

constexpr int wonQuestId = 19;
constexpr int lostQuestId = 29;
constexpr int supportCardId = 5002;
constexpr int longBattleFrames = 60'000;

// A view and not a copy: what is written through it changes the battle itself.
std::span<BattleLogicCharaData> Party()
{
    return BattleModel::Instance().CharaDataList();
}

// The wait may take up to longBattleFrames, as whole turns can pass before the part appears. The
// frames after it let its opening play to the wanted moment.
void ShotAfter(Walk& walk, std::string_view path, int frames, std::string_view name)
{
    walk.game.WaitFor(path, longBattleFrames);
    walk.game.Step(frames);
    walk.Shot(name);
}

/// Awakens the second member, and leaves the third ailing, short of MP and holding the support card.
void StageTheHands()
{
    Party()[1].AddAwakingPoint(Define::AWAKING_MAX_POINT);
    Party()[1].DealSpellcard();

    BattleLogicCharaData& third = Party()[2];
    // Deals again until the support card lies first. This ends only if the card can be dealt at
    // all, which is why WalkBattle adds it before the battle is entered.
    while (third.DealedSpellCardList()[0].SpellCardId() != supportCardId) {
        third.Respell(true);
        third.DealSpellcard();
    }
    // Reads the cost of the card just dealt, so it must follow the loop. A cost of 20 leaves 21
    // MP: enough for this card, too little for one that costs 22.
    third.mp = third.DealedSpellCardList()[0].MpCost() + 1;
    third.hp /= 3;
    third.AddAwakingPoint(Define::AWAKING_MAX_POINT / 2);
    third.AddSick({.effectType = BattleEffectType::Poison, .effectTurn = 3});
    // The fields were written straight into the battle, so the screen has to be told. It comes
    // last, to show all the changes at once.
    MessageBroker::Publish(BattleUIUpdateMessage());
}

/// Shows side by side the pop-ups that a battle would only bring by chance.
void ShowEveryPopUp()
{
    using enum BattleReceiverEffectType;
    BattleUIEffect& effects = BattleUIScene::Instance()->EffectGroup();
    const auto& points = CameraFocusTrManager::Instance()->FocusTrObjectGroup();
    // Places up to index 2 are used on both sides, so the quest must open with at least three
    // enemies and the party must have three heroes.
    const auto enemies = points.EnemyTrs();
    const auto party = points.PlayerTrs();
    effects.ShowDamage({.isCritical = true, .number = 1284, .damageElementType = BattleDamageElementType::Advantage},
                       enemies[0], 1);
    effects.ShowDamage({.number = 96, .damageElementType = BattleDamageElementType::Disadvantage}, enemies[2], 1);
    effects.ShowSickUI({.receiverEffectType = Sick, .effectType = BattleEffectType::Poison}, enemies[1], 0);
    effects.ShowBuffDebuffUI({.receiverEffectType = Debuff, .effectType = BattleEffectType::Speed}, enemies[1], 3);
    effects.ShowBuffDebuffUI({.receiverEffectType = Buff, .effectType = BattleEffectType::Power}, party[0], 0);
    effects.ShowDamage({.number = 350, .receiverEffectType = HpHeal}, party[1], 0);
    effects.ShowSpellFailedUI(party[2]);
}

void WalkFirstTurn(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    ShotAfter(walk, "BattleStart", 30, "start");
    ShotAfter(walk, "TurnStart", 30, "wave");
    ShotAfter(walk, "HelpPopup", 30, "help");
    game.Tap("HelpPopup/Close");
    walk.Shot("ring");
    Shortcuts::TapEnemy(game, 2);
    game.Step(10);
    walk.Shot("target");
    // Holding opens the card's details, where a tap would choose the card and move on to the next
    // hero.
    game.Hold("CommandItem[0]");
    ShotAfter(walk, "SkillDetail", 20, "spell-detail");
    game.Tap("SkillDetail/Close");
    // The retreat is only asked for and then declined, so the battle goes on.
    game.Tap("Retreat");
    walk.Shot("retreat");
    game.Tap("OkCancelPopup/Close");

    // Staged after the pictures of the plain ring, which show an ordinary hand.
    StageTheHands();
    game.Tap("CommandItem[0]");
    game.Settle();
    walk.Shot("ring-awakened");
    game.Tap("CommandItem[3]");
    game.Settle();
    walk.Shot("ring-short-of-mp");
    // The third choice completes the turn's commands and starts the playback that WalkPlayback
    // waits for. It is the support card, which the staged MP just covers.
    game.Tap("CommandItem[0]");
}

/// Takes each moment of the turn's playback when it first comes, since their order goes by speed. These pictures are
/// of motion on purpose: the cut-ins sweep across and the hit's numbers rise while they show.
void WalkPlayback(Walk& walk)
{
    struct Moment {
        std::string_view path;
        int frames;
        std::string_view name;
    };
    std::vector<Moment> moments{{"CharaCutIn", 30, "cut-in"},
                                {"SupportCutIn", 30, "support-cut-in"},
                                {"Damage", 18, "hit"},
                                {"SpellName", 20, "spell-name"}};
    const auto isShown = [&](const Moment& moment) { return walk.game.IsShown(moment.path); };
    while (!moments.empty()) {
        walk.game.WaitUntil([&] { return std::ranges::any_of(moments, isShown); }, moments.front().path);
        // If several are shown at once, the one listed first is taken. Its part is already on
        // screen, so ShotAfter only lets its frames pass.
        const auto moment = std::ranges::find_if(moments, isShown);
        ShotAfter(walk, moment->path, moment->frames, moment->name);
        // Erased last, because `moment` points into the list and is no longer valid afterwards.
        moments.erase(moment);
    }
}

void WalkWin(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    game.Tap("Auto");
    // The auto ring's hand at rest: its opening takes 18 frames, and then the chosen card lights up as the rest fade.
    ShotAfter(walk, "CommandRing", 16, "auto");
    ShotAfter(walk, "BossAppears", 45, "boss");
    ShotAfter(walk, "ResultWin", 100, "win");
    // The first tap leads on to the rewards, the second leaves the result.
    game.Tap("ResultWin/Next");
    game.Settle();
    walk.Shot("win-rewards");
    game.Tap("ResultWin/Next");
}

} // namespace

void WalkBattle(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::SkipPrologue(game);
    // Clears everything before the quest to be won: 19 - 1 = 18.
    Shortcuts::ClearQuestsUpTo(wonQuestId - 1);
    Shortcuts::SetLevels(24);
    GameManager::Instance().AddSpell(supportCardId, Define::JOIN_BATTLECHARA1_CHARAID);
    Shortcuts::EnterBattle(game, wonQuestId);
    WalkFirstTurn(walk);
    WalkPlayback(walk);
    WalkWin(walk);

    // Back to level 1 for a later quest, so that the party loses. Nothing is tapped from here on;
    // the walk just waits for the defeat.
    Shortcuts::SetLevels(1);
    Shortcuts::EnterBattle(game, lostQuestId);
    game.WaitFor("TurnStart");
    game.StepSeconds(0.4f);
    ShowEveryPopUp();
    ShotAfter(walk, "Damage", 20, "pop-ups");
    ShotAfter(walk, "ResultLose", 100, "lose");
}

} // namespace Playtest
