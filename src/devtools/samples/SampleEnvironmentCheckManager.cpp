/*
 * Links each button of the panel to one environment type and puts the stage at noon before a
 * button can be pressed. Describe registers the scene references, and Initialize then relies on
 * them when it sets the low-spec skybox, applies noon and binds the clicks. The actions come from
 * one small factory and go straight to the shared EnvironmentManager, so the panel keeps no record
 * of which environment is showing.
 */
#include "devtools/samples/SampleEnvironmentCheckManager.h"

#include "battle/stage/environment/EnvironmentManager.h"
#include "platform/data/Fields.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Button.h"

namespace Sample {
namespace {

// The manager is looked up at the press and not at binding, so the action carries only the type.
Action Setter(EnvironmentType type)
{
    return [type] { EnvironmentManager::Instance()->SetEnvironment(type); };
}

} // namespace

void SampleEnvironmentCheckManager::Describe(Fields<SampleEnvironmentCheckManager>& fields)
{
    fields.Require("environmentCheckObj", &SampleEnvironmentCheckManager::environmentCheckObj);
    fields.Require("noonButton", &SampleEnvironmentCheckManager::noonButton);
    fields.Require("eveningButton", &SampleEnvironmentCheckManager::eveningButton);
    fields.Require("nightButton", &SampleEnvironmentCheckManager::nightButton);
    fields.Require("rainyNoonButton", &SampleEnvironmentCheckManager::rainyNoonButton);
    fields.Require("snowyNoonButton", &SampleEnvironmentCheckManager::snowyNoonButton);
    fields.Require("rainyEveningButton", &SampleEnvironmentCheckManager::rainyEveningButton);
    fields.Require("snowyEveningButton", &SampleEnvironmentCheckManager::snowyEveningButton);
    fields.Require("rainyNightButton", &SampleEnvironmentCheckManager::rainyNightButton);
    fields.Require("snowyNightButton", &SampleEnvironmentCheckManager::snowyNightButton);
    // Registered with Add because a scene may do without them; Initialize tests for the
    // underground buttons before it binds them.
    fields.Add("underGroundButton", &SampleEnvironmentCheckManager::underGroundButton);
    fields.Add("underGroundPurpleAuraButton", &SampleEnvironmentCheckManager::underGroundPurpleAuraButton);
    fields.Add("underGroundSnowButton", &SampleEnvironmentCheckManager::underGroundSnowButton);
    fields.Add("switchSoundButton", &SampleEnvironmentCheckManager::switchSoundButton);
    fields.Require("lowSpecSkyboxMaterial", &SampleEnvironmentCheckManager::lowSpecSkyboxMaterial);
}

void SampleEnvironmentCheckManager::Initialize(bool isHighSpec)
{
    using enum EnvironmentType;
    // Set before the first SetEnvironment call. With isHighSpec the render settings' skybox is not
    // touched here.
    if (!isHighSpec)
        RenderSettings::Current().skybox = lowSpecSkyboxMaterial;
    EnvironmentManager::Instance()->SetEnvironment(Noon);

    OnClick(noonButton, Setter(Noon));
    OnClick(eveningButton, Setter(Evening));
    OnClick(nightButton, Setter(Night));
    OnClick(rainyNoonButton, Setter(RainyNoon));
    OnClick(snowyNoonButton, Setter(SnowyNoon));
    OnDialogClick(rainyEveningButton, Setter(RainyEvening));
    OnDialogClick(snowyEveningButton, Setter(SnowyEvening));
    OnDialogClick(rainyNightButton, Setter(RainyNight));
    OnDialogClick(snowyNightButton, Setter(SnowyNight));
    // Only the first of the three is tested, so a scene that gains this button must gain the other
    // two with it.
    if (underGroundButton) {
        OnClick(underGroundButton, Setter(UnderGround));
        OnClick(underGroundPurpleAuraButton, Setter(UnderGroundPurpleAura));
        OnClick(underGroundSnowButton, Setter(UnderGroundSnow));
    }
}

} // namespace Sample
