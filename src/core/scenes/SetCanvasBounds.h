#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Sorvanta {

/// On a canvas: keeps a panel within the safe area, and the whole layout in view on a wide screen.
class SetCanvasBounds : public Component {
public:
    static void Describe(Fields<SetCanvasBounds>& fields);

private:
    void Update() override;

    Ref<GameObject> panel;
    Rect lastSafeArea;
};

} // namespace Sorvanta
