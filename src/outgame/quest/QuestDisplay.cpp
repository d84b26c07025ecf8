/*
 * Holds the display steps that the quest rows and the detail popup have in common: loading a field
 * picture by name and laying out drop icons.
 */
#include "outgame/quest/QuestDisplay.h"

#include "content/loading/ResourceLoadManager.h"
#include "content/records/QuestData.h"
#include "core/ui/ShowWhenLoaded.h"
#include "core/ui/items/RewardItemIcon.h"

namespace Sorvanta {

void ShowFieldPicture(Image& image, const std::string& resourceName)
{
    ShowWhenLoaded(image, ResourceLoadManager::Instance().fieldSpriteLoader, resourceName,
                   &FieldSpriteInfo::fieldSprite);
}

void AddDropIcons(const QuestData& quest, const TemplateOf<RewardItemIcon>& iconTemplate, GameObject& holder,
                  float scale)
{
    // Empty drops are skipped, so a quest gives between zero and three icons.
    for (const auto* drop : {&quest.dropItem, &quest.dropItem2, &quest.rareDropItem}) {
        if (!*drop)
            continue;
        const Ref<RewardItemIcon> icon = iconTemplate.Instantiate(holder);
        // Compares addresses, not items: a common drop of the same item as the rare one stays
        // unmarked.
        icon->SetUp(**drop, true, drop == &quest.rareDropItem);
        icon->Object().SetLocalScale(Vector3(scale));
    }
}

} // namespace Sorvanta
