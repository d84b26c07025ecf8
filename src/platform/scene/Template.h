#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Result.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A tree of objects and components, described in XML, from which copies are made (docs/data-files.md).
class Template {
public:
    static constexpr std::string_view assetFolder = "templates/";

    /// Checks every field and loads every asset that the file names.
    static Result<Asset<Template>> Load(const std::string& path);
    static Result<Asset<Template>> Parse(std::string_view xml, std::string name = "template");

    /// A new copy under `parent`, or at the top of the active scene. A handle that cannot be filled is logged.
    Ref<GameObject> Instantiate(Ref<GameObject> parent = {}) const;

    /// What is wrong with the handles between its objects; finding out runs no creation hook.
    std::vector<Failure> FindBrokenLinks() const;

private:
    static Result<Asset<Template>> FromDocument(Result<DataNode> document);

    std::shared_ptr<const DataNode> root;
    std::vector<Asset<void>> dependencies;
};

/// A new copy of an object as its scene or template describes it (not as it now is), switched on.
Ref<GameObject> InstantiateCopy(const GameObject& original, Ref<GameObject> parent = {});

void ReportMissingComponent(const GameObject& object, const std::type_info& type);

/// The copy's component of that type. When it has none, that is logged and the copy is destroyed.
template <class T>
Ref<T> RootComponent(const Ref<GameObject>& copy)
{
    T* component = copy ? copy->GetComponent<T>() : nullptr;
    if (copy && !component) {
        ReportMissingComponent(*copy, typeid(T));
        copy->Destroy();
    }
    return component;
}

/// A template whose root carries a `T`. As a field it is the template's name: `rowTemplate="quest/Row"`.
template <class T>
struct TemplateOf {
    explicit operator bool() const { return source != nullptr; }

    /// The `T` of a new copy; empty when there is no template.
    Ref<T> Instantiate(Ref<GameObject> parent = {}) const
    {
        return source ? RootComponent<T>(source->Instantiate(std::move(parent))) : nullptr;
    }

    Asset<Template> source;
};

template <class T>
struct FieldReader;
struct ReadContext;

Status ReadTemplateName(std::string_view name, Asset<Template>& value, ReadContext& context);

template <class T>
struct FieldReader<TemplateOf<T>> {
    static Status FromText(std::string_view name, TemplateOf<T>& value, ReadContext& context)
    {
        return ReadTemplateName(name, value.source, context);
    }
};

} // namespace Platform
