#pragma once

#include "platform/assets/AssetCache.h"
#include "platform/base/Ref.h"
#include "platform/base/Strings.h"
#include "platform/data/Describe.h"
#include "platform/data/Documents.h"
#include "platform/data/FieldList.h"
#include "platform/data/Values.h"

// What a field may be, and how data spells it:
//
//   a plain value (Values.h)   an attribute, or an element that holds the text
//   a described struct         an element that bears the field's name
//   Ref<T>                     the name of a nearby object ("Close", "Header/Title"), or "." for this one
//   Asset<T>                   the asset's name; a described asset may instead be written out as an element
//   std::optional<T>           as T
//   std::vector<T>             one element for each entry, or the entries as the words of one attribute
namespace Platform {

template <class T>
concept Described = requires
{
    &T::Describe;
};

template <class T>
const FieldList& FieldsOf();

template <class T>
struct FieldReader {
    static_assert(PlainValue<T> || Described<T>, "this type cannot be a field");

    static Status FromText(std::string_view text, T& value, ReadContext&)
    {
        if constexpr (PlainValue<T>)
            return ParseValue(text, value);
        else
            return Fail("must be written as an element");
    }

    static Status FromElement(const DataNode& node, T& value, ReadContext& context) requires Described<T>
    {
        return FieldsOf<T>().Read(&value, node, context);
    }
};

/// Reads an element: as the type itself reads one, or else as the text that it holds.
template <class T>
Status ReadElement(const DataNode& node, T& value, ReadContext& context)
{
    if constexpr (requires { FieldReader<T>::FromElement(node, value, context); }) {
        return FieldReader<T>::FromElement(node, value, context);
    } else {
        context.origin = node.origin;
        const Status status = FieldReader<T>::FromText(node.Get("text"), value, context);
        return status ? status : node.origin.Blame(status.Reason());
    }
}

/// How a type becomes an asset. It either has `static Result<Asset<T>> Load(const std::string& path)`, which may
/// be called on any thread, or is described and loads from XML. It may set `assetFolder` ("pictures/") and
/// `assetExtension` (".png") as static string views.
template <class T>
const AssetType& AssetTypeOf()
{
    static const AssetType type = [] {
        AssetType made{typeid(T), "", ".xml", [](const std::string& path) -> Result<Asset<void>> {
                           if constexpr (requires { T::Load(path); }) {
                               const auto loaded = T::Load(path);
                               return loaded ? Result<Asset<void>>(*loaded) : loaded.Error();
                           } else {
                               auto asset = std::make_shared<T>();
                               const Status status = ReadDataFile(path, FieldsOf<T>(), asset.get());
                               return status ? Result<Asset<void>>(asset) : status.Error();
                           }
                       }};
        if constexpr (requires { T::assetFolder; })
            made.folder = T::assetFolder;
        if constexpr (requires { T::assetExtension; })
            made.extension = T::assetExtension;
        return made;
    }();
    return type;
}

template <class T>
struct FieldReader<Asset<T>> {
    static Status FromText(std::string_view name, Asset<T>& value, ReadContext& context)
    {
        value = nullptr;
        if (name.empty())
            return {};
        const auto loaded = AssetCache::Load(AssetTypeOf<T>(), AssetTypeOf<T>().folder, name);
        if (!loaded)
            return loaded.Error();
        value = std::static_pointer_cast<const T>(context.assets.emplace_back(*loaded));
        return {};
    }

    static Status FromElement(const DataNode& node, Asset<T>& value, ReadContext& context) requires Described<T>
    {
        const auto asset = std::make_shared<T>();
        value = asset;
        return ReadElement(node, *asset, context);
    }
};

template <class T>
struct FieldReader<Ref<T>> {
    static Status FromText(std::string_view path, Ref<T>& value, ReadContext& context)
    {
        const auto bind = [&value](auto& candidate) { return static_cast<bool>(value = dynamic_cast<T*>(&candidate)); };
        if (!path.empty())
            context.links.push_back({std::string(path), &typeid(T), bind, context.origin});
        return {};
    }
};

template <class T>
struct FieldReader<std::optional<T>> {
    static Status FromText(std::string_view text, std::optional<T>& value, ReadContext& context)
    {
        return FieldReader<T>::FromText(text, value.emplace(), context);
    }

    static Status FromElement(const DataNode& node, std::optional<T>& value, ReadContext& context)
    {
        return ReadElement(node, value.emplace(), context);
    }
};

// A list takes its final size before it is filled, because links point at its entries.
template <class T>
struct FieldReader<std::vector<T>> {
    static Status FromText(std::string_view text, std::vector<T>& list, ReadContext& context)
    {
        const auto words = SplitWords(text);
        return Fill(list, words.size(), [&](size_t i) { return FieldReader<T>::FromText(words[i], list[i], context); });
    }

    static Status FromElements(const std::vector<const DataNode*>& nodes, std::vector<T>& list, ReadContext& context)
    {
        return Fill(list, nodes.size(), [&](size_t i) { return ReadElement(*nodes[i], list[i], context); });
    }

    static Status Fill(std::vector<T>& list, size_t count, const auto& readEntry)
    {
        list = std::vector<T>(count);
        for (size_t i = 0; i < count; ++i) {
            if (Status status = readEntry(i); !status)
                return status;
        }
        return {};
    }
};

template <class T>
concept Animatable = std::is_arithmetic_v<T> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4> || std::same_as<T, Color>;

template <Animatable T>
Vector4 ToNumbers(T value)
{
    if constexpr (std::is_arithmetic_v<T>) {
        return Vector4(static_cast<float>(value));
    } else if constexpr (std::same_as<T, Color>) {
        return value.ToVector();
    } else {
        Vector4 numbers(0);
        for (int i = 0; i < T::length(); ++i)
            numbers[i] = value[i];
        return numbers;
    }
}

template <Animatable T>
T FromNumbers(Vector4 numbers)
{
    if constexpr (std::same_as<T, bool>)
        return numbers.x >= 1;
    else if constexpr (std::is_arithmetic_v<T>)
        return static_cast<T>(numbers.x);
    else if constexpr (std::same_as<T, Color>)
        return Color::From(numbers);
    else
        return T(numbers);
}

/// The field for a member of type `M`, which `locate` finds in its object.
template <class M>
Field MakeField(std::string_view name, std::function<M&(void*)> locate)
{
    Field field{name};
    field.readText = [locate](void* object, std::string_view text, ReadContext& context) {
        M scratch{};
        return FieldReader<M>::FromText(text, object ? locate(object) : scratch, context);
    };
    field.readElements = [locate](void* object, const std::vector<const DataNode*>& nodes, ReadContext& context) {
        M scratch{};
        M& value = object ? locate(object) : scratch;
        if constexpr (requires { &FieldReader<M>::FromElements; })
            return FieldReader<M>::FromElements(nodes, value, context);
        else
            return ReadElement(*nodes.back(), value, context);
    };
    if constexpr (Animatable<M>) {
        field.getNumbers = [locate](const void* object) { return ToNumbers(locate(const_cast<void*>(object))); };
        field.setNumbers = [locate](void* object, Vector4 numbers) { locate(object) = FromNumbers<M>(numbers); };
    }
    return field;
}

} // namespace Platform
