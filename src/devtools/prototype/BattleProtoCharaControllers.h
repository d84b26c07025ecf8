#pragma once

#include "battle/stage/camerawork/CameraFocusTrObjectGroup.h"
#include "battle/stage/characters/CharaControllerBase.h"
#include "battle/stage/characters/EnemyChara3DModelController.h"
#include "battle/stage/characters/PlayerChara3DModelController.h"

namespace BattleProto {

using namespace Sorvanta;

/// A party slot of the sample scene, whose model can be swapped for another character's.
class BattleProtoPlayerCharaController : public CharaControllerBase {
public:
    /// Takes the model that stands below it.
    void Init();
    /// Empties the slot now, and puts the character there a frame later. The model must have been preloaded.
    void ReloadChara(int charaId, Action onLoaded = {});
};

/// An enemy slot of the sample scene, which fades its model in and out and cycles through models and variants.
class BattleProtoEnemyCharaController : public CharaControllerBase {
public:
    static void Describe(Fields<BattleProtoEnemyCharaController>& fields);

    Ref<EnemyChara3DModelController> Chara3DModelController() const;

    /// Places the model without a fade.
    void Initialize() { SetupModelInfo(); }
    /// A fade that one of these starts cancels the running one, whose callback is then never called.
    void Appear(Action onCompleted = {});
    void Disappear(Action onCompleted = {});
    void Reload(Action onCompleted = {});
    /// Appears as the next model, in the next colour variant.
    void AppearNext(Action onCompleted = {});
    void SwitchInfo(Action onCompleted = {});

    void ShowDangerousAura() { dangerousAura->SetActive(true); }
    void HideDangerousAura() { dangerousAura->SetActive(false); }

private:
    void SetupModelInfo();
    void Release();

    Ref<GameObject> enemyHolderTr;
    Ref<GameObject> dangerousAura;
    std::vector<std::string> enemyModelNames{"DarkGhost1", "DarkGhost2"};
    int selectingCounter = 0;
    int selectingModelNameIndex = 0;
    int selectingTypeIndex = 0;
};

/// The `T` on or below each point, in slot order. Models come and go, so ask when you need them.
template <class T>
std::vector<T*> ComponentsAt(std::span<const Ref<GameObject>> points)
{
    std::vector<T*> found;
    for (const Ref<GameObject>& point : points)
        found.push_back(point->GetComponentInChildren<T>());
    return found;
}

} // namespace BattleProto
