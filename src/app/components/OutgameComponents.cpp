#include "app/components/Components.h"

#include "platform/scene/ComponentRegistry.h"

namespace Sorvanta {

void RegisterOutgameComponents()
{
    // One line for each component: ComponentRegistry::Add<Type>();
}

} // namespace Sorvanta
