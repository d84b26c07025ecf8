#include "app/dev/DevelopmentTools.h"

namespace Sorvanta {

void InstallDevelopmentTools() {}

} // namespace Sorvanta
