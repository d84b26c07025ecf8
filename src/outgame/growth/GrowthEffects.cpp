/*
 * Plays an effect's "Show" state and acts when it ends: a level burst is destroyed, while a
 * closing effect stays and calls back its screen.
 */
#include "outgame/growth/GrowthEffects.h"

#include "core/base/AnimatorExtension.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

void GrowthEffect::Describe(Fields<GrowthEffect>& fields)
{
    fields.Require("animator", &GrowthEffect::animator);
}

void EnhanceEffect::SetUp()
{
    AnimatorExtension::DestroyWhenFinished(*animator, "Show");
}

void ClosingEffect::SetUp(Action onCompleted)
{
    Listen(AnimatorExtension::PlayAsObservable(*animator, "Show"), nullptr, std::move(onCompleted));
}

} // namespace Sorvanta
