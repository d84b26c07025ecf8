#pragma once

#include "platform/scene/GameObject.h"

#include <span>

namespace CameraWork {

using namespace Platform;

/// Every side but Player counts as the enemies' in a group's lookups.
NAMED_ENUM(CameraTargetSide, None = 0, Player = 1, Enemy = 2, Both = 3);

/// One slot, or a whole side.
NAMED_ENUM(CameraFocusType, Singular = 1, All = 2);

/// The points of one side: one for each slot, or the side's group point alone.
struct CameraFocusTrObject {
    static void Describe(Fields<CameraFocusTrObject>& fields);

    bool IsPlayer() const { return focusSide == CameraTargetSide::Player; }
    bool IsSingular() const { return focusType == CameraFocusType::Singular; }
    /// The point of that slot, or the group point whatever the index. Empty when there is none.
    Ref<GameObject> Point(int index) const;

    CameraTargetSide focusSide{};
    CameraFocusType focusType{};
    std::vector<Ref<GameObject>> focusTrs;
};

/// The points of a field that cameras look from and at. Each lookup takes the first entry that fits.
struct CameraFocusTrObjectGroup {
    static void Describe(Fields<CameraFocusTrObjectGroup>& fields);

    std::span<const Ref<GameObject>> PlayerTrs() const { return SlotPoints(true); }
    std::span<const Ref<GameObject>> EnemyTrs() const { return SlotPoints(false); }
    Ref<GameObject> PlayersTr() const { return GetTr(true, false, 0); }
    Ref<GameObject> EnemiesTr() const { return GetTr(false, false, 0); }
    std::span<const Ref<GameObject>> SlotPoints(bool isPlayerSide) const;
    /// Empty for a point that the field lacks.
    Ref<GameObject> GetTr(bool isPlayerSide, bool isSingular, int index) const;
    /// The entry of exactly that side and type, or null.
    const CameraFocusTrObject* Find(CameraTargetSide side, CameraFocusType type) const;

    std::vector<CameraFocusTrObject> cameraFocusObjects;

private:
    const CameraFocusTrObject* Find(bool isPlayerSide, bool isSingular) const;
};

} // namespace CameraWork
