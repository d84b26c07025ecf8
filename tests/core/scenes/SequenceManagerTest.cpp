#include "core/scenes/SequenceManager.h"

#include "core/scenes/AdditiveBGScene.h"
#include "core/scenes/MainModel.h"
#include "core/scenes/TransitionManager.h"
#include "core/state/GameManager.h"
#include "driver/PlayDriver.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using enum SceneType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Kept as a singleton and not in StubHome, because the home scene is unloaded during a battle
// while the test still holds its reference.
struct HomeState {
    bool isMenuShown = false;
    int foregroundCount = 0;
};

/// A screen that is named after its scene.
class StubScreen : public SceneBase {
public:
    // Climbs two levels above the object that holds the component, which matches the nesting that
    // WriteScene produces. One class can therefore stand in for every screen.
    std::string SceneName() const override { return Object().Parent()->Parent()->name; }
    // The background test expects this same id once Enhance is open.
    int AdditiveSceneCharaId() const override { return 3; }
    void ChangeData()
    {
        // Makes a change that can be found again after a restart, and raises the flag that goes
        // with it. LeavingAScreenSavesWhatItChanged looks for the same 7.
        GameManager::Instance().AddScenarioReadData(7);
        isDataChanged = true;
    }
};

class StubHome : public StubScreen, public HomeScreen {
    void OnCreate() override
    {
        // The buttons are found by name, "To" plus the scene's name, so Gacha needs an object
        // called ToGacha. The Home asset must contain one for each target, with a Button on it.
        for (const SceneType target : {Gacha, Exchange}) {
            Listen(Object().Find(fmt::format("To{}", NameOf(target)))->GetComponent<Button>()->OnClick(),
                   [target] { SequenceManager::Instance().ChangeScene(target); });
        }
    }
    void OnAnimationEnd() override { ShowUI(); }
    void ShowUI() override { Singleton<HomeState>().isMenuShown = true; }
    void HideUI() override { Singleton<HomeState>().isMenuShown = false; }
    void OnSetForeground() override
    {
        // Home may be told that it is in front only after the curtain has finished, so this check
        // runs on every such call in every test.
        EXPECT_FALSE(TransitionManager::IsOnTransition());
        ++Singleton<HomeState>().foregroundCount;
    }
};

/// The real sequencer, curtain and background, moving between stand-ins for the screens.
class SequenceManagerTest : public testing::Test {
protected:
    // The components are registered and the assets written before the first frames run, because
    // loading a scene needs both. The closing move brings Home up, which is why foregroundCount is
    // already 1 when a test begins.
    SequenceManagerTest()
    {
        ComponentRegistry::Add<StubScreen, StubHome>();
        WriteScene(Title, "");
        WriteScene(Main, "");
        // The two buttons lie 200 apart and are 100 high, so a tap meant for one cannot land on
        // the other.
        WriteScene(Home, R"(<StubHome/><Canvas/>
            <Object name="ToGacha" position="0 100" size="100 100"><GraphicCast/><Button/></Object>
            <Object name="ToExchange" position="0 -100" size="100 100"><GraphicCast/><Button/></Object>)");
        for (const SceneType screen : {QuestArea, Quest, Gacha, Exchange, Battle})
            WriteScene(screen, "<StubScreen/>");
        WriteScene(Enhance, R"(<StubScreen additiveSubType="Chara"/>)");
        game.Step(2);
        Move(&SequenceManager::MoveToMainScene);
    }

    void WriteScene(SceneType scene, std::string_view root)
    {
        game.Engine().WriteAsset(fmt::format("scenes/{}.xml", NameOf(scene)),
                                 fmt::format("<Scene><Object>{}</Object></Scene>", root));
        // Tests rewrite scenes in the middle of a run. Without this, the next load could be served
        // from the cache with the earlier text.
        AssetCache::DropUnused();
    }

    void AwaitCurtain()
    {
        game.WaitUntil([] { return !TransitionManager::IsOnTransition(); }, "the curtain");
    }

