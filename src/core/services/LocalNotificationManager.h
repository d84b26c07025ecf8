#pragma once

#include "core/base/Namespaces.h"

#include <string>

namespace Sorvanta {

/// The two calls of the native notification part, which also settles what `interval` means.
struct LocalNotificationManager {
    static void SendNotification(std::string message, int interval);
    static void ClearNotification();
};

} // namespace Sorvanta
