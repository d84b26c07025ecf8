#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Template.h"

namespace Platform {
class Image;
}

// What the rows and popups of the quest screens show alike.
namespace Sorvanta {

class QuestData;
class RewardItemIcon;

/// Shows the picture of an area or a quest once it has loaded.
void ShowFieldPicture(Image& image, const std::string& resourceName);

/// Adds an icon for each of the quest's drops, the rare one last and marked.
void AddDropIcons(const QuestData& quest, const TemplateOf<RewardItemIcon>& iconTemplate, GameObject& holder,
                  float scale = 1);

} // namespace Sorvanta
