/*
 * Holds the controllers of a story scene together and gives commands access to them. Initialize
 * passes the shared sprites on and resets each controller, after which commands reach the
 * character slots by id and fetch character sprites from the resource loaders. The fade
 * controller, like the character slots, reports the end of an animation through a subscription
 * that can be cancelled.
 */
#include "core/story/ScenarioControllerGroup.h"

#include "content/loading/ResourceLoadManager.h"
#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"
#include "platform/ui/Image.h"

namespace CommonLibrary {

using Sorvanta::ResourceLoadManager;

void ScenarioFadeController::Initialize()
{
    // Must be fetched before StopAction, which plays a state on it.
    animator = GetComponent<Animator>();
    StopAction();
}

void ScenarioFadeController::StopAction()
{
    // Cleared before the state changes, so that the interrupted fade cannot report its end to a
    // command.
    compositeDisposable.Clear();
    animator->Play("Idle");
}

void ScenarioFadeController::Fade(const char* state, Action onCompleted)
{
    // Keeping the subscription in compositeDisposable is what lets StopAction cancel onCompleted.
    AnimatorExtension::PlayAsObservable(*animator, state)
        .Subscribe(nullptr, std::move(onCompleted))
        .AddTo(compositeDisposable);
}

void ScenarioBGController::Describe(Fields<ScenarioBGController>& fields)
{
    fields.Require("bgImage", &ScenarioBGController::bgImage);
}

// The background starts hidden, whatever the scene's own setup says.
void ScenarioBGController::Initialize()
{
    bgImage->SetEnabled(false);
}

void ScenarioControllerGroup::Describe(Fields<ScenarioControllerGroup>& fields)
{
    fields.Require("bgController", &ScenarioControllerGroup::bgController);
    fields.Require("charaController1", &ScenarioControllerGroup::charaController1);
    fields.Require("charaController2", &ScenarioControllerGroup::charaController2);
    fields.Require("messageController", &ScenarioControllerGroup::messageController);
    fields.Require("fadeController", &ScenarioControllerGroup::fadeController);
    fields.Require("talkBalloonSprites", &ScenarioControllerGroup::talkBalloonSprites);
    fields.Require("emotionSprites", &ScenarioControllerGroup::emotionSprites);
}

// Each slot takes the emotion sprites by value, so both get a list of their own and the group's
// list stays intact for another run.
void ScenarioControllerGroup::Initialize() const
{
    bgController->Initialize();
    charaController1->Initialize(emotionSprites);
    charaController2->Initialize(emotionSprites);
    messageController->Initialize(talkBalloonSprites);
    fadeController->Initialize();
}

// Any id other than 1 means the second slot.
ScenarioCharaController& ScenarioControllerGroup::GetCharaControllerBySlotId(int slotId) const
{
    return *(slotId == 1 ? charaController1 : charaController2);
}

// Has to mirror GetCharaControllerBySlotId: for id 2 that one returns the second slot and this one
// the first. If they disagreed, a talk row could dim its own speaker.
ScenarioCharaController& ScenarioControllerGroup::GetTheOtherCharaControllerBySlotId(int slotId) const
{
    return *(slotId == 1 ? charaController2 : charaController1);
}

// A null result is acceptable to the slot's setter, which then shows the name without a picture;
// the same holds for the two lookups below.
Asset<Sorvanta::MenuCharaSpriteInfo> ScenarioControllerGroup::GetBattleCharaSpriteInfoByCharaId(int charaId)
{
    return ResourceLoadManager::Instance().menuCharaSpriteLoader.Get(charaId);
}

Asset<Sorvanta::SupportCharaSpriteInfo> ScenarioControllerGroup::GetSupportCharaSpriteInfoByCharaId(int charaId)
{
    return ResourceLoadManager::Instance().supportCharaLoader.Get(charaId);
}

Asset<Sorvanta::ScenarioNpcSpriteInfo> ScenarioControllerGroup::GetNpcCharaSpriteInfoByNpcId(int npcId)
{
    return ResourceLoadManager::Instance().scenarioNpcSpriteLoader.Get(npcId);
}

} // namespace CommonLibrary
