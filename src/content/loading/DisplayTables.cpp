/*
 * Describes the rows and tables of shared pictures, colours and effects, and looks rows up by key.
 * A table registers one vector of rows, and each row registers its key next to what the key
 * selects. The lookups hand their vector, the key member and the wanted key to `FindRecord`, so
 * they differ in key type alone. The text colours and spell tags have no key: they are fixed
 * members that callers read directly.
 */
#include "content/loading/DisplayTables.h"

#include "core/state/FindRecord.h"
#include "platform/data/Fields.h"
#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

namespace Sorvanta {

// `attribute` starts as None, so a row whose key is never filled in answers to a lookup for None.
void AttributeSpriteSet::Describe(Fields<AttributeSpriteSet>& fields)
{
    fields.Add("attribute", &AttributeSpriteSet::attribute);
    fields.Add("charaIconBgSprite", &AttributeSpriteSet::charaIconBgSprite);
    fields.Add("letterSprite", &AttributeSpriteSet::letterSprite);
    fields.Add("color", &AttributeSpriteSet::color);
}

void AttributeSpriteInfo::Describe(Fields<AttributeSpriteInfo>& fields)
{
    fields.Add("attributeSpriteSets", &AttributeSpriteInfo::attributeSpriteSets);
}

const AttributeSpriteSet* AttributeSpriteInfo::GetAttributeSpriteSet(BattleAttribute attribute) const
{
    return FindRecord(attributeSpriteSets, &AttributeSpriteSet::attribute, attribute);
}

// `iconType` starts as Buff, so a row without a key counts as a Buff row and, if it stands first,
// hides the real one.
void BattleIconSpriteSet::Describe(Fields<BattleIconSpriteSet>& fields)
{
    fields.Add("iconType", &BattleIconSpriteSet::iconType);
    fields.Add("iconSprite", &BattleIconSpriteSet::iconSprite);
}

void BattleIconSpriteInfo::Describe(Fields<BattleIconSpriteInfo>& fields)
{
    fields.Add("battleIconSpriteSets", &BattleIconSpriteInfo::battleIconSpriteSets);
}

// `IconType` has its own numbering, so a battle effect's number must be translated and not cast:
// `BattleEffectType::Paralysis` is 23, but 23 here is Depression, while Paralysis is 21.
const BattleIconSpriteSet* BattleIconSpriteInfo::GetIconSpriteSet(IconType iconType) const
{
    return FindRecord(battleIconSpriteSets, &BattleIconSpriteSet::iconType, iconType);
}

void ParticleEffectSet::Describe(Fields<ParticleEffectSet>& fields)
{
    fields.Add("effectType", &ParticleEffectSet::effectType);
    fields.Add("effect", &ParticleEffectSet::effect);
}

void ParticleEffectInfo::Describe(Fields<ParticleEffectInfo>& fields)
{
    fields.Add("particleEffectSets", &ParticleEffectInfo::particleEffectSets);
}

// An ailment's `BattleEffectType` number can serve as the key, as with Poison, which is 24 in both
// enums. Awaking cannot be reached that way: its 1 is Hp among the battle effects.
const ParticleEffectSet* ParticleEffectInfo::GetParticleEffetSet(ParticleEffectType effectType) const
{
    return FindRecord(particleEffectSets, &ParticleEffectSet::effectType, effectType);
}

void RarityFrameSpriteSet::Describe(Fields<RarityFrameSpriteSet>& fields)
{
    fields.Add("rarity", &RarityFrameSpriteSet::rarity);
    fields.Add("frameSprite", &RarityFrameSpriteSet::frameSprite);
}

void RarityFrameSpriteInfo::Describe(Fields<RarityFrameSpriteInfo>& fields)
{
    fields.Add("rarityFrameSpriteSets", &RarityFrameSpriteInfo::rarityFrameSpriteSets);
}

// The match is exact, with no fall back to a nearby rarity: with rows for 1 and 3, asking for 2
// finds none.
const RarityFrameSpriteSet* RarityFrameSpriteInfo::GetRarityFrameSet(int rarity) const
{
    return FindRecord(rarityFrameSpriteSets, &RarityFrameSpriteSet::rarity, rarity);
}

void TextColorInfo::Describe(Fields<TextColorInfo>& fields)
{
    fields.Add("normalTextColor", &TextColorInfo::normalTextColor);
    fields.Add("powerUpTextColor", &TextColorInfo::powerUpTextColor);
    fields.Add("warningTextColor", &TextColorInfo::warningTextColor);
    fields.Add("dangerTextColor", &TextColorInfo::dangerTextColor);
    fields.Add("shortageTextColor", &TextColorInfo::shortageTextColor);
}

void SpellTypeSpriteInfo::Describe(Fields<SpellTypeSpriteInfo>& fields)
{
    fields.Add("attackSpellTypeSprite", &SpellTypeSpriteInfo::attackSpellTypeSprite);
    fields.Add("buffSpellTypeSprite", &SpellTypeSpriteInfo::buffSpellTypeSprite);
}

} // namespace Sorvanta
