/*
 * Selects from the receiver records of a run those that each kind of presentation needs, as a new
 * list in the original order.
 */
#include "battle/stage/camerawork/CameraWorkOptionInfo.h"

namespace CameraWork {
namespace {

using Record = Sorvanta::BattleReceiverEffectData;

ReceiverInfos Where(const ReceiverInfos& records, bool (Record::*test)() const)
{
    ReceiverInfos kept;
    std::ranges::copy_if(records, std::back_inserter(kept), test);
    return kept;
}

} // namespace

ReceiverInfos CameraWorkOptionInfo::ReceiverInfosForDamageUI() const
{
    return Where(receiverUIEffectList, &Record::IsForDamageUI);
}

ReceiverInfos CameraWorkOptionInfo::ReceiverInfosForBuffDebuffUI() const
{
    return Where(receiverUIEffectList, &Record::IsForBuffDebuff);
}

ReceiverInfos CameraWorkOptionInfo::ReceiverInfosForEffect() const
{
    ReceiverInfos firsts;
    for (const Record& record : receiverUIEffectList) {
        // Compares with the records kept so far, so of two records for one unit the later is left
        // out.
        if (std::ranges::none_of(firsts, [&](const Record& first) { return Record::Comparer{}(first, record); }))
            firsts.push_back(record);
    }
    return firsts;
}

} // namespace CameraWork
