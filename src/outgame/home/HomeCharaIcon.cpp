/*
 * Loads a character's menu sprites and, once they arrive, puts the bust and background colour on
 * the button.
 */
#include "outgame/home/HomeCharaIcon.h"

#include "content/loading/ResourceLoadManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Sorvanta {

void HomeCharaIcon::Describe(Fields<HomeCharaIcon>& fields)
{
    fields.Require("button", &HomeCharaIcon::button);
    fields.Require("bgImage", &HomeCharaIcon::bgImage);
    fields.Require("charaImage", &HomeCharaIcon::charaImage);
}

void HomeCharaIcon::SetUp(int charaId)
{
    ResourceLoadManager::Instance().menuCharaSpriteLoader.LoadAsset(*this, charaId, [this](const auto& sprites) {
        // When there are no sprites, both images keep what they had, so the icon may still show
        // its earlier look.
        if (!sprites)
            return;
        charaImage->sprite = sprites->bustUpSprite;
        bgImage->color = sprites->bgColor;
    });
}

} // namespace Sorvanta
