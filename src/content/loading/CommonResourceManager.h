#pragma once

#include "content/loading/DisplayTables.h"
#include "core/base/SingletonComponent.h"

namespace Sorvanta {

/// Holds the pictures, colours and effects that every screen shares.
class CommonResourceManager : public TemplateSingleton<CommonResourceManager> {
public:
    static void Describe(Fields<CommonResourceManager>& fields);

    AttributeSpriteInfo attributeSpriteInfo;
    BattleIconSpriteInfo battleIconSpriteInfo;
    ParticleEffectInfo particleEffectInfo;
    TextColorInfo textColorInfo;
    RarityFrameSpriteInfo rarityFrameSpriteInfo;
    SpellTypeSpriteInfo spellTypeSpriteInfo;
};

} // namespace Sorvanta
