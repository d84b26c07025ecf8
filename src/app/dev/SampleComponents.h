#pragma once

namespace Sorvanta {

/// Registers the components of the sample scenes, the camera tools and the prototype battle.
void RegisterSampleComponents();

} // namespace Sorvanta
