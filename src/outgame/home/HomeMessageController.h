#pragma once

#include "core/ui/View.h"

#include <optional>

namespace Sorvanta {

/// The speech balloon on the home screen, which shows one random line after another.
class HomeMessageController : public View {
public:
    static void Describe(Fields<HomeMessageController>& fields);

    /// Starts the cycle.
    void Initialize() { secondsToNext = firstMessageDelay; }
    /// Shows a line now and the next after the cool time. Without any lines the cycle ends.
    void ShowMessage();
    /// Calls back when the balloon has gone again.
    void Show(std::string_view message, Action onCompleted);

private:
    // It keeps its own time, because timers would allocate on a screen that is otherwise at rest.
    void Update() override;

    float firstMessageDelay = 2;
    float messageCoolTime = 7.5f;
    Ref<Animator> animator;
    Ref<Text> messageText;

    std::optional<float> secondsToNext;
    Action onShown;
};

} // namespace Sorvanta
