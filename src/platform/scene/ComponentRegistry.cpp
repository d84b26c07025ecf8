/*
 * Keeps the component types by name in one map for the whole process; adding a name again replaces
 * its type.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/base/Singletons.h"

#include <unordered_map>

namespace Platform::ComponentRegistry {
namespace {

struct Types : std::unordered_map<std::string, ComponentType, TextHash, std::equal_to<>> {};

} // namespace

void Add(std::string name, ComponentType type)
{
    Singleton<Types>().insert_or_assign(std::move(name), type);
}

// The pointer stays valid while other types are added, since the map does not move its elements.
const ComponentType* Find(std::string_view name)
{
    const auto found = Singleton<Types>().find(name);
    return found == Singleton<Types>().end() ? nullptr : &found->second;
}

} // namespace Platform::ComponentRegistry
