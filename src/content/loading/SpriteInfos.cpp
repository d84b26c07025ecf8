/*
 * Describes the picture sets that the sprite loaders deliver, and picks a character's face by
 * expression. Each `Describe` registers its struct's members by name, and structs such as the
 * placements and faces, which are members of larger ones, have a `Describe` of their own. `Fields`
 * is typed by the struct, so a name like "iconSprite" can recur in several of them without a
 * clash.
 */
#include "content/loading/SpriteInfos.h"

#include "platform/data/Fields.h"
#include "platform/ui/Sprite.h"

namespace Sorvanta {

// Both vectors start at zero, so a placement that is never filled in means no offset and no turn.
void CharaSpritePosRot::Describe(Fields<CharaSpritePosRot>& fields)
{
    fields.Add("localPos", &CharaSpritePosRot::localPos);
    fields.Add("localAngle", &CharaSpritePosRot::localAngle);
}

void ItemSpriteInfo::Describe(Fields<ItemSpriteInfo>& fields)
{
    fields.Add("iconSprite", &ItemSpriteInfo::iconSprite);
}

void FieldSpriteInfo::Describe(Fields<FieldSpriteInfo>& fields)
{
    fields.Add("fieldSprite", &FieldSpriteInfo::fieldSprite);
}

void BattleEffectSpriteInfo::Describe(Fields<BattleEffectSpriteInfo>& fields)
{
    fields.Add("iconSprite", &BattleEffectSpriteInfo::iconSprite);
}

void ScenarioNpcSpriteInfo::Describe(Fields<ScenarioNpcSpriteInfo>& fields)
{
    fields.Add("sprite", &ScenarioNpcSpriteInfo::sprite);
}

void SupportCharaSpriteInfo::Describe(Fields<SupportCharaSpriteInfo>& fields)
{
    fields.Add("iconSprite", &SupportCharaSpriteInfo::iconSprite);
    fields.Add("cutInSprite", &SupportCharaSpriteInfo::cutInSprite);
    fields.Add("baseSprite", &SupportCharaSpriteInfo::baseSprite);
    fields.Add("commandUiPosRot", &SupportCharaSpriteInfo::commandUiPosRot);
    fields.Add("bgColor", &SupportCharaSpriteInfo::bgColor);
}

// The command and ex command pictures have separate placements, so whoever swaps the picture must
// take the placement that goes with it.
void BattleCharaSpriteInfo::Describe(Fields<BattleCharaSpriteInfo>& fields)
{
    fields.Add("normalIconSprite", &BattleCharaSpriteInfo::normalIconSprite);
    fields.Add("damagedIconSprite", &BattleCharaSpriteInfo::damagedIconSprite);
    fields.Add("normalSprite", &BattleCharaSpriteInfo::normalSprite);
    fields.Add("awakingSprite", &BattleCharaSpriteInfo::awakingSprite);
    fields.Add("cutInSprite", &BattleCharaSpriteInfo::cutInSprite);
    fields.Add("awakingCutInSprite", &BattleCharaSpriteInfo::awakingCutInSprite);
    fields.Add("commandSprite", &BattleCharaSpriteInfo::commandSprite);
    fields.Add("commandUiPosRot", &BattleCharaSpriteInfo::commandUiPosRot);
    fields.Add("exCommandSprite", &BattleCharaSpriteInfo::exCommandSprite);
    fields.Add("exCommandUiPosRot", &BattleCharaSpriteInfo::exCommandUiPosRot);
    fields.Add("namePlateBgSprite", &BattleCharaSpriteInfo::namePlateBgSprite);
}

// `faceType` starts as Normal, so an entry without a type counts as a Normal face.
void ScenarioCharaSprite::Describe(Fields<ScenarioCharaSprite>& fields)
{
    fields.Add("faceType", &ScenarioCharaSprite::faceType);
    fields.Add("sprite", &ScenarioCharaSprite::sprite);
}

void MenuCharaSpriteInfo::Describe(Fields<MenuCharaSpriteInfo>& fields)
{
    fields.Add("standSprite", &MenuCharaSpriteInfo::standSprite);
    fields.Add("bustUpSprite", &MenuCharaSpriteInfo::bustUpSprite);
    fields.Add("bustUpSpritePos", &MenuCharaSpriteInfo::bustUpSpritePos);
    fields.Add("bgColor", &MenuCharaSpriteInfo::bgColor);
    fields.Add("facePos", &MenuCharaSpriteInfo::facePos);
    // The order of this list matters when a type occurs twice, because the search runs from the
    // front.
    fields.Add("faceSprites", &MenuCharaSpriteInfo::faceSprites);
}

Asset<Sprite> MenuCharaSpriteInfo::GetSpriteByFaceType(ScenarioCharaFaceType faceType) const
{
    // A linear search that compares the `faceType` member of each entry. With entries Normal (A)
    // and Normal (B), asking for Normal gives A.
    const auto face = std::ranges::find(faceSprites, faceType, &ScenarioCharaSprite::faceType);
    // Null can mean that no entry has the type or that the entry found has no sprite; the caller
    // cannot tell which, and there is no fall back to the Normal face. The handle is returned by
    // value, so the sprite stays alive for the caller even after this struct is gone.
    return face == faceSprites.end() ? nullptr : face->sprite;
}

} // namespace Sorvanta
