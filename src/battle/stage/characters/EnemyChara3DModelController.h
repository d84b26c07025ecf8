#pragma once

#include "battle/stage/characters/Chara3DModelControllerBase.h"
#include "platform/assets/Asset.h"

#include <map>

namespace Platform {
class Material;
class MeshRenderer;
class Sprite;
class Template;
class Texture;
} // namespace Platform

namespace Sorvanta {

/// One colour variant of an enemy model.
struct EnemyChara3DModelInfo {
    static void Describe(Fields<EnemyChara3DModelInfo>& fields);

    Color mainColor;
    Color shadowColor;
    Color emissionColor;
    Asset<Texture> emissionTexture;
    /// The animator's triggers, or the clips' names.
    std::string idleAnimationName;
    std::string attackAnimationName;
    std::string magicAnimationName;
    Asset<Template> auraParticleTemplateTr;
    Asset<Template> runeParticleTemplateTr;
    Asset<Sprite> cutInSprite;
};

/// An enemy's model: it takes the colours of one of its variants, and fades away when it is beaten.
class EnemyChara3DModelController : public Chara3DModelControllerBase {
public:
    static void Describe(Fields<EnemyChara3DModelController>& fields);

    using Chara3DModelControllerBase::Init;
    /// Dresses it as that variant; an index outside the list gives the nearest one.
    virtual void Init(int modelInfoIndex);

    void PlayHomeIdleAnimation() override {}
    void PlayBattleIdleAnimation() override { Trigger(selectedModelInfo.idleAnimationName); }
    void PlayAttack1Animation() override { Trigger(selectedModelInfo.attackAnimationName); }
    void PlayAttack2Animation() override {}
    void PlayMagicAnimation() override { Trigger(selectedModelInfo.magicAnimationName); }
    void PlayDamagedAnimation() override {}
    void PlayStunnedAnimation() override;
    void PlayReviveAnimation() override;
    void PlaySickAnimation() override {}
    void PlayWinAnimation() override {}

    /// Cancels the fade that is running, whose callback is then never called.
    void Fade(bool isFadeOut, Action onCompleted = {});
    const Asset<Sprite>& GetCutInSprite() const { return selectedModelInfo.cutInSprite; }
    /// How far its meshes reach above its feet, at rest.
    float Height() const;
    int SelectedModelInfoIndex() const { return selectedModelInfoIndex; }
    int ModelInfoCount() const { return static_cast<int>(modelInfoList.size()); }

protected:
    void SelectModelInfo(int modelInfoIndex);
    void Trigger(std::string_view trigger);
    void SetExtraParticlesEnabled(bool isEnabled);
    void SetModelShadowsEnabled(bool isEnabled);

    EnemyChara3DModelInfo selectedModelInfo;

private:
    std::vector<MeshRenderer*> DescendantRenderers() const;
    void Tint();
    Stream<> FadeRenderer(MeshRenderer& renderer, Asset<Material> original, bool isFadeOut);

    std::vector<EnemyChara3DModelInfo> modelInfoList;

    int selectedModelInfoIndex = 0;
    Asset<Material> semiTransparentMaterial;
    std::shared_ptr<Material> material;
    /// By the name of a renderer's object, what a fade-in puts back on it.
    std::map<std::string, Asset<Material>> orgMaterialDic;
    std::vector<Asset<Material>> fadeMaterialList;
    DisposableSet fades;
    std::vector<Ref<GameObject>> extraParticleTrList;
};

/// An enemy that plays clips by name. It is neither tinted nor faded.
class EnemyLegacyChara3DModelController : public EnemyChara3DModelController {
public:
    static void Describe(Fields<EnemyLegacyChara3DModelController>& fields);

    using EnemyChara3DModelController::Init;
    void Init(int modelInfoIndex) override;
    void PlayBattleIdleAnimation() override { CrossFade(selectedModelInfo.idleAnimationName); }
    void PlayAttack1Animation() override { CrossFade(selectedModelInfo.attackAnimationName); }
    void PlayMagicAnimation() override { CrossFade(selectedModelInfo.magicAnimationName); }
    void PlayStunnedAnimation() override;

private:
    void CrossFade(std::string_view clip);

    Ref<Animator> animation;
};

/// A party-shaped model used as an enemy: beaten, it sinks down and stays.
class EnemyPlayerChara3DModelController : public EnemyChara3DModelController {
public:
    using EnemyChara3DModelController::Init;
    void Init(int modelInfoIndex) override;
    void PlayAttack1Animation() override { Trigger("Atk1"); }
    void PlayStunnedAnimation() override;
};

} // namespace Sorvanta
