/*
 * Shows one character at a time, by id. ShowChara sets the name at once and starts a picture load
 * whose callback fills both images and plays "Show"; HideChara drops that load and plays "Hide".
 * Both go by showingCharaId, so asking again for what is already on view does nothing.
 */
#include "core/scenes/AdditiveBGScene.h"

#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "platform/animation/Animator.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void AdditiveBGScene::Describe(Fields<AdditiveBGScene>& fields)
{
    fields.Inherit<SceneBase>();
    fields.Require("charaImage", &AdditiveBGScene::charaImage);
    fields.Require("charaImageShadow", &AdditiveBGScene::charaImageShadow);
    fields.Require("charaNameText", &AdditiveBGScene::charaNameText);
    fields.Require("charaAnimator", &AdditiveBGScene::charaAnimator);
}

void AdditiveBGScene::ShowChara(int charaId)
{
    if (charaId == showingCharaId)
        return;
    showingCharaId = charaId;
    const auto* row = MasterDataManager::Instance().GetBattleCharaById(charaId);
    charaNameText->SetText(row ? row->name : "");

    // The load for the former character is dropped first, or its late callback could put the old
    // picture under the new name.
    pictureLoad.Dispose();
    pictureLoad = ResourceLoadManager::Instance().menuCharaSpriteLoader.LoadAsset(
        *this, charaId, [this](const Asset<MenuCharaSpriteInfo>& info) {
            for (const Ref<Image>& image : {charaImage, charaImageShadow}) {
                image->sprite = info ? info->standSprite : nullptr;
                // Without a picture both images are switched off, but "Show" still plays.
                image->SetEnabled(info != nullptr);
            }
            charaAnimator->Play("Show");
        });
}

void AdditiveBGScene::HideChara()
{
    if (showingCharaId <= 0)
        return;
    showingCharaId = 0;
    pictureLoad.Dispose();
    charaAnimator->Play("Hide");
}

} // namespace Sorvanta
