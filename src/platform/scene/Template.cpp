/*
 * Turns XML into checked templates and templates into objects. Load and Parse both end in
 * FromDocument, which lets ObjectBuilder check the whole description before a Template exists.
 * Each copy is then built afresh from that shared, constant description.
 */
#include "platform/scene/Template.h"

#include "platform/base/Log.h"
#include "platform/scene/ObjectBuilder.h"

namespace Platform {

Result<Asset<Template>> Template::Load(const std::string& path)
{
    return FromDocument(LoadDocument(path));
}

Result<Asset<Template>> Template::Parse(std::string_view xml, std::string name)
{
    auto document = DataNode::Parse(xml, std::move(name));
    // A failed parse counts as expanded here, so that FromDocument passes on the parse error
    // itself.
    const Status expanded = document ? ExpandDocument(*document) : Status{};
    return expanded ? FromDocument(std::move(document)) : expanded.Error();
}

Result<Asset<Template>> Template::FromDocument(Result<DataNode> document)
{
    if (!document)
        return document.Error();
    if (document->name != "Object" && document->name != "Scene")
        return document->origin.Blame("the root must be an Object or a Scene");
    ReadContext context;
    if (const Status status = ObjectBuilder::Check(*document, context); !status)
        return status.Error();

    const auto loaded = std::make_shared<Template>();
    loaded->root = std::make_shared<const DataNode>(std::move(*document));
    // Checking has gathered the assets that the fields name; keeping them here holds them for as
    // long as the template lives.
    loaded->dependencies = std::move(context.assets);
    return loaded;
}

Ref<GameObject> Template::Instantiate(Ref<GameObject> parent) const
{
    return ObjectBuilder(root, std::move(parent)).BringToLife();
}

std::vector<Failure> Template::FindBrokenLinks() const
{
    // This builds a real tree for a moment, so OnAttach does run.
    return ObjectBuilder(root, {}).Abandon();
}

Ref<GameObject> InstantiateCopy(const GameObject& original, Ref<GameObject> parent)
{
    const Ref<GameObject> copy = ObjectBuilder(ObjectBuilder::DefinitionOf(original), std::move(parent)).BringToLife();
    // Comes after the creation hooks, which thus still see the active state that the description
    // gives.
    copy->SetActive(true);
    return copy;
}

void ReportMissingComponent(const GameObject& object, const std::type_info& type)
{
    Log::Error("{} has no {}", object.Path(), TypeName(type));
}

Status ReadTemplateName(std::string_view name, Asset<Template>& value, ReadContext& context)
{
    return FieldReader<Asset<Template>>::FromText(name, value, context);
}

} // namespace Platform
