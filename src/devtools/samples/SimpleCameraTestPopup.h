#pragma once

#include "battle/stage/camerawork/SimpleCameraWorkExecutor.h"
#include "core/ui/popups/PopupBase.h"
#include "platform/scene/Template.h"

namespace Sample {

using namespace Sorvanta;

/// One stock camera move in the popup's list.
class SimpleCameraTestItem : public Sorvanta::View {
public:
    static void Describe(Fields<SimpleCameraTestItem>& fields);

    void SetUp(std::string_view name, Action onClicked);

private:
    Ref<Text> nameText;
    Ref<Button> button;
};

/// Lists the stock camera moves, and reports the chosen one once it has closed.
class SimpleCameraTestPopup : public PopupBase {
public:
    using Selected = std::function<void(CameraWork::SimpleCameraWorkType type, int index)>;

    static void Describe(Fields<SimpleCameraTestPopup>& fields);

    void SetUp(Selected onSelected);

private:
    TemplateOf<SimpleCameraTestItem> itemTemplate;
    Ref<GameObject> itemHolderTr;
    Asset<CameraWork::SimpleCameraWorkObjectPack> simpleCameraWorkObjectPack;
};

} // namespace Sample
