/*
 * Turns the pencil effect on in high graphic mode and off otherwise.
 */
#include "battle/stage/environment/ImageEffectManager.h"

#include "battle/stage/environment/PostProcessPencil.h"
#include "core/state/GameManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void ImageEffectManager::Describe(Fields<ImageEffectManager>& fields)
{
    fields.Require("postProcessPencil", &ImageEffectManager::postProcessPencil);
}

// Reads the setting only when called, so it has to be called again after the setting changes.
void ImageEffectManager::UpdatePostProcessPencilActive()
{
    if (postProcessPencil)
        postProcessPencil->SetEnabled(GameManager::Instance().SettingInfo().isHighGraphicMode);
}

} // namespace Sorvanta
