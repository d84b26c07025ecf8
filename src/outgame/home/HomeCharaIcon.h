#pragma once

#include "core/ui/View.h"

namespace Sorvanta {

/// A button that shows a character's bust on that character's colour.
class HomeCharaIcon : public View {
public:
    static void Describe(Fields<HomeCharaIcon>& fields);

    void SetUp(int charaId);
    Stream<> OnButtonClickAsObservable() const { return Clicks(button); }

private:
    Ref<Button> button;
    Ref<Image> bgImage;
    Ref<Image> charaImage;
};

} // namespace Sorvanta
