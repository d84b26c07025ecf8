/*
 * Starts the banners: each hands its callback to DestroyAfterState with the state "Show", and the
 * wave banner fills in its text first.
 */
#include "battle/stage/ui/BattleBanners.h"

#include "battle/stage/ui/BattleWidgetParts.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void BattleBanner::SetUp(Action onCompleted)
{
    DestroyAfterState(*this, "Show", std::move(onCompleted));
}

void BattleTurnStartUI::Describe(Fields<BattleTurnStartUI>& fields)
{
    fields.Require("waveText", &BattleTurnStartUI::waveText);
}

void BattleTurnStartUI::SetUp(int wave, int maxWave, Action onCompleted)
{
    waveText->SetText(fmt::format("Wave {}/{}", wave, maxWave));
    // Qualified, because this class's SetUp hides the inherited one.
    BattleBanner::SetUp(std::move(onCompleted));
}

} // namespace Sorvanta
