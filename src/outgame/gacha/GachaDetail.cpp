/*
 * Presents one gacha group and takes a click on a draw button through to the result. The click
 * goes through CheckSpellCount, Draw and ExecuteGacha, where BuyGacha does the drawing and
 * charging before the save and the result popup. These steps are static and work on copies of the
 * group and the gacha. Beside them runs the showcase, which picks a new card whenever its
 * animation ends.
 */
#include "outgame/gacha/GachaDetail.h"

#include "core/base/AnimatorExtension.h"
#include "core/define/Define.h"
#include "core/define/EnemerableExtension.h"
#include "core/services/AdManager.h"
#include "core/state/GameManager.h"
#include "core/ui/ToastManager.h"
#include "core/ui/items/SpellIcon.h"
#include "core/ui/items/SpellSummary.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/gacha/GachaButton.h"
#include "outgame/gacha/GachaResultPopup.h"
#include "outgame/menu/SpellCountWarningPopup.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void GachaDetail::Describe(Fields<GachaDetail>& fields)
{
    fields.Require("gachaNameText", &GachaDetail::gachaNameText);
    fields.Require("showCaseAnimator", &GachaDetail::showCaseAnimator);
    fields.Require("charaImage", &GachaDetail::charaImage);
    fields.Require("spellIcon", &GachaDetail::spellIcon);
    fields.Require("spellNameText", &GachaDetail::spellNameText);
    fields.Require("spellPowerObj", &GachaDetail::spellPowerObj);
    fields.Require("spellPowerText", &GachaDetail::spellPowerText);
    fields.Require("spellMpObj", &GachaDetail::spellMpObj);
    fields.Require("spellMpText", &GachaDetail::spellMpText);
    fields.Require("spellAttributeImage", &GachaDetail::spellAttributeImage);
    fields.Require("categoryText", &GachaDetail::categoryText);
    fields.Require("spellDescriptionText", &GachaDetail::spellDescriptionText);
    fields.Require("gachaButtonHolderTr", &GachaDetail::gachaButtonHolderTr);
    fields.Require("gachaButtonTemplate", &GachaDetail::gachaButtonTemplate);
}

void GachaDetail::SetUp(const GachaGroupData& data)
{
    gachaNameText->SetText(data.Name());
    for (const GachaData& gacha : data.gachaList) {
        const Ref<GachaButton> button = gachaButtonTemplate.Instantiate(gachaButtonHolderTr);
        button->SetUp(gacha);
        // The lambda copies both records and does not capture this, so nothing in it refers to the
        // detail.
        Listen(button->OnButtonClickAsObservable(),
               [data, gacha] { CheckSpellCount(gacha.GachaCount(), std::bind_front(Draw, data, gacha)); });
    }
    // Must be set before the showcase starts, as that picks its cards from this list.
    gachaRewardDatas = data.HighestRarityRewards();
    PlaySpellShowCase();
}

void GachaDetail::PlaySpellShowCase()
{
    // The test also guards front(), which is undefined on an empty list. Each pick is independent,
    // so the same card may come twice running.
    if (!gachaRewardDatas.empty())
        UpdateSpellShowCase(SpellData(EnemerableExtension::Shuffle(gachaRewardDatas).front().Master()->rewardItemId));
}

void GachaDetail::UpdateSpellShowCase(const SpellData& data)
{
    // Drops the former card's picture load and wait first. Without this, a call made in
    // mid-animation would leave the old wait alive, and two loops would then change the card.
    showing.Clear();
    spellIcon->SetUp(data, false, false);
    // The widgets are matched by position and several share a type, so a swapped pair would still
    // compile.
    const SpellSummary summary{*spellNameText,  *charaImage, *spellAttributeImage, *categoryText,        *spellPowerObj,
                               *spellPowerText, *spellMpObj, *spellMpText,         *spellDescriptionText};
    summary.Show(data).AddTo(showing);
    // Closes the loop: the end of this animation calls PlaySpellShowCase, which comes back here
    // with another card.
    Listen(AnimatorExtension::PlayAsObservable(*showCaseAnimator, "Show"), [this] {
        PlaySpellShowCase();
    }).AddTo(showing);
}

void GachaDetail::CheckSpellCount(int gachaCount, Action onChecked)
{
    // Reaching the maximum exactly is allowed: ten draws go ahead with ten places free and bring
    // up the warning with nine.
    if (std::ssize(GameManager::Instance().OwnedSpellList()) + gachaCount <= Define::MAX_SPELL_QUANTITY)
        onChecked();
    else
        PopupManager::Instance().Open<SpellCountWarningPopup>()->SetUp(std::move(onChecked));
}

void GachaDetail::ExecuteGacha(const GachaGroupData& gachaGroupData, const GachaData& gacha)
{
    const std::vector<GachaResult> results = BuyGacha(gachaGroupData, gacha);
    // Empty means that nothing was drawn or charged, so there is nothing to save or show.
    if (results.empty())
        return;
    SaveWithToast([results] { PopupManager::Instance().Open<GachaResultPopup>()->SetUp(results); });
}

void GachaDetail::Draw(const GachaGroupData& group, const GachaData& gacha)
{
    // With a video, ExecuteGacha is only bound here and runs as the callback, so BuyGacha tests
    // the cool-down at that point and not at the click.
    if (gacha.IsMovieAd())
        AdManager::Instance().ShowMovieAd(std::bind_front(ExecuteGacha, group, gacha));
    else
        ExecuteGacha(group, gacha);
}

} // namespace Sorvanta
