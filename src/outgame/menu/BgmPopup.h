#pragma once

#include "core/ui/popups/PopupBase.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class BgmData;

/// One track of the music player. A locked one cannot be pressed.
class BgmListElement : public View {
public:
    void SetUp(const BgmData& bgmData);
    static void Describe(Fields<BgmListElement>& fields);

    Stream<> OnButtonClickedAsObservable() const { return Clicks(button); }

private:
    Ref<Text> nameText;
    Ref<Text> arrangerText;
    Ref<Button> button;
    Ref<GameObject> disabledObj;
};

/// The music player. The chosen track plays on until a screen starts its own.
class BgmPopup : public PopupBase {
public:
    void SetUp();
    static void Describe(Fields<BgmPopup>& fields);

private:
    Ref<GameObject> bgmHolderTr;
    TemplateOf<BgmListElement> bgmListElementTemplate;
};

} // namespace Sorvanta
