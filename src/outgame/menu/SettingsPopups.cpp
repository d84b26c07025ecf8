/*
 * Connects sliders and toggles to fields of the shared settings. Each control first shows the
 * stored value and then listens for changes, which are written through `ChangeSettings` so that
 * closing the popup saves them. Volumes and graphics choices go through a helper that takes a
 * pointer to the settings field, and an optional or required step that puts the new value into
 * effect.
 */
#include "outgame/menu/SettingsPopups.h"

#include "battle/stage/environment/EnvironmentManager.h"
#include "battle/stage/environment/ImageEffectManager.h"
#include "core/audio/SoundManager.h"
#include "core/state/GameManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace Sorvanta {
namespace {

void ApplyGraphicMode()
{
    // Either manager may be absent while the settings are open, so each is asked for only after
    // its own check. The stored choice is kept in the settings regardless.
    if (EnvironmentManager::IsValid())
        EnvironmentManager::Instance()->UpdateProcedural();
    if (ImageEffectManager::IsValid())
        ImageEffectManager::Instance()->UpdatePostProcessPencilActive();
}

} // namespace

void SoundSettingsPopup::Describe(Fields<SoundSettingsPopup>& fields)
{
    // `SettingsPopupBase` has no described fields of its own, so the popups here inherit the
    // description of `PopupBase` directly.
    fields.Inherit<PopupBase>();
    fields.Require("bgmVolumeSlider", &SoundSettingsPopup::bgmVolumeSlider);
    fields.Require("seVolumeSlider", &SoundSettingsPopup::seVolumeSlider);
    fields.Require("voiceVolumeSlider", &SoundSettingsPopup::voiceVolumeSlider);
}

void SoundSettingsPopup::SetUp()
{
    BindVolume(*bgmVolumeSlider, &SettingInfo::bgmVolume, [] { SoundManager::Instance().ChangeBgmVolume(1); });
    BindVolume(*seVolumeSlider, &SettingInfo::seVolume);
    BindVolume(*voiceVolumeSlider, &SettingInfo::voiceVolume);
}

void SoundSettingsPopup::BindVolume(Slider& slider, float SettingInfo::*volume, Action apply)
{
    const float scale = bgmVolumeSlider->MaxValue();
    // Set before the listener exists, so that showing the stored value does not count as a change
    // by the player.
    slider.SetValue(scale * Settings().*volume);
    Listen(slider.OnValueChanged(), [this, volume, scale, apply](float value) {
        ChangeSettings().*volume = value / scale;
        Call(apply);
    });
}

void GraphicSettingsPopup::Describe(Fields<GraphicSettingsPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("middleScreenResolutionToggle", &GraphicSettingsPopup::middleScreenResolutionToggle);
    fields.Require("lowScreenResolutionToggle", &GraphicSettingsPopup::lowScreenResolutionToggle);
    fields.Require("middleGraphicToggle", &GraphicSettingsPopup::middleGraphicToggle);
    fields.Require("lowGraphicToggle", &GraphicSettingsPopup::lowGraphicToggle);
    fields.Require("highFrameRateToggle", &GraphicSettingsPopup::highFrameRateToggle);
    fields.Require("middleFrameRateToggle", &GraphicSettingsPopup::middleFrameRateToggle);
}

void GraphicSettingsPopup::SetUp()
{
    BindChoice(*middleScreenResolutionToggle, *lowScreenResolutionToggle, &SettingInfo::isHighScreenResolution,
               [] { GameManager::Instance().SetScreenResolution(Settings().isHighScreenResolution); });
    BindChoice(*middleGraphicToggle, *lowGraphicToggle, &SettingInfo::isHighGraphicMode, ApplyGraphicMode);
    BindChoice(*highFrameRateToggle, *middleFrameRateToggle, &SettingInfo::isHighFrameRate,
               [] { GameManager::Instance().SetTargetFrameRate(Settings().isHighFrameRate); });
}

void GraphicSettingsPopup::BindChoice(Toggle& higher, Toggle& lower, bool SettingInfo::*isHigh, Action apply)
{
    higher.SetOn(Settings().*isHigh);
    lower.SetOn(!(Settings().*isHigh));
    // Only the higher toggle is listened to. Choosing the lower one is noticed because the group
    // then switches the higher one off, which arrives here as false; outside a group that choice
    // would be lost.
    Listen(higher.OnValueChanged(), [this, isHigh, apply](bool isOn) {
        // Written before `apply` runs, because the steps passed in for resolution and frame rate
        // read the new value back from the settings.
        ChangeSettings().*isHigh = isOn;
        apply();
    });
}

void QuestSettingsPopup::Describe(Fields<QuestSettingsPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("alwaysReadScenarioToggle", &QuestSettingsPopup::alwaysReadScenarioToggle);
}

void QuestSettingsPopup::SetUp()
{
    alwaysReadScenarioToggle->SetOn(Settings().isAlwaysReadScenario);
    Listen(alwaysReadScenarioToggle->OnValueChanged(),
           [this](bool isOn) { ChangeSettings().isAlwaysReadScenario = isOn; });
}

} // namespace Sorvanta
