#pragma once

#include "content/records/QuestData.h"
#include "core/ui/popups/PopupBase.h"

namespace Sorvanta {

class ItemIcon;

/// Lets the player start a quest, settle it with a skip ticket, or watch a video for such a ticket.
class QuestSortiePopup : public PopupBase {
public:
    void SetUp(QuestData questData);
    static void Describe(Fields<QuestSortiePopup>& fields);

    /// Calls back only if every owned character's deck is full. A full inventory is warned of first, and the player
    /// may then back out.
    static void CheckSpellCount(Action onChecked);

private:
    void SetUpTicket();
    void Sortie();
    void Skip();

    Ref<Text> questNameText;
    Ref<Image> fieldImage;
    Ref<ItemIcon> skipTicketItemIcon;
    Ref<Button> sortieButton;
    Ref<Button> skipSortieButton;
    Ref<Button> getSkipTicketButton;
    Ref<Text> restTimeText;

    QuestData quest;
};

} // namespace Sorvanta
