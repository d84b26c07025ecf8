/*
 * Builds a field's asset name from its id, loads the template and places it under the holder. Both
 * public setters go through SetField, which numbers the requests so that only the latest one puts
 * a field on the stage.
 */
#include "battle/stage/environment/FieldManager.h"

#include "content/loading/ResourceLoadManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void FieldManager::Describe(Fields<FieldManager>& fields)
{
    fields.Require("fieldHolderTr", &FieldManager::fieldHolderTr);
}

void FieldManager::SetBattleField(int fieldId, Action onLoadCompleted)
{
    // At least two digits: 3 gives "BattleField03", and 100 gives "BattleField100".
    SetField(fmt::format("BattleField{:02}", fieldId),
             [onLoadCompleted = std::move(onLoadCompleted)](const auto&) { Call(onLoadCompleted); });
}

void FieldManager::SetHomeField(int fieldId, std::function<void(Ref<HomeFieldController>)> onLoadCompleted)
{
    SetField(fmt::format("HomeField{:02}", fieldId),
             [onLoadCompleted = std::move(onLoadCompleted)](const Ref<FieldControllerBase>& field) {
                 Call(onLoadCompleted, field.As<HomeFieldController>());
             });
}

void FieldManager::SetField(const std::string& name, std::function<void(Ref<FieldControllerBase>)> onLoadCompleted)
{
    // The old field goes at once, so the holder is empty until the new one has loaded.
    fieldHolderTr->DestroyChildren();
    const auto place = [this, request = ++latestRequest, onLoadCompleted = std::move(onLoadCompleted)](
                           const TemplateOf<FieldControllerBase>& fieldTemplate) {
        // An outdated request must not place its field, or two would stand under the holder.
        const auto field = request == latestRequest ? fieldTemplate.Instantiate(fieldHolderTr) : nullptr;
        if (field)
            field->Init();
        // Called without a check, because both setters pass a lambda that itself deals with an
        // empty callback.
        onLoadCompleted(field);
    };
    ResourceLoadManager::Instance().fieldLoader.LoadAsset(*this, name, place);
}

} // namespace Sorvanta
