#pragma once

#include "harness/SteppedEngine.h"
#include "platform/input/Input.h"
#include "platform/ui/Ui.h"

#include <gtest/gtest.h>

namespace Platform {

/// A stepped engine with one finger. Nothing may be logged as an error.
class UiFixture : public testing::Test, protected Harness::SteppedEngine {
protected:
    void TearDown() override { EXPECT_EQ(log.Errors(), std::vector<std::string>{}); }

    /// Makes a canvas that holds the objects of `xml`, and lays it out.
    GameObject& Show(std::string_view xml, int order = 0)
    {
        GameObject& canvas = Instantiate(fmt::format(R"(<Object><Canvas order="{}"/>{}</Object>)", order, xml));
        Step();
        return canvas;
    }

    static Vector2 CenterOf(const GameObject& object) { return Ui::ScreenRect(object).Center(); }

    void Finger(TouchPhase phase, Vector2 point)
    {
        Input::FeedTouch(0, phase, point);
        Step();
    }

    void Tap(Vector2 point, int heldFrames = 0)
    {
        Finger(TouchPhase::Began, point);
        Step(heldFrames);
        Finger(TouchPhase::Ended, point);
    }
    void Tap(const GameObject& object, int heldFrames = 0) { Tap(CenterOf(object), heldFrames); }

    /// Moves evenly over `frames`, rests for `restFrames` and lifts.
    void Drag(Vector2 from, Vector2 to, int frames = 10, int restFrames = 0)
    {
        Finger(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i)
            Finger(TouchPhase::Moved, Lerp(from, to, static_cast<float>(i) / frames));
        Step(restFrames);
        Finger(TouchPhase::Ended, to);
    }

    /// The number of events that the stream has given since this call.
    template <class T>
    const int& Count(const Stream<T>& stream)
    {
        int& count = *counts.emplace_back(std::make_unique<int>());
        stream.Subscribe([&count] { ++count; });
        return count;
    }

private:
    std::vector<std::unique_ptr<int>> counts;
};

} // namespace Platform
