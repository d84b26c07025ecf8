#pragma once

#include "core/story/ScenarioScript.h"
#include "platform/base/Math.h"
#include "platform/data/Describe.h"

namespace Platform {
class Sprite;
}

namespace Sorvanta {

/// Where a character picture sits in a command widget.
struct CharaSpritePosRot {
    static void Describe(Fields<CharaSpritePosRot>& fields);

    Vector3 localPos{0};
    Vector3 localAngle{0};
};

/// An item's icon.
struct ItemSpriteInfo {
    static void Describe(Fields<ItemSpriteInfo>& fields);

    Asset<Sprite> iconSprite;
};

/// The picture of an area or a quest in the lists.
struct FieldSpriteInfo {
    static void Describe(Fields<FieldSpriteInfo>& fields);

    Asset<Sprite> fieldSprite;
};

/// A spell card's picture.
struct BattleEffectSpriteInfo {
    static void Describe(Fields<BattleEffectSpriteInfo>& fields);

    Asset<Sprite> iconSprite;
};

/// The portrait of an extra in the stories.
struct ScenarioNpcSpriteInfo {
    static void Describe(Fields<ScenarioNpcSpriteInfo>& fields);

    Asset<Sprite> sprite;
};

/// A support character's pictures.
struct SupportCharaSpriteInfo {
    static void Describe(Fields<SupportCharaSpriteInfo>& fields);

    Asset<Sprite> iconSprite;
    Asset<Sprite> cutInSprite;
    Asset<Sprite> baseSprite;
    CharaSpritePosRot commandUiPosRot;
    Color bgColor;
};

/// A party character's pictures in battle.
struct BattleCharaSpriteInfo {
    static void Describe(Fields<BattleCharaSpriteInfo>& fields);

    Asset<Sprite> normalIconSprite;
    Asset<Sprite> damagedIconSprite;
    Asset<Sprite> normalSprite;
    Asset<Sprite> awakingSprite;
    Asset<Sprite> cutInSprite;
    Asset<Sprite> awakingCutInSprite;
    Asset<Sprite> commandSprite;
    CharaSpritePosRot commandUiPosRot;
    Asset<Sprite> exCommandSprite;
    CharaSpritePosRot exCommandUiPosRot;
    Asset<Sprite> namePlateBgSprite;
};

/// An expression, drawn over the stand picture.
struct ScenarioCharaSprite {
    static void Describe(Fields<ScenarioCharaSprite>& fields);

    ScenarioCharaFaceType faceType = ScenarioCharaFaceType::Normal;
    Asset<Sprite> sprite;
};

/// A party character's pictures outside battle.
struct MenuCharaSpriteInfo {
    static void Describe(Fields<MenuCharaSpriteInfo>& fields);

    /// The first face of that type, or none.
    Asset<Sprite> GetSpriteByFaceType(ScenarioCharaFaceType faceType) const;

    Asset<Sprite> standSprite;
    Asset<Sprite> bustUpSprite;
    Vector2 bustUpSpritePos{0};
    Color bgColor;
    /// The centre of the faces, from the centre of the stand picture.
    Vector2 facePos{0};
    std::vector<ScenarioCharaSprite> faceSprites;
};

} // namespace Sorvanta
