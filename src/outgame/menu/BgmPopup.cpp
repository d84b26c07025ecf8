/*
 * Lists the music tracks from the master table and plays the one that is tapped. BgmPopup makes
 * one row for each track and listens to it, and the row itself decides from the track's unlock
 * state whether it can be pressed.
 */
#include "outgame/menu/BgmPopup.h"

#include "content/master/MasterDataManager.h"
#include "content/records/BgmData.h"
#include "content/records/RowOrBlank.h"
#include "core/audio/SoundManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

void BgmListElement::Describe(Fields<BgmListElement>& fields)
{
    fields.Require("nameText", &BgmListElement::nameText);
    fields.Require("arrangerText", &BgmListElement::arrangerText);
    fields.Require("button", &BgmListElement::button);
    fields.Require("disabledObj", &BgmListElement::disabledObj);
}

void BgmListElement::SetUp(const BgmData& bgmData)
{
    nameText->SetText(bgmData.Name());
    arrangerText->SetText("Arranged by " + RowOrBlank(bgmData.Master()).arrange);
    // The button and the cover use the same unlock state in opposite ways, so a locked track is
    // both covered and unable to start.
    button->SetInteractable(bgmData.IsUnlocked());
    disabledObj->SetActive(!bgmData.IsUnlocked());
}

void BgmPopup::Describe(Fields<BgmPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("bgmHolderTr", &BgmPopup::bgmHolderTr);
    fields.Require("bgmListElementTemplate", &BgmPopup::bgmListElementTemplate);
}

void BgmPopup::SetUp()
{
    // Locked tracks get a row too. Rows are added to whatever the holder already contains, so
    // SetUp expects one call for each popup.
    for (const auto& track : MasterDataManager::Instance().BgmMaster()) {
        const Ref<BgmListElement> row = bgmListElementTemplate.Instantiate(bgmHolderTr);
        row->SetUp(BgmData(track.id));
        // The id is copied into the handler, because the tap comes after the loop has ended.
        Listen(row->OnButtonClickedAsObservable(),
               [this, id = track.id] { SoundManager::Instance().LoadAndPlayBgm(*this, id); });
    }
}

} // namespace Sorvanta
