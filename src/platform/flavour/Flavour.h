#pragma once

namespace Platform {

/// Whether this is a development build. The program settles it when it is linked, by the flavour that it takes.
bool IsDevelopmentBuild();

/// Exists only in the switchable flavour, which lets the tests and tools stand in for either program.
void PretendDevelopmentBuild(bool isDevelopment);

} // namespace Platform
