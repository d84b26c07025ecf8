#include "app/Hooks.h"

namespace Sorvanta {

void InstallHooks() {}

} // namespace Sorvanta
