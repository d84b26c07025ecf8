#include "bench/TimedPlay.h"

#include "bench/Figures.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/graphics/Renderer.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/system/Jobs.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Ui.h"
#include "platform/ui/drawing/Painter.h"

namespace Bench {
namespace {

using namespace Platform;

constexpr int finger = 0;
/// Enough that keeping the costs never takes memory while the frames are being counted.
constexpr size_t mostFrames = 100'000;
constexpr int dragFrames = 6;
constexpr int coastFrames = 4;
constexpr int mostDrags = 200;

void DrawAndFinish()
{
    Renderer::Instance().DrawFrame();
    Gpu::Finish();
}

} // namespace

TimedPlay::TimedPlay()
{
    costs.reserve(mostFrames);
    // The window draws from the first frame on, and pictures load differently once anything has been drawn.
    Frame();
    if (!Painter::IsInUse())
        throw Harness::PlayFailure("the first frame draws nothing");
    costs.clear();
}

FrameCost TimedPlay::Frame()
{
    // In the game, work on other threads goes on beside the frames; only a stepped clock waits for it inside one.
    Jobs::WaitUntilIdle();
    const double driverBefore = DriverSeconds();
    const double waitedBefore = Jobs::WaitedSeconds();
    const double stepped =
        Seconds([&] { game.Engine().engine.Step(Harness::SteppedEngine::frameSeconds, DrawAndFinish); });
    // The stepped clock also has the frame wait for the jobs that its own input started.
    const double whole = stepped - (Jobs::WaitedSeconds() - waitedBefore);
    const FrameCost cost{whole, whole - (DriverSeconds() - driverBefore), Renderer::Instance().DrawCalls()};
    if (costs.size() < mostFrames)
        costs.push_back(cost);
    return cost;
}

void TimedPlay::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame)
        Frame();
}

bool TimedPlay::WaitUntil(const std::function<bool()>& condition, int frameLimit)
{
    for (int frame = 0; frame < frameLimit && !condition(); ++frame)
        Frame();
    return condition();
}

void TimedPlay::WaitFor(std::string_view path)
{
    if (!WaitUntil([&] { return static_cast<bool>(game.Reach(path)); }))
        throw Harness::PlayFailure(fmt::format("{} never comes within reach", path));
}

// A widget that is still sliding in would move away between the finger's going down and its coming up.
void TimedPlay::Tap(std::string_view path)
{
    constexpr float stillness = 2;
    WaitFor(path);
    Vector2 point = *game.Reach(path);
    const auto isAtRest = [&] {
        const auto now = game.Reach(path);
        return now && glm::distance(std::exchange(point, *now), *now) < stillness;
    };
    Frame();
    if (!WaitUntil(isAtRest))
        throw Harness::PlayFailure(fmt::format("{} does not come to rest", path));
    Input::FeedTouch(finger, TouchPhase::Began, point);
    Frame();
    Input::FeedTouch(finger, TouchPhase::Ended, point);
    Frame();
}

void TimedPlay::Leave()
{
    if (game.Reach("Popups/Close"))
        Tap("Popups/Close");
    else
        Sorvanta::PopupManager::Instance().ClearAll();
    Frames(coastFrames);
}

void TimedPlay::ScrollToEnd(std::string_view path)
{
    WaitFor(path);
    const Ref<ScrollView> view = game.Find(path)->GetComponentInParent<ScrollView>();
    for (int drag = 0; drag < mostDrags && view && view->VerticalPosition() > 0; ++drag) {
        const Rect window = Ui::ScreenRect(view->Object());
        const Vector2 start(window.Center().x, Lerp(window.min.y, window.max.y, 0.1f));
        const Vector2 end(start.x, Lerp(window.min.y, window.max.y, 0.9f));
        Input::FeedTouch(finger, TouchPhase::Began, start);
        Frame();
        for (int frame = 1; frame <= dragFrames; ++frame) {
            Input::FeedTouch(finger, TouchPhase::Moved, Lerp(start, end, static_cast<float>(frame) / dragFrames));
            Frame();
        }
        Input::FeedTouch(finger, TouchPhase::Ended, end);
        Frames(coastFrames);
    }
    if (!view || view->VerticalPosition() > 0)
        throw Harness::PlayFailure(fmt::format("the list that holds {} does not scroll to its end", path));
}

} // namespace Bench
