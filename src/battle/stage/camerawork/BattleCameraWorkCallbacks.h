#pragma once

#include "battle/stage/camerawork/CameraWorkOptionInfo.h"

namespace Sorvanta {

/// Binds camera works to the battle's pop-ups, cut-ins, voices and effect tables. The director adds the result panel.
CameraWork::CameraWorkCallback MakeBattleCameraWorkCallback();

/// Numbers the pop-ups of each slot from 0, so that they stack. The two sides share the counters.
class PopUpCounters {
public:
    int Next(const BattleReceiverEffectData& record) { return counts.at(record.index)++; }

private:
    std::array<int, battleSlotCount> counts{};
};

} // namespace Sorvanta
