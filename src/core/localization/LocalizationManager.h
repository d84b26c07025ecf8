#pragma once

#include "content/master/HomeTables.h"
#include "core/base/Namespaces.h"
#include "platform/assets/Asset.h"

namespace CommonLibrary {

/// The built-in resource that holds the table of localized texts.
struct LocalizationConfig {
    static constexpr std::string_view configName = "LocalizationConfig";

    static void Describe(Fields<LocalizationConfig>& fields);
    /// None, after logging why, when it cannot be loaded.
    static Asset<LocalizationConfig> Instance();

    Excel::LocalizationData localizationData;
};

/// Looks texts up in the system's language: Japanese, or English for every other.
namespace LocalizationManager {

bool IsJapanese();

/// The text of the first row with that category and key; empty when there is none.
std::string GetLocalizedString(std::string_view category, std::string_view key);
/// The text of the row whose key is that Japanese text, or that text itself when there is none.
std::string GetLocalizedStringOr(std::string_view category, std::string_view japaneseText);
/// A text of the game's own that the code sets, looked up under the category "Message" as above.
std::string GetLocalizedMessage(std::string_view japaneseText);
/// The same for "category.key"; empty for any other number of dots.
std::string GetLocalizedString(std::string_view categoryAndKey);

} // namespace LocalizationManager
} // namespace CommonLibrary
