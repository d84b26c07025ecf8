#pragma once

#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

namespace Sorvanta {

/// The component at the root of every field template.
class FieldControllerBase : public Component {
public:
    /// Called once the field stands on the stage.
    virtual void Init() {}
};

class BattleFieldController : public FieldControllerBase {};

/// A field of the home screen, with the places of its characters and its camera.
class HomeFieldController : public FieldControllerBase {
public:
    static void Describe(Fields<HomeFieldController>& fields);

    std::vector<Ref<GameObject>> charaTrs;
    Ref<GameObject> cameraPosTr;
    Ref<GameObject> cameraAimTr;
};

} // namespace Sorvanta