    void Move(void (SequenceManager::*move)())
    {
        (Sequencer().*move)();
        AwaitCurtain();
    }

    // Waits after each screen, because a change that is requested during a transition is ignored.
    // Opening two in a row without the wait would lose the second.
    void Open(std::initializer_list<SceneType> screens)
    {
        for (const SceneType screen : screens) {
            Sequencer().ChangeScene(screen);
            AwaitCurtain();
        }
    }

    static std::string LoadedScenes()
    {
        std::vector<std::string> names;
        // Leaves out the root's first child and joins the rest in their order, which gives for
        // example "Main Home AdditiveBG Quest". Two copies of one scene show up as the same name
        // twice.
        for (const GameObject& scene : Scenes::Root().Children() | std::views::drop(1))
            names.push_back(scene.name);
        return fmt::format("{}", fmt::join(names, " "));
    }

    static SequenceManager& Sequencer() { return SequenceManager::Instance(); }
    static const std::string& Header() { return MainModel::Instance().CurrentSceneName(); }
    // Call it only while the background scene is loaded, that is, with a screen open above Home.
    static AdditiveBGScene& Background() { return *Scenes::Root().GetComponentInChildren<AdditiveBGScene>(); }
    std::vector<std::string> TakeErrors() { return game.Engine().log.TakeErrors(); }

    // Must stay above the next member: members are initialized in order of declaration, so the
    // driver is running before the singleton is looked up.
    Harness::PlayDriver game{{.firstScene = "Loading"}};
    HomeState& home = Singleton<HomeState>();
};

TEST_F(SequenceManagerTest, BackWalksTheHistoryDownToHome)
{
    EXPECT_EQ(home.foregroundCount, 1);
    Open({QuestArea, Quest});
    EXPECT_THAT(Sequencer().SceneList(), ElementsAre(QuestArea, Quest));
    // Only the newest screen stays loaded. QuestArea is in the history but has no scene until Back
    // loads it again.
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG Quest");
    EXPECT_FALSE(home.isMenuShown);

    Move(&SequenceManager::Back);
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG QuestArea");
    EXPECT_EQ(Header(), "QuestArea");

    Move(&SequenceManager::Back);
    EXPECT_EQ(LoadedScenes(), "Main Home");
    EXPECT_EQ(Header(), "Home");
    EXPECT_TRUE(home.isMenuShown);
    EXPECT_EQ(home.foregroundCount, 2);

    // At home with an empty history both calls do nothing. Not even a curtain starts, so there is
    // nothing to wait for.
    Sequencer().Back();
    Sequencer().BackToHome();
    EXPECT_FALSE(TransitionManager::IsOnTransition());

    Open({QuestArea, Quest});
    Move(&SequenceManager::BackToHome);
    EXPECT_TRUE(Sequencer().IsInHomeScene());
    EXPECT_EQ(LoadedScenes(), "Main Home");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SequenceManagerTest, ABattleReturnsToTheScreenThatStartedIt)
{
    Open({QuestArea, Quest});
    Move(&SequenceManager::MoveToBattleScene);
    // The battle unloads Main and Home as well, so the way back has to be rebuilt from the history
    // alone.
    EXPECT_EQ(LoadedScenes(), "Battle");

    Move(&SequenceManager::MoveToMainScene);
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG Quest");
    EXPECT_EQ(Header(), "Quest");
    EXPECT_FALSE(home.isMenuShown);
    // Home is loaded again but lies under Quest, so it is not told that it came to the front and
    // its menu stays hidden.
    EXPECT_EQ(home.foregroundCount, 1);

    Move(&SequenceManager::Back);
    EXPECT_EQ(Header(), "QuestArea");
}

