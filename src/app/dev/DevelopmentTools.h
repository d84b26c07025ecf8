#pragma once

namespace Sorvanta {

/// Adds to an installed game what only `sorvanta-dev` has.
void InstallDevelopmentTools();

} // namespace Sorvanta
