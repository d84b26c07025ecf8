/*
 * Fills in the header's numbers and then plays its "Show" state, so that it never appears with
 * those of an earlier turn; `Hide` plays the opposite state and reports nothing back.
 */
#include "battle/stage/ui/BattleWaveTurnMenu.h"

#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void BattleWaveTurnMenu::Describe(Fields<BattleWaveTurnMenu>& fields)
{
    fields.Require("waveText", &BattleWaveTurnMenu::waveText);
    fields.Require("maxWaveText", &BattleWaveTurnMenu::maxWaveText);
    fields.Require("turnText", &BattleWaveTurnMenu::turnText);
    fields.Require("animator", &BattleWaveTurnMenu::animator);
}

void BattleWaveTurnMenu::Show(int maxWave, int wave, int turn, Action onCompleted)
{
    waveText->SetNumber(wave);
    // The slash belongs to this text: wave 2 of 5 is "2" in one text and "/5" in the other.
    maxWaveText->SetText(fmt::format("/{}", maxWave));
    turnText->SetNumber(turn);
    Listen(AnimatorExtension::PlayAsObservable(*animator, "Show"), std::move(onCompleted));
}

void BattleWaveTurnMenu::Hide()
{
    animator->Play("Hide");
}

} // namespace Sorvanta
