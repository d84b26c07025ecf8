/*
 * Finds the points of a battle field by side, kind and slot. A lookup first searches for the entry
 * and then asks it for the point, and a miss in either step gives an empty result instead of an
 * error.
 */
#include "battle/stage/camerawork/CameraFocusTrObjectGroup.h"

#include "platform/data/Fields.h"

namespace CameraWork {

void CameraFocusTrObject::Describe(Fields<CameraFocusTrObject>& fields)
{
    fields.Require("focusSide", &CameraFocusTrObject::focusSide);
    fields.Require("focusType", &CameraFocusTrObject::focusType);
    fields.Require("focusTrs", &CameraFocusTrObject::focusTrs);
}

Ref<GameObject> CameraFocusTrObject::Point(int index) const
{
    // A group entry keeps its point at place 0, so index 3 on an entry of type All still gives
    // place 0.
    const int place = IsSingular() ? index : 0;
    // The signed size lets a negative index compare correctly instead of wrapping round.
    return place >= 0 && place < std::ssize(focusTrs) ? focusTrs[place] : nullptr;
}

void CameraFocusTrObjectGroup::Describe(Fields<CameraFocusTrObjectGroup>& fields)
{
    fields.Add("Focus", &CameraFocusTrObjectGroup::cameraFocusObjects);
}

std::span<const Ref<GameObject>> CameraFocusTrObjectGroup::SlotPoints(bool isPlayerSide) const
{
    // The span looks into the entry's own vector, so it holds only while cameraFocusObjects stays
    // unchanged.
    const CameraFocusTrObject* entry = Find(isPlayerSide, true);
    return entry ? std::span(entry->focusTrs) : std::span<const Ref<GameObject>>();
}

Ref<GameObject> CameraFocusTrObjectGroup::GetTr(bool isPlayerSide, bool isSingular, int index) const
{
    const CameraFocusTrObject* entry = Find(isPlayerSide, isSingular);
    return entry ? entry->Point(index) : nullptr;
}

const CameraFocusTrObject* CameraFocusTrObjectGroup::Find(CameraTargetSide side, CameraFocusType type) const
{
    const auto found = std::ranges::find_if(
        cameraFocusObjects, [=](const auto& entry) { return entry.focusSide == side && entry.focusType == type; });
    return found == cameraFocusObjects.end() ? nullptr : &*found;
}

const CameraFocusTrObject* CameraFocusTrObjectGroup::Find(bool isPlayerSide, bool isSingular) const
{
    const auto found = std::ranges::find_if(cameraFocusObjects, [=](const auto& entry) {
        return entry.IsPlayer() == isPlayerSide && entry.IsSingular() == isSingular;
    });
    return found == cameraFocusObjects.end() ? nullptr : &*found;
}

} // namespace CameraWork
