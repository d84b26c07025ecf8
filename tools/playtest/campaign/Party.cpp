/*
 * Builds parties, deals their cards into decks and fights quests with them. A party comes from the
 * player's records or is made at the limits from the master tables. Dealing rates each free card
 * for a role against the quest's enemies and binds the best by writing the character's id into it.
 * Battles run in the shared battle model, which keeps the state of the last one for callers to
 * inspect.
 */
#include "playtest/campaign/Party.h"

#include "content/master/MasterDataManager.h"
#include "core/state/GameManager.h"
#include "playtest/campaign/Tactics.h"

namespace Playtest {
namespace {

using namespace Sorvanta;
using Enemies = std::vector<const Excel::EnemyMaster::Param*>;

// A card whose `scopeCategory` has this value may go to any character; otherwise it must equal the
// character's id.
constexpr int anyCharacter = 99;
/// What a point of MP is worth in a deck, in thousandths of the caster's power.
constexpr int worthOfMp = 35;

enum class Role { Attack, Heal, Guard, MpHeal, Passive };
/// The first places of each deck, best first; attacks fill the rest.
constexpr Role reservedPlaces[] = {Role::Guard, Role::Heal, Role::Guard, Role::Heal, Role::MpHeal, Role::Passive};

/// In the order of the waves.
Enemies EnemiesOf(int questId)
{
    // The order matters to the rating: the first enemy sets the scale for boss HP and the last
    // one's attribute decides which guards count. The list must not be empty.
    Enemies enemies;
    for (const EnemyWaveData& wave : QuestData(questId).EnemyWaveDatas()) {
        for (int id : wave.enemyIdList)
            enemies.push_back(MasterDataManager::Instance().GetEnemyById(id));
    }
    return enemies;
}

/// The card's strength against the enemies, of which those with more HP count for more.
float AttackWorth(const BattleLogicSpellData& card, const Enemies& enemies)
{
    constexpr int usualWaveSize = 2;
    const int bossHp = 3 * enemies.front()->hp;
    float worth = 0;
    float totalHp = 0;
    for (const auto* enemy : enemies) {
        // An enemy with more than three times the first one's HP counts as standing alone, others
        // as one of a pair. Take HP 100, 100 and 400 and a card that hits two with a strength of
        // 1.5 throughout: (300 + 300 + 600) / 600 gives 2, which is then scaled by `RATE_UNIT`.
        const int company = enemy->hp > bossHp ? 1 : usualWaveSize;
        const auto hp = static_cast<float>(enemy->hp);
        worth += hp * StrengthAgainst(card, enemy->attribute, company) *
                 static_cast<float>(std::min(company, card.EffectQuantity()));
        totalHp += hp;
    }
    return card.HasFailureWhenAwakingPointIsShort() ? 0 : Define::RATE_UNIT * worth / totalHp;
}

/// How well the card fills the role; 0 when it does not.
float WorthAs(Role role, const BattleLogicSpellData& card, const Enemies& enemies)
{
    // A card worth 1200 that costs 10 MP rates 1200 - 350 = 850. The floor of 1 keeps even a
    // costly or harmless card above 0, so it can still fill a place that would stay empty.
    if (role == Role::Attack)
        return std::max(1.0f, AttackWorth(card, enemies) - static_cast<float>(worthOfMp * card.MpCost()));
    if (role == Role::Passive)
        return card.IsPassiveSpell() ? static_cast<float>(card.Master().rarity) : 0;
    int worth = 0;
    for (const OptionalEffect& effect : card.OptionalEffectList()) {
        // Healing everyone counts double: 300 for all rates 600 and beats 500 for one. Guards are
        // not doubled.
        const int reach = effect.targetType == BattleTargetType::All ? 2 : 1;
        if (role == Role::Guard && IsPartyGuard(effect, enemies.back()->attribute))
            worth += effect.effectType == BattleEffectType::AvoidAttackAll ? Define::RATE_UNIT : effect.effectValue;
        if ((role == Role::Heal && effect.effectType == BattleEffectType::HpHeal) ||
            (role == Role::MpHeal && effect.effectType == BattleEffectType::MpHeal))
            worth += reach * effect.effectValue;
    }
    return static_cast<float>(worth);
}

/// Binds the best free card for the role to the character; false when none fills it.
bool TakeBest(std::vector<OwnedSpellData>& cards, int charaId, Role role, const Enemies& enemies)
{
    OwnedSpellData* best = nullptr;
    float bestWorth = 0;
    for (OwnedSpellData& owned : cards) {
        // An id of 0 marks a card that nobody holds.
        if (owned.charaId != 0)
            continue;
        const BattleLogicSpellData card = *BattleLogicSpellData::FromId(owned.spellId);
        const int scope = card.Master().scopeCategory;
        const float worth = scope == charaId || scope == anyCharacter ? WorthAs(role, card, enemies) : 0;
        // Strictly greater, so a card worth 0 is not taken and the earlier of two equals stays.
        if (worth > bestWorth) {
            best = &owned;
            bestWorth = worth;
        }
    }
    if (best)
        best->charaId = charaId;
    return best != nullptr;
}

} // namespace

Party Party::OfPlayer()
{
    const GameManager& game = GameManager::Instance();
    Party party{{}, game.OwnedSpellList()};
    // A plain copy would keep the record's pointer to its row, and could not outlive the engine.
    for (const OwnedBattleCharaData& owned : game.SortieBattleCharaList()) {
        OwnedBattleCharaData& chara = party.charas.emplace_back(owned.id, owned.numberInDeck);
        chara.lv = owned.lv;
        chara.reviveCount = owned.reviveCount;
        for (CharaStat stat : charaStats)
            chara.SetPlus(stat, owned.Plus(stat));
    }
    return party;
}

Party Party::FullyGrown()
{
    const MasterDataManager& masters = MasterDataManager::Instance();
    Party party;
    for (const auto& row : masters.BattleCharaMaster()) {
        // A character without initial spells is not playable and is left out.
        if (masters.GetCharaInitialSpells(row.id).empty())
            continue;
        // The place is counted before the character is added, so the first gets 1.
        OwnedBattleCharaData& chara = party.charas.emplace_back(row.id, std::ssize(party.charas) + 1);
        chara.lv = Define::MAX_LV;
        chara.reviveCount = Define::MAX_REVIVE_COUNT;
        for (CharaStat stat : charaStats)
            chara.SetPlus(stat, Define::MAX_SORCERY);
    }
    // Initial cards start bound to their owners and reward cards start free.
    for (const auto& initial : masters.CharaInitialSpellMaster())
        party.cards.emplace_back(initial.spellId, initial.charaId);
    for (const auto& item : masters.ItemMaster()) {
        if (item.type == ItemType::Spellcard)
            party.cards.emplace_back(item.id, 0);
    }
    return party;
}

void Party::BuildDecksFor(int questId)
{
    const Enemies enemies = EnemiesOf(questId);
    // Everything is freed first, since `TakeBest` passes over cards that are held.
    for (OwnedSpellData& card : cards)
        card.charaId = 0;
    // Goes place by place and not character by character, so that the first character cannot take
    // all the good cards. When a reserved role finds no card, or the reserved places are used up,
    // the best attack goes in instead.
    for (size_t place = 0; place < Define::SPELL_DECK_COUNT; ++place) {
        for (const OwnedBattleCharaData& chara : charas) {
            if (place >= std::size(reservedPlaces) || !TakeBest(cards, chara.id, reservedPlaces[place], enemies))
                TakeBest(cards, chara.id, Role::Attack, enemies);
        }
    }
}

bool Party::Wins(int questId, const BattleSimulation& simulation) const
{
    BattleModel& model = BattleModel::Instance();
    model.Release();
    model.SetQuestInfo(questId);
    // A party that the model does not accept counts as a loss, without a battle.
    return model.Initialize(charas, cards) && simulation.Play() == BattleOutcome::Win;
}

int Party::WinsOutOf(int battles, int questId, const BattleSimulation& simulation) const
{
    int wins = 0;
    for (int i = 0; i < battles; ++i)
        wins += Wins(questId, simulation);
    return wins;
}

} // namespace Playtest
