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
    void ShowGist(HelpType helpType);

    Ref<GameObject> helpHolderTr;
    TemplateOf<HelpListElement> helpItemTemplate;
    /// The gist of each kind's entries for players of other languages; hidden in Japanese.
    Ref<GameObject> battleGistObj;
    Ref<GameObject> spellDeckGistObj;
};

} // namespace Sorvanta
