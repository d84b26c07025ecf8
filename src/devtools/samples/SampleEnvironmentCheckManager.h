#pragma once

#include "core/ui/View.h"
#include "platform/assets/Asset.h"

namespace Platform {
class Material;
}

namespace Sample {

using namespace Sorvanta;

/// A panel of buttons, one for each weather and time of day.
class SampleEnvironmentCheckManager : public Sorvanta::View {
public:
    static void Describe(Fields<SampleEnvironmentCheckManager>& fields);

    /// Starts at noon.
    void Initialize(bool isHighSpec);
    void SetActive(bool isActive) { environmentCheckObj->SetActive(isActive); }

private:
    Ref<GameObject> environmentCheckObj;
    Ref<Button> noonButton;
    Ref<Button> eveningButton;
    Ref<Button> nightButton;
    Ref<Button> rainyNoonButton;
    Ref<Button> snowyNoonButton;
    Ref<Button> rainyEveningButton;
    Ref<Button> snowyEveningButton;
    Ref<Button> rainyNightButton;
    Ref<Button> snowyNightButton;
    /// A scene has all three of these, or none.
    Ref<Button> underGroundButton;
    Ref<Button> underGroundPurpleAuraButton;
    Ref<Button> underGroundSnowButton;
    /// It has no effect.
    Ref<Button> switchSoundButton;
    Asset<Material> lowSpecSkyboxMaterial;
};

} // namespace Sample
