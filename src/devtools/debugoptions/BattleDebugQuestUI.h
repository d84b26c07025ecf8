#pragma once

#include "core/ui/View.h"

namespace DebugTool {

using namespace Sorvanta;

/// A named row of a development scene's list.
class BattleDebugQuestUI : public Sorvanta::View {
public:
    static void Describe(Fields<BattleDebugQuestUI>& fields);

    /// `note` tells rows of one name apart, in a template that has a place for it.
    void SetUp(std::string_view name, std::string_view note = {});
    Stream<> ButtonOnClickAsObservable() const { return Clicks(button); }

private:
    Ref<Text> nameText;
    Ref<Text> noteText;
    Ref<Button> button;
};

} // namespace DebugTool
