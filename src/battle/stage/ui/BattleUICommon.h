#pragma once

#include "battle/stage/flow/BattleUISubBase.h"
#include "battle/stage/ui/BattleWaveTurnMenu.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class BattleResultLoseUI;
class BattleResultWinUI;
class BattleStartUI;
class BattleTurnStartUI;

/// The banners, the header, the result panels and the fade.
class BattleUICommon : public BattleUISubBase {
public:
    static void Describe(Fields<BattleUICommon>& fields);

    /// Disposing the result of any of these four destroys what it shows; dropping it does not.
    Subscription ShowBattleStartUiAsDisposable(Action onCompleted);
    Subscription ShowTurnStartUiAsDisposable(Action onCompleted);
    Subscription ShowResultWinUiAsDisposable(Action onCompleted);
    Subscription ShowResultLoseUiAsObservable(Action onCompleted);

    /// A fade-out covers the screen.
    void Fade(bool isFadeOut, float animationSpeed, Action onCompleted);
    void ShowHeaderMenuInfo();
    void HideHeaderMenuInfo();
    BattleWaveTurnMenu& WaveTurnMenu() const { return *waveTurnMenu; }

private:
    Ref<GameObject> uiHolderTr;
    TemplateOf<BattleStartUI> battleStartUiTemplate;
    TemplateOf<BattleTurnStartUI> turnStartUiTemplate;
    TemplateOf<BattleResultWinUI> resultWinUiTemplate;
    TemplateOf<BattleResultLoseUI> resultLoseUiTemplate;
    Ref<Animator> fadeAnimator;
    Ref<BattleWaveTurnMenu> waveTurnMenu;
    Ref<Animator> headerMenuInfoAnimator;
};

} // namespace Sorvanta
