#pragma once

#include "content/records/ItemData.h"
#include "core/base/Namespaces.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Platform {
class Camera;
}

namespace Sorvanta {

/// The gift that floats over the home field: once an hour, tapping it offers a random item for watching a video.
class HomeRewardManager : public Component {
public:
    static void Describe(Fields<HomeRewardManager>& fields);

    /// Leaves the gift hidden when the table holds nothing that could be picked.
    void Initialize();
    /// A weighted pick; none when no row has a weight.
    static std::optional<ItemData> GetRewardItem();

private:
    bool IsRewardTapped() const;
    void OfferReward();
    static void GrantReward();

    Ref<Camera> mainCamera;
    Ref<GameObject> baseTr;
    Ref<GameObject> rewardObject;
    Ref<GameObject> impactObj;
};

} // namespace Sorvanta
