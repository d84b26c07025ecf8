/*
 * Plays the menu and the popups behind its buttons, checking that settings act on the running game
 * and outlast a restart. The tests start with the menu open, change something through a popup, and
 * read the effect from the engine's own objects: the music source, the screen, the camera and the
 * particles. RestartToMenu then brings the game back to the same place for a second look. The save
 * toast tells whether closing a popup stored anything.
 */
#include "play/PlayFixture.h"

#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/environment/PostProcessPencil.h"
#include "core/audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/particles/ParticleSystem.h"
#include "platform/system/Deployment.h"
#include "platform/system/Device.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Sorvanta {
namespace {

class MenuPlayTest : public PlayFixture {
protected:
    // The screen is wider than both resolutions.
    MenuPlayTest() : PlayFixture({.screen = Screen::referenceSize * 2})
    {
        Shortcuts::EnterHome(game);
        game.Tap("Menu");
    }

    void RestartToMenu()
    {
        RestartToHome();
        game.Tap("Menu");
    }

    bool IsSaveToastShown() const
    {
        const GameObject* toast = game.Find("SaveToast");
        // The toast object can exist while it is invisible, so its opacity is checked as well.
        return toast && toast->GetComponent<CanvasGroup>()->alpha > 0;
    }

    bool IsOn(std::string_view path) const { return game.Find(path)->GetComponent<Toggle>()->IsOn(); }
    // Asks for the current source on each call, because another track may be playing from another
    // one.
    static AudioSource& Music() { return SoundManager::Instance().CurrentBgmSrc(); }
    static bool IsPencilOn() { return Camera::Main()->GetComponent<Sample::PostProcessPencil>()->IsEnabled(); }
    static size_t Fireflies()
    {
        // Takes the first particle system found under the environment, so the environment must
        // have one.
        return EnvironmentManager::Instance()->Object().GetComponentsInChildren<ParticleSystem>()[0]->ParticleCount();
    }
};

TEST_F(MenuPlayTest, EachButtonOpensItsPopupAndLookingSavesNothing)
{
    const std::pair<std::string, std::string> popups[]{
        {"Sound", "SoundSettingsPopup"},
        {"Graphics", "GraphicSettingsPopup"},
        {"Quests", "QuestSettingsPopup"},
        {"Spells", "SpellSettingsPopup"},
        {"Music", "BgmPopup"},
        {"Help", "HelpPopup"},
        {"Backup", "BackupPopup"},
        {"Review", "OkCancelPopup"},
    };
    // No notch of the slider is at this volume.
    State().SettingInfo().seVolume = 0.33f;
    // Opening the sound popup and writing the slider's position back would move 0.33 to a notch,
    // and the comparison below would catch it.
    const SettingInfo before = State().SettingInfo();
    for (const auto& [button, popup] : popups) {
        game.Tap("MenuPopup/" + button);
        game.Tap(popup + "/Close");
        EXPECT_FALSE(IsSaveToastShown()) << popup;
    }
    EXPECT_EQ(State().SettingInfo(), before);

    std::string opened;
    Deployment::Current().webPageUrl = "https://example.org/game";
    // Stands in for the real browser and only records the address it is given.
    Device::Current().launchBrowser = [&](const std::string& url) {
        opened = url;
        return Status();
    };
    game.Tap("MenuPopup/Website");
    EXPECT_EQ(opened, "https://example.org/game");
}

TEST_F(MenuPlayTest, VolumesAreHeardAtOnceAndAfterARestart)
{
    const float halfVolume = Music().volume;
    ASSERT_GT(halfVolume, 0);
    // Used before and after the restart, so both looks demand the same values. The music began at
    // half, which makes full volume twice the first reading.
    const auto expectVolumes = [&] {
        EXPECT_FLOAT_EQ(Music().volume, 2 * halfVolume);
        EXPECT_EQ(SoundManager::Instance().PlaySe({}).volume, 0);
        EXPECT_FLOAT_EQ(SoundManager::Instance().PlayVoice({}).volume, 0.75f);
    };

    game.Tap("MenuPopup/Sound");
    // Drags of 500 pixels run past the ends of the sliders and stop at full and at zero, while 90
    // pixels leave the voices at three quarters.
    game.Drag("Music/Slider", {500, 0});
    game.Drag("Effects/Slider", {-500, 0});
    game.Drag("Voices/Slider", {90, 0});
    game.Settle();
    expectVolumes();
    game.Tap("SoundSettingsPopup/Close");
    EXPECT_TRUE(IsSaveToastShown());

    RestartToMenu();
    game.Tap("MenuPopup/Sound");
    expectVolumes();
    const Slider& slider = *game.Find("Voices/Slider")->GetComponent<Slider>();
    // The slider has a scale of its own, so its value is divided by the maximum before it is
    // compared with a volume.
    EXPECT_FLOAT_EQ(slider.Value() / slider.MaxValue(), 0.75f);
}

TEST_F(MenuPlayTest, GraphicsChoicesTakeEffectAndSurviveARestart)
{
    // Leaves the popup open, so the caller can read the immediate effect before closing it and
    // restarting.
    const auto choose = [this](const char* side) {
        game.Tap("MenuPopup/Graphics");
        for (const char* setting : {"Resolution", "Quality", "FrameRate"})
            game.Tap(fmt::format("{}/{}", setting, side));
    };
    const auto inEffect = [] {
        return std::tuple(Screen::Current().size.x, Screen::Current().targetFrameRate, IsPencilOn());
    };
    const size_t fewFireflies = Fireflies();

    choose("Higher");
    // Asks for more than half as many again, so that a small change in the number of particles
    // does not pass for higher quality.
    EXPECT_GT(Fireflies(), fewFireflies * 3 / 2);
    EXPECT_EQ(inEffect(), std::tuple(750, 60, true)) << "a higher resolution waits for the next start";
    game.Tap("GraphicSettingsPopup/Close");
    RestartToMenu();
    EXPECT_EQ(inEffect(), std::tuple(1125, 60, true));
    EXPECT_GT(Fireflies(), fewFireflies * 3 / 2);

    choose("Lower");
    // Going down needs no restart: the width drops from 1125 to 750 at once, whereas going up had
    // to wait.
    EXPECT_EQ(inEffect(), std::tuple(750, 30, false));
    game.Tap("GraphicSettingsPopup/Close");
    RestartToMenu();
    EXPECT_EQ(inEffect(), std::tuple(750, 30, false));
}

TEST_F(MenuPlayTest, AStoryThatWasReadIsToldAgainOnceTheSettingIsOn)
{
    game.Tap("MenuPopup/Quests");
    game.Tap("AlwaysRead");
    // A tap at the edge of the screen, beside the popup, closes it. The setting must be stored on
    // this way out too, not only through the Close button.
    game.TapAt({8, 1200});
    game.WaitUntilGone("QuestSettingsPopup");
    game.Settle();

    RestartToMenu();
    game.Tap("MenuPopup/Quests");
    EXPECT_TRUE(IsOn("AlwaysRead"));
    game.Tap("QuestSettingsPopup/Close");
    game.Tap("MenuPopup/Close");
    Shortcuts::EnterBattle(game, 1);
    game.WaitFor("StorySkip");
}

TEST_F(MenuPlayTest, ALockedTrackPlaysOnceItsItemHasBeenGranted)
{
    constexpr int lullabyId = 4001;
    const std::string lullaby = "BgmPopup/'おひさまの子守歌'";
    // Kept so that the end of the test can tell the chosen track from the one home plays by
    // itself.
    const auto homeMusic = Music().Clip();
    game.Tap("MenuPopup/Music");
    game.Drag("BgmPopup/List", {0, 600});
    game.StepSeconds(1);
    EXPECT_EQ(game.FindAll("Track/Locked").size(), 1);
    // TryTap returns false for a track that cannot be tapped, which is the expected answer while
    // it is locked.
    EXPECT_FALSE(game.TryTap(lullaby));
    game.Tap("BgmPopup/Close");

    Shortcuts::Grant(ItemType::BGM, lullabyId, 1);
    game.Tap("MenuPopup/Music");
    EXPECT_FALSE(game.IsShown("Track/Locked"));
    game.ScrollTo(lullaby);
    game.Tap(lullaby);
    game.Tap("BgmPopup/Close");
    // Checked after the popup has closed, so the choice has to last beyond the list it was made
    // in.
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_NE(Music().Clip(), homeMusic);
}

} // namespace
} // namespace Sorvanta
