#pragma once

namespace Sorvanta {

/// Registers the components of the quest launcher, the asset checks and the test scripts.
void RegisterCheckComponents();

} // namespace Sorvanta
