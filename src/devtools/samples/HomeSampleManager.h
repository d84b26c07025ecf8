#pragma once

#include "battle/stage/characters/CharaControllerBase.h"
#include "battle/stage/environment/FieldControllers.h"
#include "devtools/prototype/BattleProtoCameraManager.h"
#include "devtools/samples/SampleEnvironmentCheckManager.h"

namespace Sorvanta {
class PlayerChara3DModelController;
}

namespace HomeProto {

using namespace Sorvanta;

enum class HomeUIMode { Settings = 0, HomeProto = 1 };

/// Keeps the home sample's camera on the field's two spots.
class HomeProtoCameraController : public Component {
public:
    static void Describe(Fields<HomeProtoCameraController>& fields);

    void Initialize(Ref<GameObject> positionSpot, Ref<GameObject> aimSpot);

private:
    void LateUpdate() override;

    Ref<GameObject> cameraPosTr;
    Ref<GameObject> cameraAimTr;
    float aimStart = 90;
    float posStart = -90;
    float aimCounter = 0;
    float posCounter = 0;
};

/// A place in the home sample, whose character the scene itself gives.
class HomeProtoPlayerCharaController : public CharaControllerBase {
public:
    /// Lets the model below it, if there is one, stand at ease.
    void Init();

private:
    Ref<PlayerChara3DModelController> playerChara3DModelController;
};

class HomeProtoCameraManager : public SingletonComponent<HomeProtoCameraManager, BattleProto::SampleCameras> {};

class HomeProtoUIManager : public SingletonComponent<HomeProtoUIManager> {};

/// The root of the home sample: the home field with its characters, under any weather.
class HomeSampleManager : public Sorvanta::View {
public:
    static void Describe(Fields<HomeSampleManager>& fields);

    void Initialize();
    void SetActive(HomeUIMode mode);
    std::vector<Ref<GameObject>> CharaTrs() const;

private:
    void Start() override;
    void TakePlaces(Ref<HomeFieldController> field);

    Ref<HomeProtoCameraController> cameraController;
    Ref<Sample::SampleEnvironmentCheckManager> environmentCheckManager;
    std::vector<Ref<HomeProtoPlayerCharaController>> playerCharaControllers;
    Ref<Button> battleProtoButton;
    Ref<Button> homeProtoUiButton;
    Ref<Button> settingsUiButton;
    Ref<GameObject> homeProtoUiGroup;
    Ref<GameObject> settingUiGroup;
};

} // namespace HomeProto
