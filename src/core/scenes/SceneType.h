#pragma once

#include "platform/base/Enum.h"

namespace CommonLibrary {

/// A member's name is the name of its scene.
NAMED_ENUM(SceneType, Boot = 1, Title = 2, Loading = 3, Main = 4, AdditiveBG = 5, Home = 11, HomeUI = 12,
           QuestArea = 21, Quest = 22, CharaDeck = 31, CharaSelect = 32, SpellDeck = 33, EnhanceList = 41, Enhance = 42,
           SorceryUp = 43, Revive = 44, Gacha = 51, Exchange = 61, Battle = 101, BattleUI = 102);

NAMED_ENUM(MainMenuButtonsType, None = 0, Show = 1);
NAMED_ENUM(SubMenuButtonsType, None = 0, OnlyEnhance = 1, OnlyDeck = 2, Both = 3);
/// What the background scene shows under a screen.
NAMED_ENUM(AdditiveSubType, None = 0, Chara = 1);

} // namespace CommonLibrary
