#pragma once

namespace Sorvanta {

/// Gives the low floors their ways of reaching the high ones.
void InstallHooks();

} // namespace Sorvanta
