#pragma once

#include "content/records/HelpData.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// One help entry, as high as its title and the lines that its text is written in.
class HelpListElement : public View {
public:
    void SetUp(const HelpData& helpData);
    static void Describe(Fields<HelpListElement>& fields);

private:
    Ref<GameObject> titleGroupTr;
    Ref<Text> titleText;
    Ref<GameObject> contentsGroupTr;
    Ref<Text> contentsText;
};

} // namespace Sorvanta
