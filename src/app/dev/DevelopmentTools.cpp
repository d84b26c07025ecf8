#include "app/dev/DevelopmentTools.h"

#include "app/dev/SampleComponents.h"

namespace Sorvanta {

void InstallDevelopmentTools()
{
    RegisterSampleComponents();
}

} // namespace Sorvanta
