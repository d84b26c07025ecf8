#pragma once

#include "core/base/Namespaces.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// These act as their objects are made, so that no frame shows the other language and what the code sets afterwards
// stays.
namespace CommonLibrary {

/// Shows a text of the localization table in the label of its object.
class LocalizationHelper : public Component {
public:
    static void Describe(Fields<LocalizationHelper>& fields);

    Platform::Text* Text() const { return GetComponent<Platform::Text>(); }
    void UpdateText();

    std::string categoryAndKey;

private:
    void OnCreate() override { UpdateText(); }
};

/// Gives the label of its object an English text, unless the system is Japanese or there is none.
class TextLocalizer : public Component {
public:
    static void Describe(Fields<TextLocalizer>& fields);

private:
    void OnCreate() override;

    std::string englishText;
    /// 0 keeps the label's size.
    int englishFontSize = 0;
};

} // namespace CommonLibrary

/// Gives the image of its object an English picture, at that picture's size, unless the system is Japanese.
class ImageLocalizer : public Platform::Component {
public:
    static void Describe(Platform::Fields<ImageLocalizer>& fields);

private:
    void OnCreate() override;

    Platform::Asset<Platform::Sprite> englishSprite;
};
