/*
 * Turns a requested motion into the matching virtual call, which each kind of model answers in its
 * own way. Death can also arrive through the isAlive flag, which a watcher turns into the stunned
 * motion.
 */
#include "battle/stage/characters/Chara3DModelControllerBase.h"

#include "platform/animation/Animator.h"

namespace Sorvanta {

void Chara3DModelControllerBase::Init()
{
    animator = GetComponent<Animator>();
}

void Chara3DModelControllerBase::ChangeAnimationSpeed(CharaAnimationType, float speed)
{
    if (animator)
        animator->speed = speed;
}

void Chara3DModelControllerBase::PlayAnimation(CharaAnimationType type)
{
    // There is no default case, so None and any value outside the enum play nothing.
    switch (type) {
    case CharaAnimationType::HomeIdle: return PlayHomeIdleAnimation();
    case CharaAnimationType::BattleIdle: return PlayBattleIdleAnimation();
    case CharaAnimationType::Attack1: return PlayAttack1Animation();
    case CharaAnimationType::Attack2: return PlayAttack2Animation();
    case CharaAnimationType::Magic: return PlayMagicAnimation();
    case CharaAnimationType::Damaged: return PlayDamagedAnimation();
    case CharaAnimationType::Stunned: return PlayStunnedAnimation();
    case CharaAnimationType::Revive: return PlayReviveAnimation();
    case CharaAnimationType::Sick: return PlaySickAnimation();
    case CharaAnimationType::Win: return PlayWinAnimation();
    case CharaAnimationType::None: return;
    }
}

void Chara3DModelControllerBase::WatchAlive()
{
    // Dropping the earlier watch first means that a repeated call leaves one watcher, and one
    // death does not play the motion twice.
    aliveWatcher.Dispose();
    // The flag is tested again inside, so a change back to alive plays nothing here. Revival has
    // to be asked for as a motion.
    aliveWatcher = Watch([this] { return isAlive; },
                         [this] {
                             if (!isAlive)
                                 PlayStunnedAnimation();
                         });
}

} // namespace Sorvanta
