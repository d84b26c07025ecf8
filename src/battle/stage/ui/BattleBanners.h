#pragma once

#include "core/ui/View.h"

namespace Sorvanta {

/// A banner that calls back and destroys itself when its state "Show" has ended.
class BattleBanner : public Component {
public:
    void SetUp(Action onCompleted);
};

/// Opens the battle.
class BattleStartUI : public BattleBanner {};

/// Warns of the last wave.
class BattleBossAppearsUI : public BattleBanner {};

/// Opens a wave.
class BattleTurnStartUI : public BattleBanner {
public:
    static void Describe(Fields<BattleTurnStartUI>& fields);

    void SetUp(int wave, int maxWave, Action onCompleted);

private:
    Ref<Text> waveText;
};

} // namespace Sorvanta
