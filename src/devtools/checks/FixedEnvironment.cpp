/*
 * Gives a scene a fixed environment by passing the configured type to the environment manager at
 * the start, or does nothing if there is no manager.
 */
#include "devtools/checks/FixedEnvironment.h"

#include "battle/stage/environment/EnvironmentManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void FixedEnvironment::Describe(Fields<FixedEnvironment>& fields)
{
    fields.Add("type", &FixedEnvironment::type);
}

void FixedEnvironment::Start()
{
    if (const auto manager = EnvironmentManager::Instance())
        manager->SetEnvironment(type);
}

} // namespace Sorvanta
