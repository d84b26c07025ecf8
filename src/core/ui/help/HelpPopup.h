#pragma once

#include "content/master/ContentCodes.h"
#include "core/ui/popups/PopupBase.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class HelpListElement;

/// Lists the help entries of one kind.
class HelpPopup : public PopupBase {
public:
    void SetUp(HelpType helpType);
    static void Describe(Fields<HelpPopup>& fields);

private:
    Ref<GameObject> helpHolderTr;
    TemplateOf<HelpListElement> helpItemTemplate;
};

} // namespace Sorvanta
