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
}

void Ticker::SetUp(std::string_view text)
{
    tickerText->SetText(text);
    frameWidth = tickerFrameTr->Size().x;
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
