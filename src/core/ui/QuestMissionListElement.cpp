/*
 * Shows one mission in a list and provides the star tint that other views can share.
 */
#include "core/ui/QuestMissionListElement.h"

#include "platform/data/Fields.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

// Half of each colour channel at full alpha, so an unmet star is darker but not see-through.
constexpr Color unmetTint{0.5f, 0.5f, 0.5f, 1};

} // namespace

void QuestMissionListElement::Describe(Fields<QuestMissionListElement>& fields)
{
    fields.Require("starImage", &QuestMissionListElement::starImage);
    fields.Require("nameText", &QuestMissionListElement::nameText);
}

Color QuestMissionListElement::StarColor(bool isCleared)
{
    return isCleared ? Color::White() : unmetTint;
}

void QuestMissionListElement::SetUp(const QuestMissionData& data, bool isCleared)
{
    // Set either way, so that an element can be set up again.
    starImage->color = StarColor(isCleared);
    nameText->SetText(data.MissionName());
}

} // namespace Sorvanta
