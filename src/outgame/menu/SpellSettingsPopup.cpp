/*
 * Shows the current limit for automatic selling and moves it on with each accepted click of a
 * single button. The settings object decides which limit comes next; this popup only triggers the
 * step and puts the result into words.
 */
#include "outgame/menu/SpellSettingsPopup.h"

#include "core/state/SettingInfo.h"
#include "platform/data/Fields.h"
#include "platform/ui/Text.h"

namespace Sorvanta {
namespace {

constexpr int switchThrottleFrames = 10;

} // namespace

void SpellSettingsPopup::Describe(Fields<SpellSettingsPopup>& fields)
{
    fields.Inherit<PopupBase>();
    fields.Require("autoDisposeCurrentText", &SpellSettingsPopup::autoDisposeCurrentText);
    fields.Require("autoDisposeSwitchButton", &SpellSettingsPopup::autoDisposeSwitchButton);
}

void SpellSettingsPopup::SetUp()
{
    UpdateAutoDisposeCurrentText();
    OnClick(autoDisposeSwitchButton, Bound(&SpellSettingsPopup::SwitchAutoDispose), switchThrottleFrames);
}

void SpellSettingsPopup::UpdateAutoDisposeCurrentText()
{
    const SettingInfo& settings = Settings();
    // The rarity is shown only while the setting counts as valid: a limit of 2 then reads
    // "★2以下を自動売却". Otherwise the text says that nothing is sold automatically.
    autoDisposeCurrentText->SetText(settings.IsSpellAutoDisposeValid()
                                        ? fmt::format("★{}以下を自動売却", settings.spellAutoDisposeRarity)
                                        : "自動売却しない");
}

void SpellSettingsPopup::SwitchAutoDispose()
{
    // Going through `ChangeSettings` marks the popup as changed, so the new limit is saved on
    // closing. The text is refreshed afterwards because it reads the stored value.
    ChangeSettings().ShiftSpellAutoDisposeRarity();
    UpdateAutoDisposeCurrentText();
}

} // namespace Sorvanta
