/*
 * Changes labels and images as their components are created. LocalizationHelper takes its text
 * from the table in either language, while the other two leave a Japanese system's object as it is
 * and otherwise apply their own fields.
 */
#include "core/localization/Localizers.h"

#include "core/localization/LocalizationManager.h"
#include "platform/data/Fields.h"

namespace CommonLibrary {

void LocalizationHelper::Describe(Fields<LocalizationHelper>& fields)
{
    fields.Add("categoryAndKey", &LocalizationHelper::categoryAndKey);
}

void LocalizationHelper::UpdateText()
{
    // A key that is not found clears the label, since the lookup then gives an empty text.
    if (auto* label = Text())
        label->SetText(LocalizationManager::GetLocalizedString(categoryAndKey));
}

void TextLocalizer::Describe(Fields<TextLocalizer>& fields)
{
    fields.Add("englishText", &TextLocalizer::englishText);
    fields.Add("englishFontSize", &TextLocalizer::englishFontSize);
}

void TextLocalizer::OnCreate()
{
    Text* label = GetComponent<Text>();
    if (!label || LocalizationManager::IsJapanese())
        return;
    if (!englishText.empty())
        label->SetText(englishText);
    if (englishFontSize != 0)
        label->fontSize = static_cast<float>(englishFontSize);
}

} // namespace CommonLibrary

void ImageLocalizer::Describe(Platform::Fields<ImageLocalizer>& fields)
{
    fields.Require("englishSprite", &ImageLocalizer::englishSprite);
}

void ImageLocalizer::OnCreate()
{
    auto* image = GetComponent<Platform::Image>();
    if (!image || CommonLibrary::LocalizationManager::IsJapanese())
        return;
    image->sprite = englishSprite;
    // The size is taken from the current sprite, so this has to follow the assignment.
    image->SetNativeSize();
}
