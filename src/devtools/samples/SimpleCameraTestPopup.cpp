/*
 * Builds a list of camera moves from an asset and passes the chosen one to the caller. Each row
 * gets an action that already holds its move's type and index, and a tap hands that action to the
 * popup's Hide, so the popup itself stores no choice.
 */
#include "devtools/samples/SimpleCameraTestPopup.h"

#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sample {

void SimpleCameraTestItem::Describe(Fields<SimpleCameraTestItem>& fields)
{
    fields.Require("nameText", &SimpleCameraTestItem::nameText);
    fields.Require("button", &SimpleCameraTestItem::button);
}

void SimpleCameraTestItem::SetUp(std::string_view name, Action onClicked)
{
    nameText->SetText(name);
    OnClick(button, std::move(onClicked));
}

void SimpleCameraTestPopup::Describe(Fields<SimpleCameraTestPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("itemTemplate", &SimpleCameraTestPopup::itemTemplate);
    fields.Require("itemHolderTr", &SimpleCameraTestPopup::itemHolderTr);
    fields.Require("simpleCameraWorkObjectPack", &SimpleCameraTestPopup::simpleCameraWorkObjectPack);
}

void SimpleCameraTestPopup::SetUp(Selected onSelected)
{
    for (const auto& move : simpleCameraWorkObjectPack->cameraWorkDataList) {
        // A type that has no name in the enumeration is listed by its number.
        const std::string name =
            IsMember(move.type) ? std::string(NameOf(move.type)) : std::to_string(ToInt(move.type));
        // Type, index and callback are all copied, so the action depends neither on the loop
        // variable nor on the caller's function object.
        const Action report = [onSelected, type = move.type, index = move.index] { Call(onSelected, type, index); };
        if (const Ref<SimpleCameraTestItem> item = itemTemplate.Instantiate(itemHolderTr))
            item->SetUp(name, [this, report] { Hide(report); });
    }
}

} // namespace Sample
