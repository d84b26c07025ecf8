/*
 * Sends and clears the game's notification through the native bridge, naming the native class and
 * method as text.
 */
#include "core/services/LocalNotificationManager.h"

#include "platform/base/Singletons.h"
#include "platform/services/NativeBridge.h"

namespace Sorvanta {
namespace {

constexpr const char* nativeClass = "jp.vorel.duskgrove3d.LocalNotification";
// Shared by both calls, so that clearing names the notification that was sent.
constexpr int notificationId = 1;

} // namespace

void LocalNotificationManager::SendNotification(std::string message, int interval)
{
    Singleton<NativeBridge>().Call({nativeClass, "sendNotification", {interval, notificationId, std::move(message)}});
}

void LocalNotificationManager::ClearNotification()
{
    Singleton<NativeBridge>().Call({nativeClass, "clearNotification", {notificationId}});
}

} // namespace Sorvanta
