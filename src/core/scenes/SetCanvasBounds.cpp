/*
 * Fits a panel to the screen's safe area, checking on each update but changing the layout only
 * when that area differs from the last one.
 */
#include "core/scenes/SetCanvasBounds.h"

#include "core/define/Define.h"
#include "platform/data/Fields.h"
#include "platform/system/Screen.h"
#include "platform/ui/Canvas.h"

namespace Sorvanta {

void SetCanvasBounds::Describe(Fields<SetCanvasBounds>& fields)
{
    fields.Add("panel", &SetCanvasBounds::panel);
}

void SetCanvasBounds::Update()
{
    const Screen& screen = Screen::Current();
    if (!panel || screen.SafeArea() == lastSafeArea)
        return;
    lastSafeArea = screen.SafeArea();
    panel->SetAnchoredPosition({0, 0});
    panel->SetSizeDelta({0, 0});
    panel->SetAnchors(screen.safeShare);

    // The proportions are compared by cross-multiplying, without a division. For a layout of 9 by
    // 16 and a screen of 3 by 4, 4 * 9 = 36 is less than 16 * 3 = 48, so the screen is wider.
    const bool isWiderThanLayout = screen.size.y * Define::SCREEN_WIDTH < Define::SCREEN_HEIGHT * screen.size.x;
    if (auto* canvas = GetComponent<Canvas>(); canvas && isWiderThanLayout)
        canvas->match = 1;
}

} // namespace Sorvanta
