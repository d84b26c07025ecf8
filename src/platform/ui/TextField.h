#pragma once

#include "platform/ui/Control.h"

namespace Platform {

class Text;

/// One line that the player types or pastes into after tapping it. Enter, or a touch elsewhere, ends the editing.
class TextField : public Control {
public:
    NESTED_NAMED_ENUM(Characters, Any, Digits);

    static void Describe(Fields<TextField>& fields);

    const std::string& GetText() const { return text; }
    /// Keeps what could have been typed of `value`.
    void SetText(std::string_view value);

    void FinishLayout() override;

private:
    void OnCreate() override;
    void OnDisable() override { isFocused = false; }
    void OnClicked() override;
    void Update() override;
    void Append(std::string_view typed);
    bool Accepts(char32_t character) const;

    Ref<Text> label;
    /// Active while the field is empty.
    Ref<GameObject> placeholder;
    /// A child of the label, anchored to its left, that blinks after the last character.
    Ref<GameObject> caret;
    Characters accepts = Characters::Any;
    /// In characters; 0 for no limit.
    int maxLength = 0;

    std::string text;
    bool isFocused = false;
    double lastEditTime = 0;
};

} // namespace Platform
