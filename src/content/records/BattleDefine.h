#pragma once

#include "content/master/BattleCodes.h"

#include <string_view>

/// The effect labels and target tags that the battle and the spell widgets show.
namespace Sorvanta::BattleDefine {

/// Empty for an effect without a label.
std::string_view GetEffectTypeString(BattleEffectType effectType);

/// Whether the label is followed by "UP" or "DOWN".
bool IsBuffDebuffEffectType(BattleEffectType effectType);

/// The number of target tags on a card whose first optional effect aims so.
int GetOptionalTargetCount(BattleTargetType targetType);

} // namespace Sorvanta::BattleDefine
