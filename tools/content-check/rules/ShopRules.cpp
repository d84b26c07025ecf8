/*
 * Checks items, draws, exchanges, bonuses and the home screen's tables. CheckShops and CheckHome
 * are the entry points, and both need loaded tables. Most rules look at one row and the rows its
 * ids lead to, but groups are also checked from above, so that each has something to offer to
 * players without a particular character. What no single row can be blamed for, such as a missing
 * line or a sum of weights, is reported against the table.
 */
#include "content-check/rules/Rules.h"
#include "core/define/Define.h"

namespace Sorvanta::ContentCheck {
namespace {

using namespace Excel;

constexpr int highestRarity = Define::SPELL_CONVERT_ITEM_QUANTITY_ARRAY.size() - 1;
constexpr int firstAreaId = 1;
constexpr int homeSpeakerId = 1;

template <class Row>
void CheckOwner(const Row& row, const RowCheck& check)
{
    check.ExpectRowOrNone("battleCharaId", row.battleCharaId, Masters().GetBattleCharaById(row.battleCharaId));
}

/// Whether everyone who sees the group sees the row.
template <class Row, class Group>
bool IsOpenToAll(const Row& row, const Group& group)
{
    // A row tied to a character is never open to all. An unreleased row counts only if its group
    // is unreleased too: in a released group it would leave a gap for the players who see the
    // group.
    return row.battleCharaId == 0 && (IsRowShown(row, false) || !IsRowShown(group, false));
}

void CheckItem(const ItemMaster::Param& item, const RowCheck& check)
{
    check.Expect(item.type != ItemType::None, "type", "the item has no type");
    check.ExpectWithin("rarity", item.rarity, 0, highestRarity);
    // A track has the same id in ItemMaster and in the music table, and a card below has the same
    // id in ItemMaster and in the card table.
    if (item.type == ItemType::BGM)
        check.ExpectRow("id", item.id, Masters().GetBgmById(item.id));
    if (item.type != ItemType::Spellcard)
        return;
    const auto* card = Masters().GetSpellCardById(item.id);
    // The condition keeps the comparisons from a null card. They are also skipped when a released
    // item names an unreleased card, which is then the only problem reported here.
    if (check.ExpectRow("id", item.id, card)) {
        check.Expect(item.name == card->name, "name", "it differs from the card's name");
        check.Expect(item.rarity == card->rarity, "rarity", "it differs from the card's rarity");
        check.Expect(item.text == card->description, "text", "it differs from the card's description");
    }
}

/// 0 when no rarity of the group has a weight.
int TopRarity(int groupId)
{
    // Rarities without weight cannot be drawn and do not count: rarity 3 with weight 10 and rarity
    // 5 with weight 0 give 3.
    int top = 0;
    for (const auto& row : Masters().GetGachaRaritysByGroupId(groupId))
        top = row.weight > 0 ? std::max(top, row.rarity) : top;
    return top;
}

void CheckGachaGroup(const GachaGroupMaster::Param& group, const RowCheck& check)
{
    CheckOwner(group, check);
    check.Expect(!Masters().GetGachasByGroupId(group.id).empty(), "id", "the group has no draw button");
    // TopRarity starts from 0, so the group needs a weighted rarity of 1 or more.
    check.Expect(TopRarity(group.id) > 0, "id", "the group has no weighted rarity");
}

void CheckGacha(const GachaMaster::Param& gacha, const RowCheck& check)
{
    check.ExpectRow("groupId", gacha.groupId, Masters().GetGachaGroupById(gacha.groupId));
    check.ExpectItem("itemId", ItemType::Stone, gacha.itemId);
    // A price of 0 is accepted, unlike in an exchange, where both quantities must be at least 1.
    check.ExpectAtLeast("itemQuantity", gacha.itemQuantity, 0);
    check.ExpectAtLeast("gachaCount", gacha.gachaCount, 1);
}

void CheckGachaRarity(const GachaRarityMaster::Param& row, const RowCheck& check)
{
    const auto* group = Masters().GetGachaGroupById(row.groupId);
    check.ExpectAtLeast("weight", row.weight, 0);
    // Expect stands first, so that a missing group is reported whatever the weight is. Returning
    // then also protects the dereference of group below. A rarity without weight is never drawn
    // and needs no reward.
    if (!check.Expect(group, "groupId", "it names no group") || row.weight <= 0)
        return;
    // One reward has to meet all three conditions. If the only weighted reward of a drawable
    // rarity belongs to one character, the draw could pick that rarity for a player who has
    // nothing to get from it.
    const bool canBeDrawn =
        std::ranges::any_of(Masters().GetGachaRewardsByGroupId(row.groupId), [&](const auto& reward) {
            return reward.rewardRarity == row.rarity && reward.rewardWeight > 0 && IsOpenToAll(reward, *group);
        });
    check.Expect(canBeDrawn, "rarity", "no reward of this rarity is open to all");
}

void CheckGachaReward(const GachaRewardMaster::Param& reward, const RowCheck& check)
{
    CheckOwner(reward, check);
    check.ExpectRow("gachaGroupId", reward.gachaGroupId, Masters().GetGachaGroupById(reward.gachaGroupId));
    check.ExpectItem("rewardItemId", reward.rewardItemType, reward.rewardItemId);
    check.ExpectAtLeast("rewardQuantity", reward.rewardQuantity, 1);
    check.ExpectAtLeast("rewardWeight", reward.rewardWeight, 0);
    // Only rewards of the group's top rarity have to be cards. Giving weight to a higher rarity
    // moves the top, and with it the rewards that this rule applies to.
    check.Expect(reward.rewardItemType == ItemType::Spellcard || reward.rewardRarity != TopRarity(reward.gachaGroupId),
                 "rewardItemType", "the showcase shows the top rarity as cards");
}

void CheckExchangeGroup(const ExchangeGroupMaster::Param& group, const RowCheck& check)
{
    CheckOwner(group, check);
    const auto isOpen = [&](const auto& offer) { return IsOpenToAll(offer, group); };
    // A group without offers is blamed here too, because any_of is false for an empty range.
    check.Expect(std::ranges::any_of(Masters().GetExchangesByGroupId(group.id), isOpen), "id",
                 "no offer of the group is open to all");
}

void CheckExchange(const ExchangeMaster::Param& offer, const RowCheck& check)
{
    CheckOwner(offer, check);
    check.ExpectRow("groupId", offer.groupId, Masters().GetExchangeGroupById(offer.groupId));
    check.ExpectItem("srcItemId", offer.srcItemType, offer.srcItemId);
    check.ExpectItem("destItemId", offer.destItemType, offer.destItemId);
    check.ExpectAtLeast("srcItemQuantity", offer.srcItemQuantity, 1);
    check.ExpectAtLeast("destItemQuantity", offer.destItemQuantity, 1);
    check.ExpectAtLeast("limitCount", offer.limitCount, 1);
}

void CheckBonuses(Report& report)
{
    CheckRows(report, Tables().loginBonusMaster, [](const auto& day, const RowCheck& check) {
        check.ExpectItem("rewardItemId", day.rewardItemType, day.rewardItemId);
        check.ExpectAtLeast("rewardQuantity", day.rewardQuantity, 1);
    });
    report.ExpectOfTable(!Masters().LoginBonusMaster().empty(), LoginBonusMaster::tableName, "there is no day");

    // The lambda adds to this sum by reference while it checks the rows, so the sum is complete
    // only after CheckRows returns. An empty table and one with nothing but zero weights both
    // leave 0 and are refused below.
    int totalWeight = 0;
    CheckRows(report, Tables().homeRewardMaster, [&](const auto& bonus, const RowCheck& check) {
        check.ExpectItem("itemId", bonus.itemType, bonus.itemId);
        check.ExpectAtLeast("itemQuantity", bonus.itemQuantity, 1);
        check.ExpectAtLeast("weight", bonus.weight, 0);
        totalWeight += bonus.weight;
    });
    report.ExpectOfTable(totalWeight > 0, HomeRewardMaster::tableName, "the weights do not sum above 0");
}

} // namespace

void CheckShops(Report& report)
{
    // The checks look up other tables directly and pass no results on, so their order only decides
    // the order of the report.
    CheckRows(report, Tables().itemMaster, CheckItem);
    CheckRows(report, Tables().gachaGroupMaster, CheckGachaGroup);
    CheckRows(report, Tables().gachaMaster, CheckGacha);
    CheckRows(report, Tables().gachaRarityMaster, CheckGachaRarity);
    CheckRows(report, Tables().gachaRewardMaster, CheckGachaReward);
    CheckRows(report, Tables().exchangeGroupMaster, CheckExchangeGroup);
    CheckRows(report, Tables().exchangeMaster, CheckExchange);
}

void CheckHome(Report& report)
{
    CheckBonuses(report);
    CheckRows(report, Tables().homeMessageMaster, [](const auto& line, const RowCheck& check) {
        check.ExpectRow("charaId", line.charaId, Masters().GetBattleCharaById(line.charaId));
    });
    // The pass above cannot notice a line that is absent, so the speaker's lines are counted over
    // the table.
    report.ExpectOfTable(
        std::ranges::count(Masters().HomeMessageMaster(), homeSpeakerId, &HomeMessageMaster::Param::charaId) > 0,
        HomeMessageMaster::tableName, fmt::format("character {} has no line", homeSpeakerId));

    CheckRows(report, Tables().homeFieldMaster, [](const auto& field, const RowCheck& check) {
        check.Expect(field.environment != EnvironmentType::None, "environment", "the field has no environment");
    });
    report.ExpectOfTable(Masters().GetHomeFieldByQuestAreaId(firstAreaId), HomeFieldMaster::tableName,
                         fmt::format("no row covers area {}", firstAreaId));

    // Each listed type needs at least one entry; the other types may be without one.
    for (HelpType type : {HelpType::Battle, HelpType::SpellDeck}) {
        report.ExpectOfTable(std::ranges::count(Masters().HelpMaster(), type, &HelpMaster::Param::type) > 0,
                             HelpMaster::tableName, fmt::format("there is no entry of type {}", NameOf(type)));
    }
}

} // namespace Sorvanta::ContentCheck
