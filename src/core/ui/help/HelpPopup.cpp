#include "core/ui/help/HelpPopup.h"

#include "core/ui/help/HelpListElement.h"
#include "core/ui/help/HelpManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void HelpPopup::Describe(Fields<HelpPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("helpHolderTr", &HelpPopup::helpHolderTr);
    fields.Require("helpItemTemplate", &HelpPopup::helpItemTemplate);
}

void HelpPopup::SetUp(HelpType helpType)
{
    for (const HelpData& help : HelpManager::Instance().HelpList()) {
        if (help.Type() == helpType)
            helpItemTemplate.Instantiate(helpHolderTr)->SetUp(help);
    }
}

} // namespace Sorvanta
