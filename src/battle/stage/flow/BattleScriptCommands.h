#pragma once

#include "battle/stage/flow/BattleScriptCommandBase.h"

namespace Sorvanta {

/// The command that plays a step which the rules have queued.
std::shared_ptr<BattleScriptCommandBase> MakeBattleScriptCommand(const BattleScriptRecord& record);

/// A script command of a fixed type.
template <BattleScriptType type>
class BattleScriptCommand : public BattleScriptCommandBase {
public:
    using BattleScriptCommandBase::BattleScriptCommandBase;
    BattleScriptType ScriptType() const final { return type; }
};

/// An attack, with the actor turned to its target.
class BattleAttackScriptCommand : public BattleScriptCommand<BattleScriptType::Attack> {
public:
    /// The script holds the hits alone, which decide where the actor and the camera look.
    BattleAttackScriptCommand(Asset<CameraWorkObject> cameraWorkObject, BattleScript script);
    /// Adds the results of the spell's optional effects, which play with the attack.
    void AddReceiverEffectList(std::span<const BattleReceiverEffectData> effectDataList);

private:
    void PreExecute() override;
    void PostExecute() override;

    Ref<GameObject> lookAtTargetTr;
};

/// A spell that makes no attack.
class BattleOptionalEffectScriptCommand : public BattleScriptCommand<BattleScriptType::OptionalEffect> {
public:
    using BattleScriptCommand::BattleScriptCommand;

private:
    void PreExecute() override { HideActorAura(); }
    void PostExecute() override { ShowRevivals(); }
};

/// The awakening gauge after an action, and the awakening when it has just filled.
class BattleAwakingScriptCommand : public BattleScriptCommand<BattleScriptType::Awaking> {
public:
    BattleAwakingScriptCommand(BattleScript script, bool isJustAwaking)
        : BattleScriptCommand(std::move(script)), isJustAwaking(isJustAwaking)
    {
    }

private:
    void Play() override;

    bool isJustAwaking;
};

/// A look at the side on which a unit has fallen.
class BattleCameraFocusScriptCommand : public BattleScriptCommand<BattleScriptType::CameraFocus> {
public:
    BattleCameraFocusScriptCommand(BattleScript script, bool isPlayerFocused)
        : BattleScriptCommand(std::move(script)), isPlayerFocused(isPlayerFocused)
    {
    }

private:
    void PreExecute() override { Update3D(); }
    void Play() override;

    bool isPlayerFocused;
};

/// Pop-ups outside a spell: failures, ailments, upkeep and heals.
class BattleExtraUIScriptCommand : public BattleScriptCommand<BattleScriptType::ExtraUI> {
public:
    using BattleScriptCommand::BattleScriptCommand;

private:
    void PreExecute() override;
    void Play() override;
};

/// A fall outside an attack.
class BattleNonAttackDeadScriptCommand : public BattleScriptCommand<BattleScriptType::NonAttackDead> {
public:
    using BattleScriptCommand::BattleScriptCommand;

private:
    void Play() override { Finish(); }
    void PostExecute() override;
};

/// Brings the whole screen up to the snapshot.
class BattleParticleEffectUpdateScriptCommand : public BattleScriptCommand<BattleScriptType::ParticleEffectUpdate> {
public:
    using BattleScriptCommand::BattleScriptCommand;

private:
    void Play() override;
};

/// The end of the battle. Its camera work opens the panel; if that is skipped or missing, the command does.
template <BattleScriptType type>
class BattleResultScriptCommand : public BattleScriptCommand<type> {
public:
    using BattleScriptCommand<type>::BattleScriptCommand;

private:
    void PreExecute() override;
    void PostExecute() override { this->Director().ShowBattleResult(); }
};

using BattleWinScriptCommand = BattleResultScriptCommand<BattleScriptType::ResultWin>;
using BattleLoseScriptCommand = BattleResultScriptCommand<BattleScriptType::ResultLose>;

} // namespace Sorvanta
