#pragma once

#include "devtools/debugoptions/BattleDebugQuestUI.h"
#include "platform/scene/Template.h"

namespace Sorvanta::Tools {

/// A track, a character or a voice in the voice check's lists.
class VoiceCheckerListItem : public DebugTool::BattleDebugQuestUI {
public:
    Stream<> OnButtonClickAsObservable() const { return ButtonOnClickAsObservable(); }
};

/// Plays any track and any voice of any character, and opens the volume settings.
class VoiceCheckerManager : public View {
public:
    static void Describe(Fields<VoiceCheckerManager>& fields);

private:
    void Start() override;
    void ListVoices(int charaId);
    void AddRow(const Ref<GameObject>& holder, std::string_view name, Action onClicked);

    Ref<Button> volumeButton;
    Ref<GameObject> bgmHolderTr;
    Ref<GameObject> charaHolderTr;
    Ref<GameObject> voiceHolderTr;
    TemplateOf<VoiceCheckerListItem> listItemTemplate;
    int selectingCharaId = 1;
    Subscription voiceLoad;
};

} // namespace Sorvanta::Tools
