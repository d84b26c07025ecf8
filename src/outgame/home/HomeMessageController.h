#pragma once

#include "core/ui/View.h"

namespace Sorvanta {

/// The speech balloon on the home screen, which shows one random line after another.
class HomeMessageController : public View {
public:
    static void Describe(Fields<HomeMessageController>& fields);

    /// Starts the cycle.
    void Initialize() { ShowMessageAfter(firstMessageDelay); }
    /// Shows a line now and the next after the cool time. Without any lines the cycle ends.
    void ShowMessage();
    /// Calls back when the balloon has gone again.
    void Show(std::string_view message, Action onCompleted);

private:
    void ShowMessageAfter(float seconds);

    float firstMessageDelay = 2;
    float messageCoolTime = 7.5f;
    Ref<Animator> animator;
    Ref<Text> messageText;
};

} // namespace Sorvanta
