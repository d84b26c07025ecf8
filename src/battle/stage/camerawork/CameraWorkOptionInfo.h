#pragma once

#include "battle/rules/BattleReceiverEffectData.h"
#include "core/audio/CharaVoiceInfo.h"
#include "platform/base/Action.h"

#include <span>

namespace Platform {
class Template;
}

namespace CameraWork {

using namespace CommonLibrary;
using ReceiverInfos = std::vector<Sorvanta::BattleReceiverEffectData>;

/// Who takes part in one run of a camera work, and what befalls them.
struct CameraWorkOptionInfo {
    int actorFocusIndex = 0;
    /// The slot to focus when the camera work has a single receiver.
    int receiverFocusIndex = 0;
    /// The character whose voice and cut-in play; 0 for an enemy.
    int actorCharaId = 0;
    bool isAwaking = false;
    int skillId = 0;
    ReceiverInfos receiverUIEffectList;

    ReceiverInfos ReceiverInfosForDamageUI() const;
    ReceiverInfos ReceiverInfosForBuffDebuffUI() const;
    /// The first record of each unit.
    ReceiverInfos ReceiverInfosForEffect() const;
};

/// How a run reaches the UI, the voices and the tables. An action whose callback is empty does nothing.
struct CameraWorkCallback {
    void Release() { showSkillNameUI = nullptr; }

    std::function<void(bool isPlayer, int spellId, bool isAnotherSpace)> showSkillNameUI;
    std::function<void(int charaId, bool isSpecial)> showSkillCutInUI;
    std::function<void(int index)> showEnemySkillCutInUI;
    std::function<void(const ReceiverInfos& receivers)> showDamageUI;
    std::function<void(const ReceiverInfos& receivers)> showBuffDebuffUI;
    std::function<Asset<Template>(int spellId, Sorvanta::BattleParticleSourceType kind)> getEffectFromMaster;
    std::function<void(int spellId)> showSupportCharaCutIn;
    Action showBattleResult;
    std::function<void(int charaId, VoiceType voiceType)> playCharaVoice;
    std::function<void(float value, float duration, bool isRealTime)> setCharaTransparentAction;
    std::function<void(int charaIndex, const std::string& textureName)> changeCharaFaceAction;
};

} // namespace CameraWork
