#pragma once

#include "platform/graphics/Camera.h"
#include "platform/scene/Scenes.h"
#include "play/PlayFixture.h"

namespace Sorvanta {

/// A development build that has started in the battle sample.
class SampleFixture : public PlayFixture {
protected:
    SampleFixture() : PlayFixture({.firstScene = "BattleSample", .isDevelopment = true})
    {
        game.WaitFor("FieldHolder/BattleField02");
    }

    /// The first `T` of the scene, or of the object of that name.
    template <class T>
    static T& The(std::string_view objectName = {})
    {
        const GameObject& root = objectName.empty() ? *Scenes::Active() : *Scenes::Active()->Find(objectName);
        return *root.GetComponentInChildren<T>();
    }

    void TapUnit(std::string_view slotName)
    {
        game.TapAt(Camera::Main()->WorldToScreenPoint(game.WaitFor(slotName).Position() + worldUp));
        game.Step(2);
    }
};

} // namespace Sorvanta
