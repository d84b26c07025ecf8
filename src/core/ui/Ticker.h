#pragma once

#include "core/base/Namespaces.h"
#include "platform/ui/Text.h"

namespace Sorvanta {

/// Scrolls a text that is wider than its frame to its end, over and over. A text that fits stays as it is aligned.
class Ticker : public Component {
public:
    void SetUp(std::string_view text);
    static void Describe(Fields<Ticker>& fields);

private:
    enum class Stage { WaitingAtStart, Scrolling, WaitingAtEnd };

    void OnCreate() override;
    void Update() override;
    void Enter(Stage next);
    void MoveTo(float x);
    /// Draws the letters closer, as far as `tightest`, until the text fits its frame.
    void Tighten();

    Ref<GameObject> tickerFrameTr;
    Ref<Text> tickerText;
    /// Units per frame.
    float speed = 1;
    float startWaitTime = 2;
    float endWaitTime = 1;
    /// A text that fits when condensed to no less than this share of its width is condensed, and stands still.
    float narrowest = 1;
    /// How close a text that is too wide may draw its letters, as a spacing, before it is condensed; none leaves its
    /// spacing as it is.
    std::optional<float> tightest;

    float frameWidth = 0;
    float textWidth = 0;
    float textXPos = 0;
    float fittingAlign = 0;
    float fittingSpacing = 0;
    Stage stage = Stage::WaitingAtStart;
    float stageTime = 0;
};

} // namespace Sorvanta
