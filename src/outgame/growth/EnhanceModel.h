#pragma once

#include "core/base/SingletonClass.h"

namespace Sorvanta {

/// Carries the character that was chosen in the growth list to the screens that grow it.
class EnhanceModel : public SingletonClass<EnhanceModel> {
public:
    /// 0 until one is chosen.
    int SelectedCharaId() const { return selectedCharaId; }
    void SetSelectedCharaId(int charaId) { selectedCharaId = charaId; }

private:
    int selectedCharaId = 0;
};

} // namespace Sorvanta
