/*
 * Plays the game by advancing a stepped engine and feeding it made-up touch, pointer, wheel and
 * text input. `Launch` builds the engine and sets up the clock, device and screen before the game
 * starts, both on construction and on `Restart`. Touch gestures all end in `DragFrom`, while the
 * waiting methods step frames until a condition holds and throw `PlayFailure` when the frame limit
 * runs out. Failure texts list what can be tapped at that moment.
 */
#include "driver/PlayDriver.h"

#include "app/Game.h"
#include "app/dev/DevelopmentTools.h"
#include "core/scenes/TransitionManager.h"
#include "driver/Widgets.h"
#include "platform/flavour/Flavour.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/Input.h"
#include "platform/system/Device.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"
#include "platform/ui/text/GlyphCache.h"

namespace Harness {
namespace {

using namespace Platform;
using CommonLibrary::TransitionManager;

// Every touch uses this one id, so a gesture must end before the next begins.
constexpr int finger = 0;
/// A little longer than the buttons' guard against double taps.
constexpr int settleFrames = 35;

} // namespace

PlayDriver::PlayDriver(PlayOptions options) : options(std::move(options))
{
    // In this body `options` is the parameter, already moved from; `Launch` reads the field.
    Launch(SteppedEngine::startTime.ToTicks());
}

void PlayDriver::Restart()
{
    // The clock is read before `Launch` replaces the engine, so the new run carries on from the
    // same time.
    Launch(Clock::Now());
}

void PlayDriver::Step(int frames)
{
    engine->Step(frames);
}

void PlayDriver::StepSeconds(float seconds)
{
    engine->StepSeconds(seconds);
}

void PlayDriver::WaitUntil(const std::function<bool()>& condition, std::string_view what, int frameLimit)
{
    if (!engine->StepUntil(condition, frameLimit))
        throw PlayFailure(
            fmt::format("waited {} frames for {}; in reach: {}", frameLimit, what, fmt::join(Tappables(), "; ")));
}

GameObject& PlayDriver::WaitFor(std::string_view path, int frameLimit)
{
    WaitUntil([&] { return !TransitionManager::IsOnTransition() && IsShown(path); }, path, frameLimit);
    return *Find(path);
}

// Unlike `WaitFor`, this pays no heed to the curtain, and a path that matches nothing from the
// start counts as gone.
void PlayDriver::WaitUntilGone(std::string_view path, int frameLimit)
{
    WaitUntil([&] { return !IsShown(path); }, fmt::format("{} to go", path), frameLimit);
}

void PlayDriver::Settle()
{
    int calmFrames = 0;
    // A transition sets the count back to 0, so it takes 36 calm checks in a row: one at the 30th
    // starts the count afresh.
    WaitUntil([&] { return (calmFrames = TransitionManager::IsOnTransition() ? 0 : calmFrames + 1) > settleFrames; },
              "the curtain to open");
}

void PlayDriver::Tap(std::string_view path, int frameLimit)
{
    TapAt(AwaitReach(path, frameLimit));
    Settle();
}

Status PlayDriver::TryTap(std::string_view path)
{
    // An unreachable widget returns its reason before any input is fed or any frame is stepped.
    const auto point = Reach(path);
    if (!point)
        return point.Error();
    TapAt(*point);
    return {};
}

void PlayDriver::TapAt(Vector2 screenPoint)
{
    // With 0 frames the loop in `DragFrom` is skipped: the finger goes down, one frame passes, it
    // comes up, and another passes.
    DragFrom(screenPoint, Vector2(0), 0);
}

void PlayDriver::Hold(std::string_view path, int frames)
{
    // A zero offset keeps the finger in place. With 30 frames it stays down for 31 steps, counting
    // the one after the touch begins.
    DragFrom(AwaitReach(path, usualFrameLimit), Vector2(0), frames);
    Settle();
}

void PlayDriver::Drag(std::string_view path, Vector2 by, int frames)
{
    // This takes the middle of the rectangle without asking `Reach`, so a covered or still moving
    // widget is dragged from all the same.
    DragFrom(Ui::ScreenRect(WaitFor(path)).Center(), by, frames);
}

void PlayDriver::DragFrom(Vector2 screenPoint, Vector2 by, int frames)
{
    Input::FeedTouch(finger, TouchPhase::Began, screenPoint);
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        // Each point is worked out from the start, not from the last one: for a drag of 100 over
        // 10 frames, frame 3 lies at 30. The last move arrives where the touch then ends.
        Input::FeedTouch(finger, TouchPhase::Moved,
                         Lerp(screenPoint, screenPoint + by, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
    Input::FeedTouch(finger, TouchPhase::Ended, screenPoint + by);
    Step();
}

void PlayDriver::ScrollTo(std::string_view path)
{
    constexpr int framesPerNotch = 15;
    constexpr int mostNotches = 200;
    const Ref<GameObject> widget = WaitFor(path);
    const Ref<ScrollView> view = widget->GetComponentInParent<ScrollView>();
    // A widget outside any scroll view skips the loop and fails at once. Otherwise up to 3000
    // frames may pass.
    for (int notch = 0; notch < mostNotches && widget && view; ++notch) {
        const Rect window = Ui::ScreenRect(view->Object());
        const Vector2 middle = Ui::ScreenRect(*widget).Center();
        if (window.Contains(middle))
            return;
        Input::FeedPointer(window.Center());
        // One sign serves both axes: with a window from 200 to 800 in y, a middle at 900 gives 1
        // and one at 100 gives -1, unless it also lies left of the window.
        Input::FeedWheel(middle.y >= window.max.y || middle.x < window.min.x ? 1 : -1);
        Step(framesPerNotch);
    }
    throw PlayFailure(fmt::format("{} cannot be scrolled into view", path));
}

void PlayDriver::Type(std::string_view path, std::string_view text)
{
    // The text is fed without naming a target, so the field has to be tapped first.
    Tap(path);
    Input::FeedText(text);
    Step(2);
}

std::vector<GameObject*> PlayDriver::FindAll(std::string_view path) const
{
    return Widgets::Match(path);
}

GameObject* PlayDriver::Find(std::string_view path) const
{
    const auto matches = FindAll(path);
    return matches.empty() ? nullptr : matches.back();
}

Result<Vector2> PlayDriver::Reach(std::string_view path) const
{
    // This reason stands only if nothing matches. Otherwise the first match that can be touched
    // wins, which need not be the one `Find` returns, and if none can, the last match's reason is
    // kept.
    Result<Vector2> point = Fail("{} is not there", path);
    for (const GameObject* match : FindAll(path)) {
        if ((point = Widgets::Reach(*match)))
            break;
    }
    return point;
}

std::string PlayDriver::TextOf(std::string_view path) const
{
    const GameObject* widget = Find(path);
    if (!widget)
        throw PlayFailure(fmt::format("{} is not there", path));
    return Widgets::TextOf(*widget);
}

std::vector<std::string> PlayDriver::Tappables() const
{
    std::vector<std::string> lines;
    for (const GameObject* widget : Widgets::InReach())
        lines.push_back(fmt::format("{} ({})", widget->Path(), Widgets::TextOf(*widget)));
    return lines;
}

void PlayDriver::PassTime(Ticks ticks)
{
    Clock::Set(Clock::Now() + ticks);
    Step();
}

void PlayDriver::Screenshot(const std::filesystem::path& file)
{
    bool isSaved = false;
    engine->engine.Step(SteppedEngine::frameSeconds, [&] {
        // On the screen, a text that rests at a scale of its own turns sharp a frame or two later, once the glyph
        // thread has rendered it at that scale. Drawing again, without moving time on, shows it as it then looks.
        for (int draw = 0; draw < 2; ++draw) {
            Renderer::Instance().DrawFrame();
            Singleton<GlyphCache>().AwaitOrders();
        }
        isSaved = Renderer::Instance().Capture().SavePng(file);
    });
    if (!isSaved)
        throw PlayFailure(fmt::format("{} cannot be written", file.string()));
}

void PlayDriver::Launch(Ticks now)
{
    // The old engine is destroyed before the new one is built, so objects found earlier must not
    // be used after a `Restart`.
    engine.emplace();
    Clock::Set(now);
    PretendDevelopmentBuild(options.isDevelopment);
    Device::Current().language = options.language;
    Device::Current().dataFolder = SaveFolder();
    Screen::Current().size = Screen::Current().nativeSize = options.screen;

    Sorvanta::InstallGame();
    if (options.isDevelopment)
        Sorvanta::InstallDevelopmentTools();
    Call(options.prepare);
    if (options.isDevelopment)
        Sorvanta::PrepareFirstScene(options.firstScene);
    Sorvanta::StartGame(options.firstScene);
}

// A widget that is still sliding in would move away between the finger's going down and its coming up.
Vector2 PlayDriver::AwaitReach(std::string_view path, int frameLimit)
{
    constexpr float stillness = 2;
    Result<Vector2> point = Reach(path);
    const auto isAtRest = [&] {
        // `Reach` runs first, then its result replaces `point` and the older one comes back as
        // `before`. Moving from 100 to 101 counts as rest, from 100 to 103 does not.
        const Result<Vector2> before = std::exchange(point, Reach(path));
        return before && point && glm::distance(*before, *point) < stillness;
    };
    // Puts a frame between the first two samples; taken in the same frame, they would agree even
    // for a sliding widget.
    Step();
    if (!engine->StepUntil(isAtRest, frameLimit))
        throw PlayFailure(
            fmt::format("cannot touch {}: {}; in reach: {}", path, point.Reason(), fmt::join(Tappables(), "; ")));
    return *point;
}

} // namespace Harness
