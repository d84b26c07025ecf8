#pragma once

#include "outgame/menu/SettingsPopupBase.h"

namespace Platform {
class Slider;
class Toggle;
} // namespace Platform

namespace Sorvanta {

/// Sets the volumes of the music, the sound effects and the voices.
class SoundSettingsPopup : public SettingsPopupBase {
public:
    void SetUp();
    static void Describe(Fields<SoundSettingsPopup>& fields);

private:
    void BindVolume(Slider& slider, float SettingInfo::*volume, Action apply = {});

    /// Its maximum is full volume on all three.
    Ref<Slider> bgmVolumeSlider;
    Ref<Slider> seVolumeSlider;
    Ref<Slider> voiceVolumeSlider;
};

/// Sets the resolution, the graphics quality and the frame rate, each by a pair of toggles in a group.
class GraphicSettingsPopup : public SettingsPopupBase {
public:
    void SetUp();
    static void Describe(Fields<GraphicSettingsPopup>& fields);

private:
    void BindChoice(Toggle& higher, Toggle& lower, bool SettingInfo::*isHigh, Action apply);

    Ref<Toggle> middleScreenResolutionToggle;
    Ref<Toggle> lowScreenResolutionToggle;
    Ref<Toggle> middleGraphicToggle;
    Ref<Toggle> lowGraphicToggle;
    Ref<Toggle> highFrameRateToggle;
    Ref<Toggle> middleFrameRateToggle;
};

/// Sets whether a quest tells its story again once it has been read.
class QuestSettingsPopup : public SettingsPopupBase {
public:
    void SetUp();
    static void Describe(Fields<QuestSettingsPopup>& fields);

private:
    Ref<Toggle> alwaysReadScenarioToggle;
};

} // namespace Sorvanta
