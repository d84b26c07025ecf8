#pragma once

#include "core/state/OwnedBattleCharaData.h"

// A step checks, then charges and applies. It is false, with nothing changed, when it cannot be done. The caller saves.
namespace Sorvanta {

/// What a step costs: an amount of the item that every character uses, and one of the character's own.
struct GrowthCost {
    bool IsAffordable() const;

    ItemData commonItem;
    ItemData eachItem;
};

/// Both quantities are 0 at the maximum.
GrowthCost LevelUpCost(const OwnedBattleCharaData& chara);
bool CanLevelUp(const OwnedBattleCharaData& chara);
/// Raises an owned character by one level, and checks the level achievements.
bool LevelUp(int charaId);

GrowthCost ReviveCost(const OwnedBattleCharaData& chara);
bool CanRevive(const OwnedBattleCharaData& chara);
/// Returns an owned character from the highest level to level 1, with one more revival.
bool Revive(int charaId);

} // namespace Sorvanta