TEST_F(SequenceManagerTest, NothingElseHappensInAnyFrameOfAMove)
{
    // The position is taken before the move, since the button cannot be reached once the curtain
    // covers it. Tapping raw coordinates later still sends the input.
    const Vector2 toGacha = game.Reach("ToGacha").ValueOr({-1, -1});
    game.TapAt(toGacha);
    game.TapAt(toGacha);
    ASSERT_TRUE(TransitionManager::IsOnTransition());
    // Every frame of the move gets a tap and three direct requests. One accepted request would add
    // to the history or change the loaded scenes checked below.
    while (TransitionManager::IsOnTransition()) {
        game.TapAt(toGacha);
        ASSERT_FALSE(game.TryTap("ToExchange"));
        Sequencer().ChangeScene(Exchange);
        Sequencer().Back();
        Sequencer().MoveToBattleScene();
        game.Step();
    }
    EXPECT_THAT(Sequencer().SceneList(), ElementsAre(Gacha));
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG Gacha");
}

TEST_F(SequenceManagerTest, AnOldCopyThatIsSlowToEndDoesNotTakeTheNewOneWithIt)
{
    // Hiding takes two seconds here, so the old scene is still playing its animation when the
    // second copy opens.
    WriteScene(
        Gacha,
        R"(<StubScreen animator="."/><Animator><State name="Show"/><State name="Hide" duration="2"/></Animator>)");
    Open({Gacha});
    // Taken while the name is still unique. The handle follows this one scene, so it turns false
    // when the old copy is unloaded, even though another Gacha remains.
    const SceneHandle oldCopy = Scenes::Find("Gacha");
    Open({Gacha});
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG Gacha Gacha");
    game.StepSeconds(2);
    EXPECT_FALSE(oldCopy);
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG Gacha");
}

TEST_F(SequenceManagerTest, LeavingAScreenSavesWhatItChanged)
{
    Open({Gacha});
    Scenes::Find("Gacha")->GetComponentInChildren<StubScreen>()->ChangeData();
    Move(&SequenceManager::Back);
    // Restarting makes the check read what was stored, not what was still in memory.
    game.Restart();
    EXPECT_TRUE(GameManager::Instance().HasScenarioRead(7));
}

TEST_F(SequenceManagerTest, TheBackgroundShowsOnlyTheLatestCharacter)
{
    Open({Gacha, Enhance});
    EXPECT_EQ(Background().ShowingCharaId(), 3);

    // The second picture is already loaded, so it overtakes the first.
    Background().ShowChara(4);
    Background().ShowChara(3);
    game.Step(5);
    EXPECT_THAT(game.Find("AdditiveBG/Stand")->GetComponent<Image>()->sprite->Path(), HasSubstr("Neri"));

    Move(&SequenceManager::Back);
    // Gacha has no character background, so returning to it resets the id to 0.
    EXPECT_EQ(Background().ShowingCharaId(), 0);
}

TEST_F(SequenceManagerTest, AScreenThatCannotLoadLeavesThePlayerOnTheNearestThatCan)
{
    // An unknown component makes the scene fail to load, whereas the empty Exchange scene loads
    // but holds no screen. Both must end in the same way.
    WriteScene(Gacha, "<NoSuchComponent/>");
    WriteScene(Exchange, "");
    Open({Gacha});
    EXPECT_EQ(LoadedScenes(), "Main Home");
    EXPECT_TRUE(home.isMenuShown);

    Open({QuestArea, Exchange});
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG QuestArea");

    Open({Quest});
    // QuestArea breaks while it is only an entry in the history. Back from Quest then fails on it
    // and goes one step further, to Home.
    WriteScene(QuestArea, "<NoSuchComponent/>");
    Move(&SequenceManager::Back);
    EXPECT_TRUE(Sequencer().IsInHomeScene());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Gacha"), HasSubstr("Exchange"), HasSubstr("QuestArea")));
}

TEST_F(SequenceManagerTest, ABattleThatCannotLoadSaysSoAndReturns)
{
    WriteScene(Battle, "<NoSuchComponent/>");
    Open({Quest});
    Move(&SequenceManager::MoveToBattleScene);
    EXPECT_EQ(LoadedScenes(), "Main Home AdditiveBG Quest");
    EXPECT_THAT(game.TextOf("OkPopup"), HasSubstr("エラー"));
}

