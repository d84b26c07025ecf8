#pragma once

#include "battle/rules/BattleScript.h"

namespace BattleProto {

using namespace Sorvanta;

/// The record of one step of the prototype's playback.
struct BattleProtoScript {
    struct ReceiverData {
        int receiverIndex = 0;
        int damage = 0;
        int heal = 0;
        /// The receiver has fallen by this step.
        bool isDead = false;
    };

    struct EffectData {
        int receiverIndex = 0;
        BattleEffectType effectType{};
    };

    static BattleProtoScript CreateAsAttackScript(bool isPlayer, int actorIndex, int charaId, int skillId,
                                                  std::vector<ReceiverData> receiverDataList);
    static BattleProtoScript CreateAsHealScript(bool isPlayer, int actorIndex, int charaId, int skillId,
                                                std::vector<ReceiverData> receiverDataList);
    static BattleProtoScript CreateAsBuffScript(bool isPlayer, int actorIndex, int charaId, int skillId,
                                                std::vector<EffectData> effectDataList);
    /// The character's id is not kept.
    static BattleProtoScript CreateAsDebuffScript(bool isPlayer, int actorIndex, int charaId, int skillId,
                                                  std::vector<EffectData> effectDataList);
    static BattleProtoScript CreateAsCameraFocusScript(bool isPlayer);
    static BattleProtoScript CreateAsResultWinScript(int focusCharaIndex);
    static BattleProtoScript CreateAsResultLoseScript(int focusCharaIndex);

    bool IsReceiverSingular() const { return receiverDataList.size() == 1; }
    int ReceiverFocusIndex() const { return IsReceiverSingular() ? receiverDataList.front().receiverIndex : 0; }
    bool IsEffect1Player() const { return effectSide1 == BattleEffectSide::ActorSide; }

    bool isPlayerAction = false;
    int skillId = 0;
    BattleScriptType scriptType{};
    /// The actor's slot, or the party slot that a result shows.
    int actorIndex = 0;
    int actionCharaId = 0;
    /// Sides are seen from the party, whoever acts: `ActorSide` is the party and `Opponent` the enemies.
    BattleEffectSide receiverSide{};
    std::vector<ReceiverData> receiverDataList;
    BattleEffectSide effectSide1{};
    std::vector<EffectData> effectList1;
    BattleEffectSide effectSide2{};
    std::vector<EffectData> effectList2;
};

} // namespace BattleProto
