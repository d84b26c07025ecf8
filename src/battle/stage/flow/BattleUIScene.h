#pragma once

#include "core/base/SingletonComponent.h"
#include "core/ui/View.h"

namespace Platform {
class Camera;
class Sprite;
} // namespace Platform

namespace Sorvanta {

class BattleUIChara;
class BattleUICommon;
class BattleUIEffect;
class BattleUIEnemy;

/// The root of the additive scene "BattleUI": the one way from the battle to its UI.
class BattleUIScene : public SingletonComponent<BattleUIScene, View> {
public:
    static void Describe(Fields<BattleUIScene>& fields);

    /// Hands the battle's camera to the groups and hides the three buttons.
    void Initialize(Ref<Camera> battleCamera);

    void SetSkipButtonActive(bool isActive);
    void SetAutoButtonActive(bool isActive);
    /// The menu button is the one that retreats.
    void SetMenuButtonActive(bool isActive);
    Stream<> OnSkipButtonClickedAsObservable() const { return Clicks(skipButton); }
    Stream<> OnAutoButtonClickedAsObservable() const { return Clicks(autoButton); }
    Stream<> OnMenuButtonClickedAsObservable() const { return Clicks(menuButton); }

    Ref<Camera> UiCamera() const { return uiCamera; }
    BattleUIChara& CharaGroup() const { return *charaGroup; }
    BattleUIEnemy& EnemyGroup() const { return *enemyGroup; }
    BattleUICommon& CommonGroup() const { return *commonGroup; }
    BattleUIEffect& EffectGroup() const { return *effectGroup; }

private:
    void ShowAutoMode(bool isOn);

    Ref<Camera> uiCamera;
    Ref<Camera> mainCamera;
    Ref<BattleUIChara> charaGroup;
    Ref<BattleUIEnemy> enemyGroup;
    Ref<BattleUICommon> commonGroup;
    Ref<BattleUIEffect> effectGroup;
    Ref<Button> skipButton;
    Ref<Button> autoButton;
    Ref<Button> menuButton;
    Ref<Image> autoButtonImage;
    Asset<Sprite> autoModeOnSprite;
    Asset<Sprite> autoModeOffSprite;
};

} // namespace Sorvanta
