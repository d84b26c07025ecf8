/*
 * Finds texts by category and key in a table that comes with a configuration resource. Loading the
 * resource reads its table field as a name, and the rows of that table are appended to the field.
 * The lookups all end in the two-argument GetLocalizedString, which walks those rows.
 */
#include "core/localization/LocalizationManager.h"

#include "content/master/TableLoader.h"
#include "platform/assets/Assets.h"
#include "platform/base/Singletons.h"
#include "platform/system/Device.h"

/// As a field, the table is written as its name.
template <>
struct Platform::FieldReader<Excel::LocalizationData> {
    static Status FromText(std::string_view tableName, Excel::LocalizationData& table, ReadContext&)
    {
        const auto addRow = [&table](int) -> void* { return &table.param.emplace_back(); };
        return Sorvanta::ReadTableRows(tableName, FieldsOf<Excel::LocalizationData::Param>(), addRow);
    }
};

namespace CommonLibrary {
namespace {

// The resource is loaded when this object is made, so a failed load stays with it and its lookups
// find nothing.
struct KeptConfig {
    Asset<LocalizationConfig> localizationConfig = LocalizationConfig::Instance();
};

} // namespace

void LocalizationConfig::Describe(Fields<LocalizationConfig>& fields)
{
    fields.Require("localizationData", &LocalizationConfig::localizationData);
}

Asset<LocalizationConfig> LocalizationConfig::Instance()
{
    return Assets::LoadResource<LocalizationConfig>(configName);
}

bool LocalizationManager::IsJapanese()
{
    return Device::Current().IsJapanese();
}

std::string LocalizationManager::GetLocalizedString(std::string_view category, std::string_view key)
{
    const auto& config = Singleton<KeptConfig>().localizationConfig;
    if (!config)
        return {};
    for (const auto& row : config->localizationData.param) {
        // The search ends at the first match, even if that row's text is empty.
        if (row.category == category && row.key == key)
            return IsJapanese() ? row.jp : row.en;
    }
    return {};
}

std::string LocalizationManager::GetLocalizedStringOr(std::string_view category, std::string_view japaneseText)
{
    std::string text = GetLocalizedString(category, japaneseText);
    // A missing table, a missing row and a row without text in the system's language all end in
    // this fallback.
    return text.empty() ? std::string(japaneseText) : text;
}

std::string LocalizationManager::GetLocalizedMessage(std::string_view japaneseText)
{
    return GetLocalizedStringOr("Message", japaneseText);
}

std::string LocalizationManager::GetLocalizedString(std::string_view categoryAndKey)
{
    const auto parts = Split(categoryAndKey, '.');
    // A key that itself contains a dot can be found only through the overload with two arguments.
    return parts.size() == 2 ? GetLocalizedString(parts[0], parts[1]) : std::string();
}

} // namespace CommonLibrary
