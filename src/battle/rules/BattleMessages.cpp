/*
 * Fills a message with both sides' states, copied from a playback step or taken from BattleModel.
 */
#include "battle/rules/BattleMessages.h"

#include "battle/rules/BattleModel.h"

namespace Sorvanta {

BattleUnitsMessage::BattleUnitsMessage()
{
    BattleModel& model = BattleModel::Instance();
    // On the last step HasMore() is already false, so the live units are taken.
    if (model.ScriptInfo().HasMore())
        *this = BattleUnitsMessage(model.ScriptInfo().CurrentCommand().script);
    else
        model.TakeSnapshots(charaDataList, enemyDataList);
}

BattleUnitsMessage::BattleUnitsMessage(const BattleScript& script)
    : charaDataList(script.battleCharaDataList), enemyDataList(script.enemyCharaDataList)
{
}

} // namespace Sorvanta
