#pragma once

#include "platform/base/Result.h"

#include <string>

namespace Platform {

/// The 32 hexadecimal digits that name this device: the machine id or, on a system without one, a random id that is
/// made once and kept in the data folder. It fails rather than guess, since saves are enciphered with it.
Result<std::string> DeviceIdentifier();

} // namespace Platform
