#pragma once

#include "content/records/QuestData.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// One of a quest's missions: its name, and a star that is lit once it has been met.
class QuestMissionListElement : public View {
public:
    void SetUp(const QuestMissionData& data, bool isCleared);
    static void Describe(Fields<QuestMissionListElement>& fields);

    /// The tint of a mission's star, wherever it is shown.
    static Color StarColor(bool isCleared);

private:
    Ref<Image> starImage;
    Ref<Text> nameText;
};

} // namespace Sorvanta
