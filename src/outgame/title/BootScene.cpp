#include "outgame/title/BootScene.h"

#include "core/audio/SoundEffectManager.h"
#include "core/base/AnimatorExtension.h"
#include "core/base/TimedStreamExtensions.h"
#include "core/scenes/ScreenServices.h"
#include "core/scenes/SequenceManager.h"
#include "core/state/GameManager.h"
#include "core/ui/popups/PopupManager.h"
#include "platform/data/Fields.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace Sorvanta {
namespace {

constexpr int skipThrottleFrames = 300;
constexpr float skipFadeSeconds = 0.5f;

} // namespace

void BootScene::Describe(Fields<BootScene>& fields)
{
    fields.Require("logoAnimator", &BootScene::logoAnimator);
    fields.Require("proceedButton", &BootScene::proceedButton);
    fields.Require("canvasGroup", &BootScene::canvasGroup);
}

void BootScene::CreateManagers()
{
    SequenceManager::CreateInstance();
    if (!EventSystemManager::IsInitialized())
        EventSystemManager::Instance().Initialize();
    LetterBoxManager::Instance().Initialize();
    GameManager::CreateInstance();
    // Its clips are decoded as its template loads, which would otherwise hold up the frame of the first tap.
    SoundEffectManager::Prepare();
    // Likewise, so that the frame of the first popup does not read the manager's template too.
    PopupManager::TemplateSingleton::Prepare();
}

void BootScene::Start()
{
    CreateManagers();
    GameManager::Instance().InitializedEvent().Add(Bound(&BootScene::Initialize));
}

void BootScene::Initialize()
{
    Listen(AnimatorExtension::EndAsObservable(*logoAnimator, "Show"), MoveToTitle);
    OnClick(proceedButton, Bound(&BootScene::SkipLogo), skipThrottleFrames);
}

void BootScene::SkipLogo()
{
    logoAnimator->SetEnabled(false);
    const auto fade = [this](float progress) { canvasGroup->alpha = 1 - progress; };
    Listen(TimedStreamExtensions::CountupAsObservable(*this, skipFadeSeconds, true), fade, [this] {
        canvasGroup->alpha = 0;
        MoveToTitle();
    });
}

void BootScene::MoveToTitle()
{
    SequenceManager::Instance().MoveToTitleScene();
}

} // namespace Sorvanta
