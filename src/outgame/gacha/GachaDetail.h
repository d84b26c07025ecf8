#pragma once

#include "content/records/GachaData.h"
#include "content/records/SpellData.h"
#include "core/ui/View.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class GachaButton;
class SpellIcon;

/// One gacha group: its name, a showcase of its best cards, and a button for each way to draw.
class GachaDetail : public View {
public:
    void SetUp(const GachaGroupData& data);
    static void Describe(Fields<GachaDetail>& fields);

    /// Shows a card at random, and another each time that "Show" has ended. With no cards the showcase stays empty.
    void PlaySpellShowCase();
    void UpdateSpellShowCase(const SpellData& data);

    // These two need no detail, so a draw that waits for a popup, a video or the save outlives a change of group.
    /// Calls back at once if every draw could be a card and still fit, and otherwise when the player chooses to go on.
    static void CheckSpellCount(int gachaCount, Action onChecked);
    /// Draws, saves and shows the result. Does nothing when the player cannot pay.
    static void ExecuteGacha(const GachaGroupData& gachaGroupData, const GachaData& gacha);

private:
    /// The free draw waits for its video.
    static void Draw(const GachaGroupData& group, const GachaData& gacha);

    Ref<Text> gachaNameText;
    Ref<Animator> showCaseAnimator;
    Ref<Image> charaImage;
    Ref<SpellIcon> spellIcon;
    Ref<Text> spellNameText;
    Ref<GameObject> spellPowerObj;
    Ref<Text> spellPowerText;
    Ref<GameObject> spellMpObj;
    Ref<Text> spellMpText;
    Ref<Image> spellAttributeImage;
    Ref<Text> categoryText;
    Ref<Text> spellDescriptionText;
    Ref<GameObject> gachaButtonHolderTr;
    TemplateOf<GachaButton> gachaButtonTemplate;

    std::vector<GachaRewardData> gachaRewardDatas;
    /// The picture load and the wait that belong to the card on show.
    DisposableSet showing;
};

} // namespace Sorvanta
