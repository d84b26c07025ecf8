/*
 * Registers the six shared display tables with `Fields` under strings that match their member
 * names. The strings are separate from the members: renaming a member leaves its string, and so
 * the field's registered name, as it was.
 */
#include "content/loading/CommonResourceManager.h"

#include "platform/data/Fields.h"

namespace Sorvanta {

void CommonResourceManager::Describe(Fields<CommonResourceManager>& fields)
{
    fields.Add("attributeSpriteInfo", &CommonResourceManager::attributeSpriteInfo);
    fields.Add("battleIconSpriteInfo", &CommonResourceManager::battleIconSpriteInfo);
    fields.Add("particleEffectInfo", &CommonResourceManager::particleEffectInfo);
    fields.Add("textColorInfo", &CommonResourceManager::textColorInfo);
    fields.Add("rarityFrameSpriteInfo", &CommonResourceManager::rarityFrameSpriteInfo);
    fields.Add("spellTypeSpriteInfo", &CommonResourceManager::spellTypeSpriteInfo);
}

} // namespace Sorvanta
