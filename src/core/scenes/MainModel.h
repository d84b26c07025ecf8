/*
 * Keeps the title and the button choices of the screen in front, and answers which buttons it
 * offers. UpdateMainMenuInfo replaces all three values in one call, so the title and the buttons
 * come from the same screen.
 */
#pragma once

#include "core/base/SingletonClass.h"
#include "core/scenes/SceneType.h"

#include <string>

namespace Sorvanta {

/// What the shell's header shows. The sequencer writes it and the shell watches it.
class MainModel : public SingletonClass<MainModel> {
public:
    void UpdateMainMenuInfo(std::string sceneName, MainMenuButtonsType mainType, SubMenuButtonsType subType)
    {
        currentSceneName = std::move(sceneName);
        mainButtonsType = mainType;
        subButtonsType = subType;
    }

    const std::string& CurrentSceneName() const { return currentSceneName; }
    MainMenuButtonsType MainButtonsType() const { return mainButtonsType; }
    SubMenuButtonsType SubButtonsType() const { return subButtonsType; }

    bool IsMainMenuButtonsAvailable() const { return mainButtonsType == MainMenuButtonsType::Show; }
    bool IsEnhanceButtonAvailable() const { return Offers(SubMenuButtonsType::OnlyEnhance); }
    bool IsDeckButtonAvailable() const { return Offers(SubMenuButtonsType::OnlyDeck); }

private:
    // Both answers yes to either question. With OnlyDeck stored, the deck button is offered and
    // the enhance button is not; with None, neither is.
    bool Offers(SubMenuButtonsType only) const
    {
        return subButtonsType == only || subButtonsType == SubMenuButtonsType::Both;
    }

    std::string currentSceneName;
    MainMenuButtonsType mainButtonsType = MainMenuButtonsType::None;
    SubMenuButtonsType subButtonsType = SubMenuButtonsType::None;
};

} // namespace Sorvanta
