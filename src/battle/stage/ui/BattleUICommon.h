#pragma once

#include "battle/stage/flow/BattleUISubBase.h"
#include "battle/stage/ui/BattleWaveTurnMenu.h"

namespace Sorvanta {

/// The banners, the header, the result panels and the fade.
class BattleUICommon : public BattleUISubBase {
public:
    Subscription ShowBattleStartUiAsDisposable(Action onCompleted)
    {
        return Listen(AfterSeconds(1), std::move(onCompleted));
    }
    Subscription ShowTurnStartUiAsDisposable(Action onCompleted)
    {
        return Listen(AfterSeconds(1), std::move(onCompleted));
    }
    Subscription ShowResultWinUiAsDisposable(Action) { return {}; }
    Subscription ShowResultLoseUiAsObservable(Action) { return {}; }
    void Fade(bool /*isFadeOut*/, float /*animationSpeed*/, Action onCompleted)
    {
        Listen(AfterFrames(1), std::move(onCompleted));
    }
    void ShowHeaderMenuInfo() {}
    void HideHeaderMenuInfo() {}
    BattleWaveTurnMenu& WaveTurnMenu() const { return *GetComponent<BattleWaveTurnMenu>(); }
};

} // namespace Sorvanta
