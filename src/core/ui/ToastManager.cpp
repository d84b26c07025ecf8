#include "core/ui/ToastManager.h"

#include "platform/data/Fields.h"

namespace Sorvanta {

void ToastManager::Describe(Fields<ToastManager>& fields)
{
    fields.Require("saveToastAnimator", &ToastManager::saveToastAnimator);
    fields.Require("achievementToastAnimator", &ToastManager::achievementToastAnimator);
}

} // namespace Sorvanta
