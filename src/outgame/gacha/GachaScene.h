#pragma once

#include "content/records/GachaData.h"
#include "core/scenes/SceneBase.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class GachaDetail;
class GachaGroupListElement;

/// Lists the gacha groups that are open to the player, and shows one of them.
class GachaScene : public SceneBase {
public:
    static void Describe(Fields<GachaScene>& fields);

    std::string SceneName() const override { return "ガチャ"; }
    /// The group that is already shown stays as it is.
    void ShowGachaDetail(int gachaGroupId);

private:
    void Initialize(Action onInitialized) override;
    void AddGroup(const Excel::GachaGroupMaster::Param& group);

    Ref<GameObject> gachaGroupHolderTr;
    TemplateOf<GachaGroupListElement> gachaGroupListElementTemplate;
    Ref<GameObject> gachaDetailHolderTr;
    TemplateOf<GachaDetail> gachaDetailTemplate;
    Ref<Button> sellSpellButton;
    Ref<Button> spellSettingsButton;

    int selectingGachaGroupId = 0;
    std::optional<GachaGroupData> gachaGroupData;
    std::vector<int> ownedBattleCharaIds;
};

} // namespace Sorvanta
