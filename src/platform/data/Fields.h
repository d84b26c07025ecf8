#pragma once

#include "platform/data/FieldList.h"
#include "platform/data/FieldReaders.h"

namespace Platform {

/// The one list of a type's fields, which loads it, checks it and lets animations drive it.
///
///     void Toast::Describe(Fields<Toast>& fields)
///     {
///         fields.Inherit<PopupBase>();
///         fields.Require("messageText", &Toast::messageText);
///         fields.Add("duration", &Toast::duration);
///     }
///
/// See FieldReaders.h for the types that a field may have. Names must be string literals.
template <class T>
class Fields : public FieldList {
public:
    /// A field that keeps its default when the data leaves it out.
    template <class M, class Holder>
    void Add(std::string_view name, M Holder::*member)
    {
        fields.push_back(MakeField<M>(name, [member](void* object) -> M& { return static_cast<T*>(object)->*member; }));
    }

    /// A field that the data must give.
    template <class M, class Holder>
    void Require(std::string_view name, M Holder::*member)
    {
        Add(name, member);
        fields.back().isRequired = true;
    }

    /// A value that goes through a getter and a setter (methods, or functions that take the object first).
    template <class Getter, class Setter>
    void Property(std::string_view name, Getter get, Setter set)
    {
        using M = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        Field& field = fields.emplace_back(name);
        field.readText = [get, set](void* object, std::string_view text, ReadContext& context) {
            M value = object ? std::invoke(get, *static_cast<const T*>(object)) : M{};
            Status status = FieldReader<M>::FromText(text, value, context);
            if (status && object)
                std::invoke(set, *static_cast<T*>(object), std::move(value));
            return status;
        };
        if constexpr (Animatable<M>) {
            field.getNumbers = [get](const void* object) {
                return ToNumbers(std::invoke(get, *static_cast<const T*>(object)));
            };
            field.setNumbers = [set](void* object, Vector4 numbers) {
                std::invoke(set, *static_cast<T*>(object), FromNumbers<M>(numbers));
            };
        }
    }

    /// A value of type `M` that is not kept, only acted on.
    template <class M, class Setter>
    void Shorthand(std::string_view name, Setter set)
    {
        Property(
            name, [](const T&) { return M{}; }, set);
    }

    /// A method that an animation event may call by name.
    void Event(std::string_view name, void (T::*method)())
    {
        fields.emplace_back(name).invoke = [method](void* object) { (static_cast<T*>(object)->*method)(); };
    }

    /// A check of the whole, made after its fields have been read.
    void Rule(Status (T::*check)() const)
    {
        rules.emplace_back([check](const void* object) { return (static_cast<const T*>(object)->*check)(); });
    }

    /// The fields of a base class. A type that adds none of its own needs no `Describe` at all.
    template <class Base>
    void Inherit()
    {
        AddInherited(FieldsOf<Base>(),
                     [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); });
    }

    /// The fields of a described member, written as if they were this type's own: `fields.Embed<&Toast::sound>()`.
    template <auto member>
    void Embed()
    {
        using M = std::remove_cvref_t<decltype(std::declval<T>().*member)>;
        AddInherited(FieldsOf<M>(), [](void* object) -> void* { return &(static_cast<T*>(object)->*member); });
    }
};

template <class T, class Describer>
void DescribeInto(Fields<T>& fields, void (*describe)(Fields<Describer>&))
{
    if constexpr (std::same_as<T, Describer>)
        describe(fields);
    else
        fields.template Inherit<Describer>();
}

template <class T>
const FieldList& FieldsOf()
{
    static const Fields<T> list = [] {
        Fields<T> fields;
        if constexpr (Described<T>)
            DescribeInto(fields, &T::Describe);
        fields.Index();
        return fields;
    }();
    return list;
}

} // namespace Platform
