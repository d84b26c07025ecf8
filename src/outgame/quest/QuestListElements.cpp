/*
 * Fills the rows of the area list and of the quest list. Both hand their name, picture and
 * progress to `Show` in the shared base, and the quest row then adds mission stars, drop icons and
 * a long press that opens the details. Taps are not handled here: the quest row offers them as a
 * stream, and whoever lists the rows decides what a tap does.
 */
#include "outgame/quest/QuestListElements.h"

#include "content/master/QuestTables.h"
#include "content/records/QuestData.h"
#include "content/records/RowOrBlank.h"
#include "core/audio/SoundEffectManager.h"
#include "core/ui/QuestMissionListElement.h"
#include "core/ui/UIComponentExtensions.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/quest/QuestDetailPopup.h"
#include "outgame/quest/QuestDisplay.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr float tapThrottleSeconds = 0.5f;
// Goes only to the tap stream below. `OnLongPress` is called without a duration, so a new value
// here does not alter that call.
constexpr float longPressSeconds = 0.5f;

} // namespace

void QuestRowBase::Describe(Fields<QuestRowBase>& fields)
{
    fields.Require("button", &QuestRowBase::button);
    fields.Require("fieldImage", &QuestRowBase::fieldImage);
    fields.Require("questAreaNameText", &QuestRowBase::questAreaNameText);
    fields.Require("clearedObj", &QuestRowBase::clearedObj);
    fields.Require("completedObj", &QuestRowBase::completedObj);
}

void QuestRowBase::Show(const std::string& name, const std::string& resourceName, bool isCleared, bool isCompleted)
{
    ShowFieldPicture(*fieldImage, resourceName);
    questAreaNameText->SetText(name);
    // At most one badge shows, and completion wins: a quest both cleared and completed shows only
    // the completed one, and one that is neither shows none.
    clearedObj->SetActive(isCleared && !isCompleted);
    completedObj->SetActive(isCompleted);
}

void QuestAreaListElement::Describe(Fields<QuestAreaListElement>& fields)
{
    fields.Inherit<QuestRowBase>();
}

void QuestAreaListElement::SetUp(const QuestAreaData& data)
{
    const auto& area = RowOrBlank(data.Master());
    Show(area.name, area.resourceName, data.isCleared, data.isCompleted);
}

void QuestListElement::Describe(Fields<QuestListElement>& fields)
{
    fields.Inherit<QuestRowBase>();
    fields.Require("starImage1", &QuestListElement::starImage1);
    fields.Require("starImage2", &QuestListElement::starImage2);
    fields.Require("dropItemHolderTr", &QuestListElement::dropItemHolderTr);
    fields.Require("itemIconTemplate", &QuestListElement::itemIconTemplate);
    fields.Add("dropItemScale", &QuestListElement::dropItemScale);
}

void QuestListElement::SetUp(const QuestData& data)
{
    const auto& quest = RowOrBlank(data.Master());
    Show(quest.name, quest.resourceName, data.IsCleared(), data.IsCompleted());
    // Each star follows its own mission, so the second can be lit while the first is not.
    starImage1->color = QuestMissionListElement::StarColor(data.IsMission1Cleared());
    starImage2->color = QuestMissionListElement::StarColor(data.IsMission2Cleared());
    // Icons are added to those already in the holder, so a row is meant to be set up once.
    AddDropIcons(data, itemIconTemplate, *dropItemHolderTr, dropItemScale);
    // The handler keeps its own copy of the quest, because the press can come long after the
    // caller's reference has ended.
    OnLongPress(button, [data] {
        PopupManager::Instance().Open<QuestDetailPopup>()->SetUp(data);
        SoundEffectManager::Instance().PlayDetailedButtonSound();
    });
}

Stream<> QuestListElement::OnButtonClickAsObservable() const
{
    // Passes both durations along, so that the stream can tell a tap from the long press on the
    // same button.
    return UIComponentExtensions::OnClickAsObservableSafety(*button, tapThrottleSeconds, longPressSeconds);
}

} // namespace Sorvanta
