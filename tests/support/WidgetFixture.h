#pragma once

#include "app/Game.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

namespace Sorvanta {

/// A `UiFixture` that knows the game's components, and so can use its templates.
class WidgetFixture : public UiFixture {
protected:
    /// Long enough for a popup to show or hide, and for a button's throttle to end.
    static constexpr int settleFrames = 35;

    WidgetFixture() { RegisterComponents(); }

    static PopupManager& Popups() { return PopupManager::Instance(); }

    template <class T>
    T& ShowTemplate(std::string_view name)
    {
        return *Show(fmt::format(R"(<Object use="{}"/>)", name)).template GetComponentInChildren<T>();
    }

    static GameObject& Part(const Component& whole, std::string_view path) { return *whole.Object().Find(path); }
    static const std::string& TextOf(const Component& whole, std::string_view path)
    {
        return Part(whole, path).GetComponent<Text>()->GetText();
    }
};

} // namespace Sorvanta
