#pragma once

#include "core/audio/SoundData.h"
#include "devtools/prototype/BattleProtoManager.h"
#include "devtools/samples/SampleEnvironmentCheckManager.h"
#include "devtools/samples/SampleMotionCheckManager.h"

namespace Sample {

enum class SampleMode { MotionCheck = 0, EnvironmentCheck = 1, BattleProto = 2 };

/// The root of the battle sample: a fixed cast on one field, with a mode for motions, one for weather and one for the
/// prototype battle.
class BattleSampleManager : public Sorvanta::View {
public:
    static constexpr std::array battleCharaIds{1, 2, 3, 4};
    static constexpr std::array enemyImageIds{1001, 1003};
    static constexpr std::array supportCharaIds{1, 2, 3};

    static void Describe(Fields<BattleSampleManager>& fields);

    /// To be called once, when the cast has loaded.
    void Initialize();
    void SetActive(SampleMode mode);

private:
    void Start() override;
    void OnDestroy() override;
    void LoadResources();
    void BindButtons();

    Ref<SampleMotionCheckManager> motionCheckManager;
    Ref<SampleEnvironmentCheckManager> environmentCheckManager;
    Ref<BattleProto::BattleProtoManager> battleProtoManager;
    CameraWork::CameraFocusTrObjectGroup focusTrObjectGroup;
    Ref<Button> motionCheckButton;
    Ref<Button> environementCheckButton;
    Ref<Button> battleProtoButton;
    Ref<Button> homeProtoButton;
    Ref<Button> optionButton;
    Asset<BgmDataAsset> bgm;
    /// The highlights of the three modes' buttons, in the modes' order.
    std::vector<Ref<GameObject>> modeMarkObjs;
};

} // namespace Sample
