/*
 * Decides what the home screen displays, reading the player's progress and party from GameManager
 * and looking up the field in the master tables. Initialize fills the stored state that the
 * getters and CharaIds read, and Release puts it back to field 0, no environment and no
 * characters.
 */
#include "outgame/home/HomeModel.h"

#include "content/master/MasterDataManager.h"
#include "core/state/GameManager.h"

namespace Sorvanta {
namespace {

using HomeField = Excel::HomeFieldMaster::Param;

/// The row that the area has reached, or else the lowest; null only when there are no rows.
const HomeField* FindHomeField(int questAreaId)
{
    const MasterDataManager& masters = MasterDataManager::Instance();
    if (const HomeField* reached = masters.GetHomeFieldByQuestAreaId(questAreaId))
        return reached;
    const auto& rows = masters.HomeFieldMaster().param;
    // The empty table is tested first, because min_element would then return the end iterator,
    // which must not be dereferenced. With area ids 3, 1 and 2 the row of area 1 is taken.
    return rows.empty() ? nullptr : &*std::ranges::min_element(rows, {}, &HomeField::questAreaId);
}

} // namespace

void HomeModel::Initialize()
{
    // Without this a second call would append the party to the old one, and a failed field lookup
    // would leave the old field in place.
    Release();
    const GameManager& game = GameManager::Instance();
    if (const HomeField* field = FindHomeField(game.QuestAreaIdForHomeField())) {
        fieldId = field->fieldId;
        environmentType = field->environment;
    }
    // The size is read before the append, so the characters are numbered 0, 1, 2 in party order.
    for (const OwnedBattleCharaData& chara : game.SortieBattleCharaList())
        charaDataList.emplace_back(chara, static_cast<int>(charaDataList.size()));
}

void HomeModel::Release()
{
    fieldId = 0;
    environmentType = Sorvanta::EnvironmentType::None;
    charaDataList.clear();
}

std::vector<int> HomeModel::CharaIds() const
{
    std::vector<int> ids;
    for (const HomeCharaData& chara : charaDataList)
        ids.push_back(chara.id);
    return ids;
}

} // namespace Sorvanta
