/*
 * Dresses an enemy model in one of its variants, triggers its motions, and fades it out when
 * beaten and in when revived. Init(int) picks the variant, tints the meshes below the root with
 * one shared material, and records that material by object name. Fade later swaps in transparent
 * copies and uses the record to put the tinted material back. Every running fade lives in one set,
 * which the next fade clears. The two derived models pick a variant but skip the tinting, so their
 * record stays empty and Fade changes no renderer.
 */
#include "battle/stage/characters/EnemyChara3DModelController.h"

#include "battle/stage/characters/ParticleLooping.h"
#include "core/base/TimedStreamExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/graphics/Mesh.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

namespace Sorvanta {
namespace {

constexpr float fadeSeconds = 0.5f;
constexpr float clipFadeSeconds = 0.3f;

} // namespace

void EnemyChara3DModelInfo::Describe(Fields<EnemyChara3DModelInfo>& fields)
{
    fields.Add("mainColor", &EnemyChara3DModelInfo::mainColor);
    fields.Add("shadowColor", &EnemyChara3DModelInfo::shadowColor);
    fields.Add("emissionColor", &EnemyChara3DModelInfo::emissionColor);
    fields.Add("emissionTexture", &EnemyChara3DModelInfo::emissionTexture);
    fields.Add("idleAnimationName", &EnemyChara3DModelInfo::idleAnimationName);
    fields.Add("attackAnimationName", &EnemyChara3DModelInfo::attackAnimationName);
    fields.Add("magicAnimationName", &EnemyChara3DModelInfo::magicAnimationName);
    fields.Add("auraParticleTemplateTr", &EnemyChara3DModelInfo::auraParticleTemplateTr);
    fields.Add("runeParticleTemplateTr", &EnemyChara3DModelInfo::runeParticleTemplateTr);
    fields.Add("cutInSprite", &EnemyChara3DModelInfo::cutInSprite);
}

void EnemyChara3DModelController::Describe(Fields<EnemyChara3DModelController>& fields)
{
    fields.Add("Variant", &EnemyChara3DModelController::modelInfoList);
}

// The order matters. The variant must be chosen before Tint and the particle loop read it, and
// Tint must run before the particles are added below the root, or it would also repaint any meshes
// they bring.
void EnemyChara3DModelController::Init(int modelInfoIndex)
{
    Init();
    semiTransparentMaterial = Assets::LoadResource<Material>("SemiTransparentMaterial");
    SelectModelInfo(modelInfoIndex);
    Tint();
    WatchAlive();
    for (const auto& extra : {selectedModelInfo.auraParticleTemplateTr, selectedModelInfo.runeParticleTemplateTr}) {
        if (extra)
            extraParticleTrList.push_back(extra->Instantiate(Object()));
    }
}

void EnemyChara3DModelController::SelectModelInfo(int modelInfoIndex)
{
    if (modelInfoList.empty())
        return;
    // With three variants, 5 gives 2 and -1 gives 0. An empty list returned above, which leaves
    // the default info and index 0.
    selectedModelInfoIndex = std::clamp(modelInfoIndex, 0, static_cast<int>(modelInfoList.size()) - 1);
    selectedModelInfo = modelInfoList[selectedModelInfoIndex];
}

std::vector<MeshRenderer*> EnemyChara3DModelController::DescendantRenderers() const
{
    auto renderers = Object().GetComponentsInChildren<MeshRenderer>();
    // The search includes the root object itself, whose own renderer is to be neither measured,
    // tinted nor faded.
    std::erase_if(renderers, [this](const MeshRenderer* renderer) { return &renderer->Object() == &Object(); });
    return renderers;
}

float EnemyChara3DModelController::Height() const
{
    float height = 0;
    for (const MeshRenderer* renderer : DescendantRenderers()) {
        const Bounds& bounds = renderer->mesh->bounds;
        // Takes the middle of the box's top face in the mesh's own space, then moves it to the
        // world. A box centred at y = 1 and 2 high has its top at 1 + 1 = 2 before the transform.
        const Vector3 top = renderer->Object().TransformPoint(bounds.center + worldUp * (bounds.size.y / 2));
        height = std::max(height, top.y - Object().Position().y);
    }
    return height;
}

void EnemyChara3DModelController::Tint()
{
    const auto renderers = DescendantRenderers();
    if (renderers.empty())
        return;
    // Works on a copy, so the shared material keeps its colours for other models that use it. All
    // the meshes get this one copy, based on the first mesh's material.
    material = renderers.front()->SharedMaterial()->Copy();
    material->SetColor("_MainColor", selectedModelInfo.mainColor);
    material->SetColor("_ShadowColor", selectedModelInfo.shadowColor);
    material->SetColor("_EmissionColor", selectedModelInfo.emissionColor);
    material->SetTexture("_EmissionTex", selectedModelInfo.emissionTexture);
    material->SetKeyword("EMISSIVE", selectedModelInfo.emissionTexture != nullptr);
    for (MeshRenderer* renderer : renderers) {
        renderer->SetMaterial(material);
        // Objects with the same name share one entry, which does no harm because every entry holds
        // the same material.
        orgMaterialDic.try_emplace(renderer->Object().name, material);
    }
}

void EnemyChara3DModelController::Trigger(std::string_view trigger)
{
    if (animator)
        animator->SetTrigger(trigger);
}

void EnemyChara3DModelController::PlayStunnedAnimation()
{
    // The object is switched off only when the fade ends, as doing it at once would hide the fade.
    Fade(true, [this] { Object().SetActive(false); });
    SetExtraParticlesEnabled(false);
    SetModelShadowsEnabled(false);
}

void EnemyChara3DModelController::PlayReviveAnimation()
{
    Object().SetActive(true);
    // Starting this fade also drops a fade-out still under way, whose callback would otherwise
    // switch the revived object off.
    Fade(false);
    SetExtraParticlesEnabled(true);
    SetModelShadowsEnabled(true);
}

void EnemyChara3DModelController::Fade(bool isFadeOut, Action onCompleted)
{
    fades.Clear();
    // The frame's wait keeps the callback out of this call even when there is nothing to fade.
    std::vector<Stream<>> parts{AfterFrames(1)};
    for (MeshRenderer* renderer : DescendantRenderers()) {
        // A renderer whose name was not recorded by Tint is left as it is, since a fade-in would
        // have nothing to put back on it.
        const auto original = orgMaterialDic.find(renderer->Object().name);
        if (original != orgMaterialDic.end() && semiTransparentMaterial)
            parts.push_back(FadeRenderer(*renderer, original->second, isFadeOut));
    }
    // The callback waits for the slowest part. Keeping the listener in the same set as the counts
    // lets one Clear stop both.
    Listen(WhenAll(std::move(parts)), std::move(onCompleted)).AddTo(fades);
}

Stream<> EnemyChara3DModelController::FadeRenderer(MeshRenderer& renderer, Asset<Material> original, bool isFadeOut)
{
    // A fade-out runs alpha from 1 to 0 and a fade-in from 0 to 1. An interrupted fade is not
    // picked up at its current alpha; the next one begins at its own start value.
    const float to = isFadeOut ? 0 : 1;
    const std::shared_ptr<Material> copy = semiTransparentMaterial->Copy();
    // With its texture come the variant's colours, so that the enemy does not turn grey as it starts to go.
    copy->FillFrom(*original);
    // Set before the renderer receives the copy, so that the first frame drawn already has the
    // start value.
    copy->SetFloat("_Alpha", 1 - to);
    renderer.SetMaterial(copy);
    fadeMaterialList.push_back(copy);

    return FromCallback([=, this, target = Ref(&renderer)](Action onDone) {
        const auto finish = [=] {
            copy->SetFloat("_Alpha", to);
            // The renderer may be gone by the time the count ends, hence the check. After a
            // fade-in it gets the tinted material back; after a fade-out it keeps the invisible
            // copy.
            if (target && !isFadeOut)
                target->SetMaterial(original);
            onDone();
        };
        TimedStreamExtensions::NumberCountAsObservable(*this, 1 - to, to, fadeSeconds)
            .Subscribe([copy](float alpha) { copy->SetFloat("_Alpha", alpha); }, finish)
            .AddTo(fades);
    });
}

void EnemyChara3DModelController::SetExtraParticlesEnabled(bool isEnabled)
{
    for (const Ref<GameObject>& extra : extraParticleTrList) {
        if (extra)
            SetParticlesLooping(*extra, isEnabled);
    }
}

void EnemyChara3DModelController::SetModelShadowsEnabled(bool isEnabled)
{
    // Unlike the fade, this includes a renderer on the root itself.
    for (MeshRenderer* renderer : Object().GetComponentsInChildren<MeshRenderer>())
        renderer->castsShadow = isEnabled;
}

void EnemyLegacyChara3DModelController::Describe(Fields<EnemyLegacyChara3DModelController>& fields)
{
    fields.Inherit<EnemyChara3DModelController>();
    fields.Require("animation", &EnemyLegacyChara3DModelController::animation);
}

void EnemyLegacyChara3DModelController::Init(int modelInfoIndex)
{
    // Motions of this model go through its own `animation`, so the base animator is not fetched
    // here.
    SelectModelInfo(modelInfoIndex);
    WatchAlive();
}

void EnemyLegacyChara3DModelController::CrossFade(std::string_view clip)
{
    // A clip name that the animator does not have leaves the current motion running.
    if (animation->HasState(clip))
        animation->CrossFade(clip, clipFadeSeconds);
}

void EnemyLegacyChara3DModelController::PlayStunnedAnimation()
{
    // Replaces the base version entirely, so the object neither fades nor gets switched off.
    SetExtraParticlesEnabled(false);
    SetModelShadowsEnabled(false);
}

void EnemyPlayerChara3DModelController::Init(int modelInfoIndex)
{
    // Fetches the animator first, because without it Trigger does nothing.
    Init();
    SelectModelInfo(modelInfoIndex);
    WatchAlive();
}

void EnemyPlayerChara3DModelController::PlayStunnedAnimation()
{
    // The motion itself shows the defeat, and the object stays active afterwards.
    Trigger("Stunned");
    SetExtraParticlesEnabled(false);
    SetModelShadowsEnabled(false);
}

} // namespace Sorvanta
