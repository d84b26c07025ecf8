#include "core/ui/Ticker.h"

#include "platform/data/Fields.h"
#include "platform/system/Clock.h"

namespace Sorvanta {

void Ticker::Describe(Fields<Ticker>& fields)
{
    fields.Require("tickerFrameTr", &Ticker::tickerFrameTr);
    fields.Require("tickerText", &Ticker::tickerText);
    fields.Add("speed", &Ticker::speed);
    fields.Add("startWaitTime", &Ticker::startWaitTime);
    fields.Add("endWaitTime", &Ticker::endWaitTime);
    fields.Add("narrowest", &Ticker::narrowest);
    fields.Add("tightest", &Ticker::tightest);
}

void Ticker::SetUp(std::string_view text)
{
    tickerText->SetText(text);
    frameWidth = tickerFrameTr->Size().x;
    Tighten();
    textWidth = tickerText->PreferredSize().x;
    const bool isCondensed = frameWidth < textWidth && textWidth * narrowest <= frameWidth;
    tickerText->Object().SetLocalScale({isCondensed ? frameWidth / textWidth : 1, 1, 1});
    if (isCondensed)
        textWidth = frameWidth;
    tickerText->align.x = frameWidth < textWidth ? 0 : fittingAlign;
    MoveTo(0);
}

void Ticker::OnCreate()
{
    fittingAlign = tickerText->align.x;
    fittingSpacing = tickerText->spacing;
}

// Closer letters keep a long name's shapes, so a name is drawn tighter before it is condensed. The width shrinks
// evenly with the spacing, so two measures give the spacing at which it fits.
void Ticker::Tighten()
{
    tickerText->spacing = fittingSpacing;
    const float loose = tickerText->PreferredSize().x;
    if (!tightest || loose <= frameWidth || *tightest >= fittingSpacing)
        return;
    tickerText->spacing = *tightest;
    const float tight = tickerText->PreferredSize().x;
    if (tight < frameWidth)
        tickerText->spacing = fittingSpacing - (fittingSpacing - *tightest) * (loose - frameWidth) / (loose - tight);
    // A text that scrolls all the same keeps its own spacing.
    else if (tight * narrowest > frameWidth)
        tickerText->spacing = fittingSpacing;
}

void Ticker::Update()
{
    stageTime += Time::Delta();
    if (stage == Stage::WaitingAtStart && stageTime >= startWaitTime)
        Enter(Stage::Scrolling);

    if (stage == Stage::Scrolling && textXPos > frameWidth - textWidth) {
        MoveTo(textXPos - speed);
    } else if (stage == Stage::Scrolling) {
        Enter(Stage::WaitingAtEnd);
    } else if (stage == Stage::WaitingAtEnd && stageTime >= endWaitTime) {
        Enter(Stage::WaitingAtStart);
        MoveTo(0);
    }
}

void Ticker::Enter(Stage next)
{
    stage = next;
    stageTime = 0;
}

void Ticker::MoveTo(float x)
{
    textXPos = x;
    tickerText->Object().SetAnchoredPosition({x, 0});
}

} // namespace Sorvanta
