/*
 * Fills, queries and prints one playback step: its receiver records and the unit snapshots it
 * carries. GetUnitData leads from a record's side and slot to the unit in those snapshots, and
 * ToString uses it to name each receiver before it prints both sides.
 */
#include "battle/rules/BattleScript.h"

namespace Sorvanta {
namespace {

std::string SideText(std::string_view heading, const BattleSideState& side)
{
    std::string text = fmt::format(" 　　　　{}：\n", heading);
    for (const BattleUnitState& unit : side)
        text += "　　　　・" + unit.ToString();
    return text;
}

} // namespace

void BattleScript::AddReceiverEffectList(std::span<const BattleReceiverEffectData> records)
{
    for (const BattleReceiverEffectData& record : records)
        AddReceiverEffectData(record);
}

bool BattleScript::IsReceiverSingular() const
{
    const auto namesFirstUnit = [this](const BattleReceiverEffectData& record) {
        return BattleReceiverEffectData::Comparer{}(record, receiverEffectDataList.front());
    };
    // The empty test comes first because the lambda reads front(). Two hits on one unit still
    // count as singular, while records for two units do not.
    return !receiverEffectDataList.empty() && std::ranges::all_of(receiverEffectDataList, namesFirstUnit);
}

const BattleUnitState* BattleScript::GetUnitData(bool isPlayer, int index) const
{
    const BattleSideState& side = isPlayer ? battleCharaDataList : enemyCharaDataList;
    return index >= 0 && index < std::ssize(side) ? &side[index] : nullptr;
}

std::string BattleScript::ToString() const
{
    std::string text =
        fmt::format("isPlayer:{} Index:{}({})", IsPlayerAction() ? "True" : "False", ActorIndex(), actorCharaData.name);
    if (spellMaster)
        text += " スペル:" + spellMaster->name;
    if (!receiverEffectDataList.empty())
        text += "\n　　・対象：\n";
    for (const BattleReceiverEffectData& record : receiverEffectDataList) {
        // A record may name a slot that the snapshot lacks; its line then carries an empty name.
        const BattleUnitState* unit = GetUnitData(record.isPlayer, record.index);
        text += fmt::format("　　　{}\n", record.ToString(unit ? unit->name : ""));
    }
    return text + "　　　　▲結果▲\n" + SideText("キャラ", battleCharaDataList) + SideText("敵", enemyCharaDataList);
}

} // namespace Sorvanta
