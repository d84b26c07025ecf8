#pragma once

#include "battle/stage/characters/CharaAnimationType.h"
#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Platform {
class Animator;
}

namespace Sorvanta {

/// The component at the root of every character model.
class Chara3DModelControllerBase : public Component {
public:
    virtual void PlayHomeIdleAnimation() = 0;
    virtual void PlayBattleIdleAnimation() = 0;
    virtual void PlayAttack1Animation() = 0;
    virtual void PlayAttack2Animation() = 0;
    virtual void PlayMagicAnimation() = 0;
    virtual void PlayDamagedAnimation() = 0;
    virtual void PlayStunnedAnimation() = 0;
    virtual void PlayReviveAnimation() = 0;
    virtual void PlaySickAnimation() = 0;
    virtual void PlayWinAnimation() = 0;

    /// Takes the animator of its object.
    virtual void Init();
    /// Unless a model knows better, sets the speed of all its motions.
    virtual void ChangeAnimationSpeed(CharaAnimationType animationType, float speed);

    void PlayAnimation(CharaAnimationType type);
    /// The model reacts to these two in its next update.
    void SetSick(bool value) { isSick = value; }
    void SetAlive(bool value) { isAlive = value; }
    bool IsSick() const { return isSick; }
    bool IsAlive() const { return isAlive; }

protected:
    /// From now on, plays the stunned motion whenever the model is found to have died.
    void WatchAlive();

    Ref<Animator> animator;

private:
    bool isSick = false;
    bool isAlive = true;
    Subscription aliveWatcher;
};

} // namespace Sorvanta
