// Opens the real window and prints the input that reaches a frame, until Escape is pressed.

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/system/Screen.h"
#include "platform/window/Window.h"

using namespace Platform;

namespace {

void Report()
{
    for (const Touch& touch : Input::Touches()) {
        // Rounds to the nearest ten, so 347 is printed as 350.
        const Vector2 tens = glm::round(touch.position / 10.0f) * 10.0f;
        if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Ended)
            fmt::print("{} {} {};", touch.phase == TouchPhase::Began ? "down" : "up", tens.x, tens.y);
    }
    if (Input::WheelDelta() != 0)
        fmt::print("wheel {};", Input::WheelDelta());
    fmt::print("{}", Input::TypedText());
    // Output to a pipe is held back until a buffer fills, so each frame is flushed for a reader to
    // see it at once. The first flush also carries out the "open;" from main.
    std::fflush(stdout);
}

} // namespace

int main()
{
    Engine engine;
    auto window = Window::Open("Probe");
    if (!window) {
        fmt::print(stderr, "{}\n", window.Reason());
        return EXIT_FAILURE;
    }
    Screen::Current().size = Screen::referenceSize;
    fmt::print("open;");
    // Events are pumped before Escape is looked up, and the report follows the step of the same
    // turn.
    while (window->PumpEvents() && !Input::WasPressed(Key::Escape)) {
        engine.Step(window->AwaitNextFrame(), [&] { window->Present(); });
        Report();
    }
}
