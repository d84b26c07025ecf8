/*
 * Shows the banners and result panels that belong to neither side, and runs the fade and the
 * header info. The banner methods pass a template, the common holder and the callback to
 * `ShowBanner`, which makes the copy, starts it and returns the handle that destroys it. The fade
 * and the header play named states on animators held as fields instead.
 */
#include "battle/stage/ui/BattleUICommon.h"

#include "battle/rules/BattleModel.h"
#include "battle/stage/ui/BattleBanners.h"
#include "battle/stage/ui/BattleResultUI.h"
#include "battle/stage/ui/BattleWidgetParts.h"
#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void BattleUICommon::Describe(Fields<BattleUICommon>& fields)
{
    fields.Require("uiHolderTr", &BattleUICommon::uiHolderTr);
    fields.Add("battleStartUiTemplate", &BattleUICommon::battleStartUiTemplate);
    fields.Add("turnStartUiTemplate", &BattleUICommon::turnStartUiTemplate);
    fields.Require("resultWinUiTemplate", &BattleUICommon::resultWinUiTemplate);
    fields.Require("resultLoseUiTemplate", &BattleUICommon::resultLoseUiTemplate);
    fields.Require("fadeAnimator", &BattleUICommon::fadeAnimator);
    fields.Require("waveTurnMenu", &BattleUICommon::waveTurnMenu);
    fields.Require("headerMenuInfoAnimator", &BattleUICommon::headerMenuInfoAnimator);
}

Subscription BattleUICommon::ShowBattleStartUiAsDisposable(Action onCompleted)
{
    return ShowBanner(battleStartUiTemplate, *uiHolderTr, std::move(onCompleted));
}

Subscription BattleUICommon::ShowTurnStartUiAsDisposable(Action onCompleted)
{
    const BattleModel& model = BattleModel::Instance();
    // The wave numbers are read at this call, so the model must already be on the wave that the
    // banner should show.
    return ShowBanner(turnStartUiTemplate, *uiHolderTr, std::move(onCompleted), model.Wave(), model.WaveCount());
}

Subscription BattleUICommon::ShowResultWinUiAsDisposable(Action onCompleted)
{
    // `ShowBanner` takes its extra arguments by value; without `std::cref` it would copy the whole
    // model.
    return ShowBanner(resultWinUiTemplate, *uiHolderTr, std::move(onCompleted), std::cref(BattleModel::Instance()));
}

Subscription BattleUICommon::ShowResultLoseUiAsObservable(Action onCompleted)
{
    return ShowBanner(resultLoseUiTemplate, *uiHolderTr, std::move(onCompleted));
}

void BattleUICommon::Fade(bool isFadeOut, float animationSpeed, Action onCompleted)
{
    // The speed stays on the animator after a fade, so each fade sets its own before the state
    // starts.
    fadeAnimator->speed = animationSpeed;
    // The states are named for the cover: fading out plays "Show", which brings it in.
    Listen(AnimatorExtension::PlayAsObservable(*fadeAnimator, isFadeOut ? "Show" : "Hide"), std::move(onCompleted));
}

void BattleUICommon::ShowHeaderMenuInfo()
{
    headerMenuInfoAnimator->Play("Show");
}

void BattleUICommon::HideHeaderMenuInfo()
{
    headerMenuInfoAnimator->Play("Hide");
}

} // namespace Sorvanta
