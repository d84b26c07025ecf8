#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"

void Platform::RegisterEngineComponents()
{
    ComponentRegistry::Add<Animator>();
}
