/*
 * Resolves a track's row and settles its unlocked state once, at construction.
 */
#include "content/records/BgmData.h"

#include "content/master/MasterDataManager.h"
#include "content/records/RowOrBlank.h"
#include "core/state/GameManager.h"

namespace Sorvanta {

// The unlocked test reads master, so master must stay declared first; a missing row counts as
// locked.
BgmData::BgmData(int bgmId)
    : master(MasterDataManager::Instance().GetBgmById(bgmId)),
      isUnlocked(master && (!master->isLocked || GameManager::Instance().IsBgmUnlocked(bgmId)))
{
}

int BgmData::Id() const
{
    return RowOrBlank(master).id;
}

const std::string& BgmData::Name() const
{
    return RowOrBlank(master).name;
}

} // namespace Sorvanta
