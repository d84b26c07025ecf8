#include "playtest/tour/Tour.h"

#include "content/master/MasterDataManager.h"
#include "core/state/GameManager.h"

namespace Playtest {
namespace {

using namespace Sorvanta;
namespace Shortcuts = Harness::Shortcuts;

constexpr int lastQuestId = 42;

void GrantGrowthItems(int quantity)
{
    for (const auto& item : MasterDataManager::Instance().ItemMaster()) {
        if (item.type == ItemType::Lvup || item.type == ItemType::Revive || item.type == ItemType::Sorcery)
            Shortcuts::Grant(item.type, item.id, quantity);
    }
}

OwnedBattleCharaData& LongestFiguresChara()
{
    return *GameManager::Instance().FindOwnedBattleChara(1);
}

/// Stocks at their cap, and the dearest level-up and sorcery step there are: the last level after the last revival,
/// and the last bonus point.
void GrowToTheLongestFigures()
{
    GrantGrowthItems(Define::MAX_ITEM_QUANTITY);
    OwnedBattleCharaData& chara = LongestFiguresChara();
    chara.lv = Define::MAX_LV - 1;
    chara.reviveCount = Define::MAX_REVIVE_COUNT;
    for (CharaStat stat : charaStats)
        chara.SetPlus(stat, Define::MAX_SORCERY - 1);
}

/// Presses the button and pictures its effect at each of those seconds.
void ShootEffect(Walk& walk, std::string_view button, std::string_view name, std::initializer_list<float> moments)
{
    walk.game.TapAt(*walk.game.Reach(button));
    float now = 0;
    for (int count = 1; float moment : moments) {
        walk.game.StepSeconds(moment - std::exchange(now, moment));
        walk.Shot(fmt::format("{}-{}", name, count++));
    }
}

} // namespace

void WalkGrowth(Walk& walk)
{
    Harness::PlayDriver& game = walk.game;
    Shortcuts::EnterHome(game);
    Shortcuts::ClearQuestsUpTo(lastQuestId);
    game.Tap("ToEnhance");
    walk.Shot("list");
    game.Tap("EnhanceListElement[1]");
    walk.Shot("level-without-items");
    game.Tap("ToRevive");
    walk.Shot("revival-too-early");

    GrantGrowthItems(800);
    game.Tap("Footer/Back");
    ShootEffect(walk, "LevelUp", "level-up", {0.25f});

    game.Tap("ToSorcery");
    for (const char* stat : {"Hp", "Hp", "Power"})
        game.Tap(fmt::format("SorceryUp/{}/Plus", stat));
    walk.Shot("sorcery");
    ShootEffect(walk, "Fix", "sorcery-effect", {0.4f, 1.1f});

    Shortcuts::SetLevels(Define::MAX_LV);
    game.Tap("Footer/Back");
    walk.Shot("list-at-the-top");
    game.Tap("EnhanceListElement[0]");
    walk.Shot("highest-level");
    game.Tap("ToRevive");
    walk.Shot("revival");
    ShootEffect(walk, "Rebirth", "revival-effect", {0.9f, 1.9f});

    game.WaitFor("LevelUp");
    GrowToTheLongestFigures();
    game.Tap("ToSorcery");
    walk.Shot("sorcery-with-long-figures");
    game.Tap("Footer/Back");
    walk.Shot("level-with-long-figures");

    // The dearest revival is the last one; the screens are built anew on the way back to it.
    LongestFiguresChara().lv = Define::MAX_LV;
    LongestFiguresChara().reviveCount = Define::MAX_REVIVE_COUNT - 1;
    game.Tap("ToSorcery");
    game.Tap("Footer/Back");
    game.Tap("ToRevive");
    walk.Shot("revival-with-long-figures");
}

} // namespace Playtest
