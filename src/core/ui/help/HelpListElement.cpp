/*
 * Fills one help entry and sizes it by arithmetic, from the line breaks in its text.
 */
#include "core/ui/help/HelpListElement.h"

#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int lineHeight = 30;

} // namespace

void HelpListElement::Describe(Fields<HelpListElement>& fields)
{
    fields.Require("titleGroupTr", &HelpListElement::titleGroupTr);
    fields.Require("titleText", &HelpListElement::titleText);
    fields.Require("contentsGroupTr", &HelpListElement::contentsGroupTr);
    fields.Require("contentsText", &HelpListElement::contentsText);
}

void HelpListElement::SetUp(const HelpData& helpData)
{
    titleText->SetText(helpData.Title());
    contentsText->SetText(helpData.Contents());
    // The last line has no break after it, hence the one added: two breaks make 3 lines and a
    // height of 90, and an empty text still takes 30.
    const auto lines = std::ranges::count(helpData.Contents(), '\n') + 1;
    contentsGroupTr->SetSize({contentsGroupTr->Size().x, lines * lineHeight});
    // Reads the contents' new height, so it has to follow the resize above.
    Object().SetSize({Object().Size().x, titleGroupTr->Size().y + contentsGroupTr->Size().y});
}

} // namespace Sorvanta
