#pragma once

#include "platform/base/Enum.h"

// Saves and tables store these by number, so a value never changes once it has shipped.
namespace CommonLibrary {

NAMED_ENUM(ItemType, None = 0, Stone = 1, Lvup = 2, Revive = 3, Sorcery = 4, BGM = 7, Spellcard = 8);

NAMED_ENUM(AddItemResult, None = 0, Success = 1, ItemOverLimit = 2, SpellToItemOverLimit = 3, SpellToItemDoubled = 4,
           SpellToItemAuto = 5);

NAMED_ENUM(QuestType, None = 0, Story = 1, Event = 2);

NAMED_ENUM(DifficultyType, None = 0, Easy = 1, Normal = 2, Hard = 3, Lunatic = 4);

/// The value of a turn-limit member is its turn limit.
NAMED_ENUM(QuestMissionType, None = 0, FirstClear = 1, AllAlive = 2, ClearWithin5Turn = 5, ClearWithin10Turn = 10,
           ClearWithin15Turn = 15, ClearWithin20Turn = 20, ClearWithin25Turn = 25, ClearWithin30Turn = 30);

NAMED_ENUM(AchievementConditionType, None = 0, BattleCharaLv = 1, BeatEnemy = 2, QuestClear = 3, QuestTryCount = 4);

NAMED_ENUM(AccumulateInfoType, None = 0, BeatEnemy = 1, BeatSpecificEnemy = 2, QuestTry = 3);

NAMED_ENUM(TutorialProgress, None = 0, PrologueRead = 1, BattleHelpShown = 2, End = 99);

} // namespace CommonLibrary
