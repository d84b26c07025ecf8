/*
 * Shows random lines of one speaker, with a pause after each. Update counts secondsToNext down and
 * calls ShowMessage, which passes Show a callback that starts the next pause once the animation
 * has ended.
 */
#include "outgame/home/HomeMessageController.h"

#include "content/master/MasterDataManager.h"
#include "platform/animation/Animator.h"
#include "platform/data/Fields.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int speakerCharaId = 1;

} // namespace

void HomeMessageController::Describe(Fields<HomeMessageController>& fields)
{
    fields.Add("firstMessageDelay", &HomeMessageController::firstMessageDelay);
    fields.Add("messageCoolTime", &HomeMessageController::messageCoolTime);
    fields.Require("animator", &HomeMessageController::animator);
    fields.Require("messageText", &HomeMessageController::messageText);
}

void HomeMessageController::ShowMessage()
{
    // The countdown stops while a line is on screen. Without any lines it stays stopped until
    // ShowMessage is called again.
    secondsToNext.reset();
    // A filter view cannot be iterated when const, so lines is not const.
    auto lines = MasterDataManager::Instance().HomeMessageMaster() |
                 std::views::filter([](const auto& row) { return row.charaId == speakerCharaId; });
    const auto count = static_cast<int>(std::ranges::distance(lines));
    if (count == 0)
        return;
    // With 3 lines, the valid offsets are 0 to 2; an offset of 3 would be the end.
    const auto line = std::ranges::next(lines.begin(), Random::Shuffler().Range(0, count));
    Show(line->message, [this] { secondsToNext = messageCoolTime; });
}

void HomeMessageController::Show(std::string_view message, Action onCompleted)
{
    messageText->SetText(message);
    animator->Play("Show");
    // A new message replaces a callback that is still waiting, and the earlier one is then never
    // called.
    onShown = std::move(onCompleted);
}

void HomeMessageController::Update()
{
    if (secondsToNext && (*secondsToNext -= Time::Delta()) <= 0)
        ShowMessage();
    if (onShown && animator->CurrentState().normalizedTime >= 1)
        CallOnce(onShown);
}

} // namespace Sorvanta
