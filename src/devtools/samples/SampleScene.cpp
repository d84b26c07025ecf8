/*
 * Fits the picture to the speed of the graphics device, and moves to a scene by handing its name
 * to the loading scene before the screen fades out.
 */
#include "devtools/samples/SampleScene.h"

#include "core/define/Define.h"
#include "core/scenes/LoadingScene.h"
#include "core/scenes/TransitionManager.h"
#include "core/state/GameManager.h"
#include "platform/system/Screen.h"

namespace Sample {
namespace {

constexpr int highSpecWidth = 750;
constexpr int lowSpecWidth = 525;
constexpr float loadingSeconds = 2;

} // namespace

bool FitScreenToDevice()
{
    const bool isHighSpec = Define::IsHighSpecGpu();
    GameManager::Instance().SetTargetFrameRate(isHighSpec);
    const int width = isHighSpec ? highSpecWidth : lowSpecWidth;
    // The height shrinks in proportion to the width, with any fraction cut off: on a fast device
    // 1500 x 3000 becomes 750 x 1500. A picture already narrow enough keeps its size.
    if (Vector2Int& size = Screen::Current().size; size.x > width)
        size = {width, static_cast<int>(static_cast<float>(size.y * width) / static_cast<float>(size.x))};
    return isHighSpec;
}

void MoveToSampleScene(std::string sceneName)
{
    // A request whose fade is dropped would otherwise lead the game's next move astray.
    if (TransitionManager::IsOnTransition())
        return;
    LoadingModel::Instance().SetNextScene(std::move(sceneName), loadingSeconds);
    TransitionManager::FadeOut(SceneType::Loading, TransitionType::Chara);
}

} // namespace Sample
