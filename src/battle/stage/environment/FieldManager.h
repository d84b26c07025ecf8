#pragma once

#include "battle/stage/environment/FieldControllers.h"
#include "core/base/SingletonComponent.h"

namespace Sorvanta {

/// Puts one field at a time on the stage. A request calls back also when its field is missing or a later request
/// has taken its place, but not once the manager has gone.
class FieldManager : public SingletonComponent<FieldManager> {
public:
    static void Describe(Fields<FieldManager>& fields);

    void SetBattleField(int fieldId, Action onLoadCompleted = {});
    /// The callback gets the field, or an empty handle when none was placed.
    void SetHomeField(int fieldId, std::function<void(Ref<HomeFieldController>)> onLoadCompleted = {});

private:
    void SetField(const std::string& name, std::function<void(Ref<FieldControllerBase>)> onLoadCompleted);

    Ref<GameObject> fieldHolderTr;
    int latestRequest = 0;
};

} // namespace Sorvanta
