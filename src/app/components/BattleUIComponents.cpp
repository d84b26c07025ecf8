#include "app/components/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterBattleUIComponents()
{
    // One line for each component: ComponentRegistry::Add<Type>();
}

} // namespace Sorvanta
