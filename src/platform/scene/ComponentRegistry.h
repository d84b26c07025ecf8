#pragma once

#include "platform/data/Fields.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A kind of component that data files can name.
struct ComponentType {
    const std::type_info* id;
    std::unique_ptr<Component> (*make)();
    const FieldList& (*fields)();
};

/// The components that data files can name. All are added at start-up, before anything is loaded.
namespace ComponentRegistry {

void Add(std::string name, ComponentType type);
const ComponentType* Find(std::string_view name);

/// Adds each type under its own name, without its namespace.
template <std::derived_from<Component>... Types>
void Add()
{
    (Add(TypeName(typeid(Types)),
         {&typeid(Types), []() -> std::unique_ptr<Component> { return std::make_unique<Types>(); }, FieldsOf<Types>}),
     ...);
}

} // namespace ComponentRegistry
} // namespace Platform
