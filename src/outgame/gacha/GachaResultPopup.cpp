/*
 * Shows the results of a draw, adding their icons one after another. SetUp keeps the results and
 * starts the holder's animation, and CreateList then adds an icon for each item through AddPrize.
 */
#include "outgame/gacha/GachaResultPopup.h"

#include "content/records/RowOrBlank.h"
#include "core/ui/items/RewardItemIcon.h"
#include "platform/animation/Animator.h"
#include "platform/data/Fields.h"

namespace Sorvanta {
namespace {

// At 3 frames each, ten results take 30 frames to list.
constexpr int framesPerResult = 3;

} // namespace

void GachaResultPopup::Describe(Fields<GachaResultPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("resultHolderTr", &GachaResultPopup::resultHolderTr);
    fields.Require("resultItemIconTemplate", &GachaResultPopup::resultItemIconTemplate);
    fields.Require("resultHolderAnimator", &GachaResultPopup::resultHolderAnimator);
    fields.Require("shiningRarity", &GachaResultPopup::shiningRarity);
}

void GachaResultPopup::SetUp(std::vector<GachaResult> results)
{
    gachaResults = std::move(results);
    // Anything other than exactly one result plays "Many".
    resultHolderAnimator->Play(gachaResults.size() == 1 ? "One" : "Many");
}

// Takes its own copy of the results, which must last across the waits.
Task GachaResultPopup::CreateList(std::vector<GachaResult> results)
{
    for (const GachaResult& result : results) {
        if (result.obtainedItem)
            AddPrize(*result.obtainedItem);
        // A result without an item still takes its turn, so the pace stays even.
        co_await AfterFrames(framesPerResult);
    }
}

void GachaResultPopup::AddPrize(const ItemData& item)
{
    const Ref<RewardItemIcon> icon = resultItemIconTemplate.Instantiate(resultHolderTr);
    icon->SetUp(item, true, false);
    // A card that was converted into items does not shine, however rare it is. The threshold
    // itself counts as shining.
    if (!item.IsSpellConvertedToItem() && RowOrBlank(item.Master()).rarity >= shiningRarity)
        icon->GetComponent<Animator>()->SetTrigger("Shine");
}

} // namespace Sorvanta
