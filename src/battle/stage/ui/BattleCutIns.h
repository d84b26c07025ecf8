#pragma once

#include "content/loading/SpriteInfos.h"
#include "core/ui/View.h"

// What a camera work lays over the stage. Each destroys itself when its animation has ended.
namespace Sorvanta {

/// The name of the spell that is being cast.
class SpellNameController : public Component {
public:
    static void Describe(Fields<SpellNameController>& fields);

    void Setup(std::string_view spellName, bool isEnemy);
    /// The grand form, for a cut scene.
    void SetupAsSpellCard(std::string_view spellName, bool isEnemy);

private:
    std::string playerAnimationName = "ShowPlayer";
    std::string playerSpellCardAnimationName = "ShowPlayerSpellCard";
    std::string enemyAnimationName = "ShowEnemy";
    std::string enemySpellCardAnimationName = "ShowEnemySpellCard";
    Ref<Text> playerSpellNameText;
    Ref<Text> playerSpellCardNameText;
    Ref<Text> enemySpellNameText;
    Ref<Text> enemySpellCardNameText;
};

/// A caster's close-up on a band across the screen.
class BattleCharaCutInController : public Component {
public:
    static void Describe(Fields<BattleCharaCutInController>& fields);

    void SetUp(Asset<Sprite> charaSprite);

private:
    /// A copy of the close-up that makes it flash.
    Ref<Image> charaWhiteImage;
    Ref<Image> charaImage;
};

/// A support character's close-up, on a band of their own colour.
class SupportCharaCutInController : public BattleCharaCutInController {
public:
    static void Describe(Fields<SupportCharaCutInController>& fields);

    void SetUp(const SupportCharaSpriteInfo& spriteInfo);

private:
    Ref<Image> charaBGImage;
};

} // namespace Sorvanta
