/*
 * Fills the popup with the help entries of one kind, in the order of HelpManager's list, by making
 * a row from the template for each match. SetUp adds rows and removes none, so it expects a popup
 * that has not been filled yet.
 */
#include "core/ui/help/HelpPopup.h"

#include "core/localization/LocalizationManager.h"
#include "core/ui/help/HelpListElement.h"
#include "core/ui/help/HelpManager.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void HelpPopup::Describe(Fields<HelpPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("helpHolderTr", &HelpPopup::helpHolderTr);
    fields.Require("helpItemTemplate", &HelpPopup::helpItemTemplate);
    fields.Require("battleGistObj", &HelpPopup::battleGistObj);
    fields.Require("spellDeckGistObj", &HelpPopup::spellDeckGistObj);
}

void HelpPopup::SetUp(HelpType helpType)
{
    ShowGist(helpType);
    for (const HelpData& help : HelpManager::Instance().HelpList()) {
        if (help.Type() == helpType)
            helpItemTemplate.Instantiate(helpHolderTr)->SetUp(help);
    }
}

/// The entries are Japanese, so a player of another language reads their gist first, that of this kind leading.
void HelpPopup::ShowGist(HelpType helpType)
{
    // Both gists then stay as the template left them.
    if (LocalizationManager::IsJapanese())
        return;
    // Both gists are shown whatever the kind, which only decides the one that moves to the front.
    battleGistObj->SetActive(true);
    spellDeckGistObj->SetActive(true);
    (helpType == HelpType::SpellDeck ? spellDeckGistObj : battleGistObj)->SetSiblingIndex(0);
}

} // namespace Sorvanta
