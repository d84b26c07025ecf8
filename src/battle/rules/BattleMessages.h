#pragma once

#include "battle/rules/BattleScript.h"

namespace Sorvanta {

/// The state of both sides that a message asks the screen to show.
struct BattleUnitsMessage {
    /// The step being played while another follows it; otherwise the live units.
    BattleUnitsMessage();
    explicit BattleUnitsMessage(const BattleScript& script);

    BattleSideState charaDataList;
    BattleSideState enemyDataList;
};

/// Refreshes the party's footer and the enemies' plates.
struct BattleUIUpdateMessage : BattleUnitsMessage {
    using BattleUnitsMessage::BattleUnitsMessage;
};

/// Refreshes the particles and the ailment poses of the 3D units.
struct Battle3DUpdateMessage : BattleUnitsMessage {
    using BattleUnitsMessage::BattleUnitsMessage;
};

/// Goes back to the previous party member's choice.
struct BattleBackCommandMessage {};

/// The result script has started.
struct BattleResultMessage {
    bool isWin = false;
};

} // namespace Sorvanta
