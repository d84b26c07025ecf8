#pragma once

#include "core/scenes/SceneBase.h"

namespace Platform {
class Image;
class Text;
} // namespace Platform

namespace Sorvanta {

/// The background under every screen but home. It can show one character.
class AdditiveBGScene : public SceneBase {
public:
    static void Describe(Fields<AdditiveBGScene>& fields);

    void ShowChara(int charaId);
    void HideChara();
    /// 0 for none.
    int ShowingCharaId() const { return showingCharaId; }

private:
    Ref<Image> charaImage;
    Ref<Image> charaImageShadow;
    Ref<Text> charaNameText;
    Ref<Animator> charaAnimator;
    int showingCharaId = 0;
    Subscription pictureLoad;
};

} // namespace Sorvanta
