/*
 * Fills three lists for listening: music tracks, characters, and the voices of the chosen
 * character. A click on a character only stores its id; a watch on that id calls ListVoices, which
 * clears the old rows, starts a load and adds the new rows when it ends. Rows of all three lists
 * are made by AddRow and differ only in holder, name and action.
 */
#include "devtools/checks/VoiceCheckerManager.h"

#include "content/loading/ResourceLoadManager.h"
#include "content/master/MasterDataManager.h"
#include "core/audio/CharaVoiceInfo.h"
#include "core/audio/SoundManager.h"
#include "core/ui/popups/PopupManager.h"
#include "outgame/menu/SettingsPopups.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"

namespace Sorvanta::Tools {

void VoiceCheckerManager::Describe(Fields<VoiceCheckerManager>& fields)
{
    fields.Require("volumeButton", &VoiceCheckerManager::volumeButton);
    fields.Require("bgmHolderTr", &VoiceCheckerManager::bgmHolderTr);
    fields.Require("charaHolderTr", &VoiceCheckerManager::charaHolderTr);
    fields.Require("voiceHolderTr", &VoiceCheckerManager::voiceHolderTr);
    fields.Require("listItemTemplate", &VoiceCheckerManager::listItemTemplate);
}

void VoiceCheckerManager::Start()
{
    for (const auto& track : MasterDataManager::Instance().BgmMaster())
        AddRow(bgmHolderTr, track.name, [this, id = track.id] { SoundManager::Instance().LoadAndPlayBgm(*this, id); });
    // The id is copied into the handler, which runs long after this loop has ended.
    for (const auto& chara : MasterDataManager::Instance().BattleCharaMaster())
        AddRow(charaHolderTr, chara.name, [this, id = chara.id] { selectingCharaId = id; });
    Watch([this] { return selectingCharaId; }, [this](int charaId) { ListVoices(charaId); });
    OnClick(volumeButton, [] { PopupManager::Instance().Open<SoundSettingsPopup>()->SetUp(); });
}

void VoiceCheckerManager::ListVoices(int charaId)
{
    const auto addRows = [this](const Asset<CharaVoiceInfo>& voices) {
        // A load may end without voices to show, and the list then stays empty.
        if (!voices)
            return;
        // The handler holds its own copy of the entry, so it does not refer back into the loaded
        // list.
        for (const VoiceInfo& info : voices->voiceInfoList)
            AddRow(voiceHolderTr, NameOf(info.type), [info] { SoundManager::Instance().PlayVoice(info.voice); });
    };
    // The old rows go before the load starts, so that they do not stand under the newly chosen
    // character while it runs.
    voiceHolderTr->DestroyChildren();
    // A slow load must not add the last character's voices to this one's.
    voiceLoad.Dispose();
    voiceLoad = ResourceLoadManager::Instance().charaVoiceLoader.LoadAsset(*this, charaId, addRows);
}

void VoiceCheckerManager::AddRow(const Ref<GameObject>& holder, std::string_view name, Action onClicked)
{
    const Ref<VoiceCheckerListItem> row = listItemTemplate.Instantiate(holder);
    row->SetUp(name);
    // The listener is registered on the row and not on this manager, as voice rows come and go
    // with each character while the manager stays.
    row->Listen(row->OnButtonClickAsObservable(), std::move(onClicked));
}

} // namespace Sorvanta::Tools
