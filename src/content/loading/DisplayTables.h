#pragma once

#include "content/master/BattleCodes.h"
#include "core/base/Namespaces.h"
#include "platform/assets/Asset.h"
#include "platform/ui/Graphic.h"

namespace Platform {
class Sprite;
class Template;
} // namespace Platform

// The tables that every screen shares. Each lookup gives the first set with that key, or none.
namespace Sorvanta {

NAMED_ENUM(IconType, Buff = 1, Debuff = 2, Paralysis = 21, Poison = 22, Depression = 23);

/// The ailments have the numbers of their `BattleEffectType`.
NAMED_ENUM(ParticleEffectType, None = 0, Awaking = 1, Paralysis = 23, Poison = 24, Depression = 27);

struct AttributeSpriteSet {
    static void Describe(Fields<AttributeSpriteSet>& fields);

    BattleAttribute attribute = BattleAttribute::None;
    Asset<Sprite> charaIconBgSprite;
    Asset<Sprite> letterSprite;
    Color color;
};

/// Each attribute's pictures and colour.
struct AttributeSpriteInfo {
    static void Describe(Fields<AttributeSpriteInfo>& fields);

    const AttributeSpriteSet* GetAttributeSpriteSet(BattleAttribute attribute) const;

    std::vector<AttributeSpriteSet> attributeSpriteSets;
};

struct BattleIconSpriteSet {
    static void Describe(Fields<BattleIconSpriteSet>& fields);

    IconType iconType = IconType::Buff;
    Asset<Sprite> iconSprite;
};

/// The icons of a unit's condition.
struct BattleIconSpriteInfo {
    static void Describe(Fields<BattleIconSpriteInfo>& fields);

    const BattleIconSpriteSet* GetIconSpriteSet(IconType iconType) const;

    std::vector<BattleIconSpriteSet> battleIconSpriteSets;
};

struct ParticleEffectSet {
    static void Describe(Fields<ParticleEffectSet>& fields);

    ParticleEffectType effectType = ParticleEffectType::None;
    Asset<Template> effect;
};

/// The particles that stay on a unit while it is awakened or ill.
struct ParticleEffectInfo {
    static void Describe(Fields<ParticleEffectInfo>& fields);

    const ParticleEffectSet* GetParticleEffetSet(ParticleEffectType effectType) const;

    std::vector<ParticleEffectSet> particleEffectSets;
};

struct RarityFrameSpriteSet {
    static void Describe(Fields<RarityFrameSpriteSet>& fields);

    int rarity = 0;
    Asset<Sprite> frameSprite;
};

/// The frames of item and spell icons.
struct RarityFrameSpriteInfo {
    static void Describe(Fields<RarityFrameSpriteInfo>& fields);

    const RarityFrameSpriteSet* GetRarityFrameSet(int rarity) const;

    std::vector<RarityFrameSpriteSet> rarityFrameSpriteSets;
};

/// The gradients that tell how a figure stands.
struct TextColorInfo {
    static void Describe(Fields<TextColorInfo>& fields);

    ColorGradient normalTextColor;
    ColorGradient powerUpTextColor;
    ColorGradient warningTextColor;
    ColorGradient dangerTextColor;
    ColorGradient shortageTextColor;
};

/// The tags that count a spell's targets.
struct SpellTypeSpriteInfo {
    static void Describe(Fields<SpellTypeSpriteInfo>& fields);

    Asset<Sprite> attackSpellTypeSprite;
    Asset<Sprite> buffSpellTypeSprite;
};

} // namespace Sorvanta
