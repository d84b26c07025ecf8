#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Sorvanta {

/// The header that shows the wave and the turn.
class BattleWaveTurnMenu : public Component {
public:
    void Show(int /*maxWave*/, int /*wave*/, int /*turn*/, Action onCompleted)
    {
        Listen(AfterFrames(1), std::move(onCompleted));
    }
    void Hide() {}
};

} // namespace Sorvanta
