/*
 * Ties a button and its countdown text to a deadline in the player's data. The deadline is read
 * afresh at each check, so a newly started cool-down is picked up without another call.
 */
#include "core/ui/CoolDown.h"

#include "core/state/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int framesPerRefresh = 5;

// Reads the rest as a time of day, so it suits rests under 24 hours: 3723 seconds show as
// 01:02:03.
void ShowRestTime(Text& text, Ticks rest)
{
    const DateTime parts = DateTime::FromTicks(rest);
    fmt::memory_buffer line;
    fmt::format_to(fmt::appender(line), "あと{:02}:{:02}:{:02}", parts.hour, parts.minute, parts.second);
    text.SetText({line.data(), line.size()});
}

} // namespace

void WatchCoolDown(Button& button, Text& restTimeText, Ticks PlayerInfo::*deadline)
{
    const auto rest = [deadline] { return GameManager::Instance().PlayerInfo().*deadline - Clock::Now(); };
    const auto isRunning = [rest] { return rest() >= 0; };
    // The refresh at the end of a cool-down finds a negative rest, which is shown as zero.
    const auto refresh = [&restTimeText, rest] { ShowRestTime(restTimeText, std::max<Ticks>(rest(), 0)); };

    button.Watch(isRunning, [&button, &restTimeText, refresh](bool isCoolingDown) {
        button.SetInteractable(!isCoolingDown);
        restTimeText.Object().SetActive(isCoolingDown);
        refresh();
    });
    button.Listen(ThrottleFirstFrames(EveryFrame().Where(isRunning), framesPerRefresh), refresh);
}

} // namespace Sorvanta
