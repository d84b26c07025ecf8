#pragma once

#include "platform/console/ConsolePage.h"

#include <span>
#include <string_view>

/// The scenes that `sorvanta-dev` can start in and that its console can go to.
namespace Sorvanta::DevelopmentScenes {

inline constexpr std::string_view bootScene = "Boot";

struct Entry {
    std::string_view category;
    std::string_view name;
    std::string_view purpose;
    /// It opens the curtain itself, once it has something to show.
    bool opensCurtain = false;
};

std::span<const Entry> All();
bool Has(std::string_view name);

/// A button for each.
Platform::ConsolePage Page();

} // namespace Sorvanta::DevelopmentScenes
