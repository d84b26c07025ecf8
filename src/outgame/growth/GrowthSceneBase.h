#pragma once

#include "core/scenes/SceneBase.h"
#include "core/state/OwnedBattleCharaData.h"

namespace Sorvanta {

/// A screen that grows the character of `EnhanceModel`. When the player does not own that one, it shows nothing.
class GrowthSceneBase : public SceneBase {
public:
    static void Describe(Fields<GrowthSceneBase>& fields);

    int AdditiveSceneCharaId() const override;

protected:
    /// Presses of a button that is meant to be tapped again and again are this far apart.
    static constexpr int repeatThrottleFrames = 5;

    /// Builds the screen for a character that was found.
    virtual void SetUp(const OwnedBattleCharaData& chara) = 0;
    /// The character as it is now; null when it is not owned.
    const OwnedBattleCharaData* OwnedCharaData() const;
    /// Fades the desk away, so that an effect with which the screen ends has the whole screen for its stage.
    void ClearDesk();

    int charaId = 0;
    Ref<GameObject> effectHolderTr;

private:
    void Initialize(Action onInitialized) final;

    /// All that needs the character.
    Ref<GameObject> contentObj;
    /// The panel under the character, whose "Clear" state fades it away.
    Ref<Animator> deskAnimator;
};

} // namespace Sorvanta
