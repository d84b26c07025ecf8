/*
 * Registers the field behind UiCamera, which lends the camera to other scenes.
 */
#include "core/scenes/MainCameraManager.h"

#include "platform/data/Fields.h"
#include "platform/graphics/Camera.h"

namespace Sorvanta {

void MainCameraManager::Describe(Fields<MainCameraManager>& fields)
{
    fields.Add("uiCamera", &MainCameraManager::uiCamera);
}

} // namespace Sorvanta
