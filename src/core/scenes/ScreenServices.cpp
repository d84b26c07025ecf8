/*
 * Caps the width of the canvases at SCREEN_WIDTH when the letterbox singleton is created.
 */
#include "core/scenes/ScreenServices.h"

#include "core/define/Define.h"
#include "platform/ui/UiSystem.h"

namespace CommonLibrary {

void LetterBoxManager::OnCreate()
{
    UiSystem::Current().widestCanvas = Define::SCREEN_WIDTH;
}

} // namespace CommonLibrary
