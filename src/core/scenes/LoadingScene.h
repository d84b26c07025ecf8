#pragma once

#include "core/base/SingletonClass.h"
#include "platform/scene/Component.h"

namespace Sorvanta {

/// Where the loading scene leads when a development scene, and not the sequencer, has opened it.
class LoadingModel : public SingletonClass<LoadingModel> {
public:
    void SetNextScene(std::string sceneName, float seconds);
    const std::string& NextSceneName() const { return nextSceneName; }
    float Delay() const { return delay; }
    /// True once after each `SetNextScene`.
    bool TakeRequest() { return std::exchange(isRequested, false); }

private:
    std::string nextSceneName = "BattleSample";
    float delay = 2;
    bool isRequested = false;
};

/// The stop between two scenes that are loaded alone. In the game's own moves it does nothing.
class LoadingScene : public Component {
private:
    void Start() override;
};

} // namespace Sorvanta
