#pragma once

#include "content/records/RowOrBlank.h"
#include "core/state/OwnedBattleCharaData.h"

#include <string>

namespace Sorvanta {

/// A character standing on the home screen.
class HomeCharaData {
public:
    HomeCharaData(const OwnedBattleCharaData& ownedData, int index)
        : id(ownedData.id), index(index), master(ownedData.Master())
    {
    }

    int id;
    /// Its place among the characters on the screen, from 0.
    int index;

    const Excel::BattleCharaMaster::Param* Master() const { return master; }
    const std::string& Name() const { return RowOrBlank(master).name; }

private:
    const Excel::BattleCharaMaster::Param* master;
};

} // namespace Sorvanta
