#pragma once

#include "core/ui/popups/PopupBase.h"
#include "outgame/gacha/GachaLogicExecutor.h"
#include "platform/scene/Template.h"
#include "platform/streams/Task.h"

namespace Sorvanta {

class RewardItemIcon;

/// Lights the lantern, which is its "Show" state, and then turns the prizes over one after another.
class GachaResultPopup : public PopupBase {
public:
    void SetUp(std::vector<GachaResult> results);
    static void Describe(Fields<GachaResultPopup>& fields);

private:
    void OnShown() override { CreateList(gachaResults); }
    Task CreateList(std::vector<GachaResult> results);
    void AddPrize(const ItemData& item);

    Ref<GameObject> resultHolderTr;
    TemplateOf<RewardItemIcon> resultItemIconTemplate;
    /// Its states "One" and "Many" size the list.
    Ref<Animator> resultHolderAnimator;
    /// A prize of this rarity or more comes in with its "Shine" state.
    int shiningRarity = 0;

    std::vector<GachaResult> gachaResults;
};

} // namespace Sorvanta
