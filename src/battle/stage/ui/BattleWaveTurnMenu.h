#pragma once

#include "core/ui/View.h"

namespace Sorvanta {

/// The header that shows the wave and the turn.
class BattleWaveTurnMenu : public Component {
public:
    static void Describe(Fields<BattleWaveTurnMenu>& fields);

    void Show(int maxWave, int wave, int turn, Action onCompleted);
    void Hide();

private:
    Ref<Text> waveText;
    Ref<Text> maxWaveText;
    Ref<Text> turnText;
    Ref<Animator> animator;
};

} // namespace Sorvanta