TEST_F(SequenceManagerTest, TheCurtainOpensWhateverElseIsMissing)
{
    // Each row names the scene to break and what must be loaded afterwards. Nothing is repaired
    // between rows, so the damage adds up: by the third, the background, Loading and Home are all
    // broken. When Title breaks last, it is already the loaded scene.
    const std::pair<SceneType, const char*> endings[] = {{AdditiveBG, "Main Home Quest"},
                                                         {Loading, "Main Home Quest"},
                                                         {Home, "Title"},
                                                         {Main, "Title"},
                                                         {Title, "Title"}};
    Open({Quest});
    for (const auto& [broken, ending] : endings) {
        WriteScene(broken, "<NoSuchComponent/>");
        Move(&SequenceManager::MoveToMainScene);
        EXPECT_EQ(LoadedScenes(), ending) << NameOf(broken);
    }

    // The scene does not exist, so the callback must never run, yet the curtain has to open again
    // by itself.
    TransitionManager::FadeOut("Nowhere", TransitionType::Black, [] { FAIL(); });
    AwaitCurtain();
}

TEST(TransitionManagerTest, ThePortraitIsASilhouetteUntilItsCharacterIsOwnedAndMayBeMissing)
{
    Harness::PlayDriver game({.firstScene = "Loading"});
    game.Engine().WriteAsset("pictures/menu/Neri.xml", "<Broken");
    std::set<std::string> seen;
    // The portrait can differ from one curtain to the next, so many rounds collect the possible
    // outcomes in a set. The broken picture written above provides the case without a portrait.
    for (int round = 0; round < 80; ++round) {
        bool isClosed = false;
        TransitionManager::FadeOut(TransitionType::Chara, [&] { isClosed = true; });
        game.WaitUntil([&] { return isClosed; }, "the curtain");
        const GameObject* portrait = game.Find("TransitionManager/Portrait");
        if (!portrait)
            seen.insert("none");
        else if (portrait->GetComponent<Image>()->color == Color::Black())
            seen.insert("black " + game.TextOf("CharaName"));
        else
            seen.insert("white " + game.TextOf("CharaName"));
        TransitionManager::FadeIn();
        game.WaitUntil([] { return !TransitionManager::IsOnTransition(); }, "the curtain");
    }
    EXPECT_THAT(seen, testing::IsSupersetOf({"none", "black ？？？"}));
    EXPECT_THAT(seen, testing::Contains(testing::AllOf(HasSubstr("white"), HasSubstr("ルカ"))));
    // A hidden name goes only with a silhouette; a portrait in full colour must show the real one.
    EXPECT_THAT(seen, testing::Not(testing::Contains("white ？？？")));
}

TEST(TransitionManagerTest, OnlyAClearCurtainShadesWhatItCoversUnderItsWaitingMark)
{
    Harness::PlayDriver game({.firstScene = "Loading"});
    // The flag tells whether the shade is expected. The waiting label must appear for all three
    // kinds.
    const std::pair<TransitionType, bool> kinds[] = {
        {TransitionType::Chara, false}, {TransitionType::Black, false}, {TransitionType::Loading, true}};
    for (const auto& [kind, isShaded] : kinds) {
        bool isClosed = false;
        TransitionManager::FadeOut(kind, [&] { isClosed = true; });
        game.WaitUntil([&] { return isClosed; }, "the curtain");
        // The label is checked only after the curtain has been closed for a second, not at the
        // moment it closes.
        game.StepSeconds(1);
        EXPECT_TRUE(game.IsShown("TransitionManager/WaitingLabel")) << NameOf(kind);
        EXPECT_EQ(game.IsShown("TransitionManager/WaitingShade"), isShaded) << NameOf(kind);
        TransitionManager::FadeIn();
        game.WaitUntil([] { return !TransitionManager::IsOnTransition(); }, "the curtain");
    }
}

} // namespace
} // namespace Sorvanta
