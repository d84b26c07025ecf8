#pragma once

#include "content/master/BattleTables.h"
#include "content/records/ItemData.h"
#include "core/define/CharaStat.h"
#include "core/define/Define.h"

#include <array>
#include <optional>
#include <span>

namespace Sorvanta {

/// One character that the player owns. Without a released row it has no base parameters and no items of its own.
class OwnedBattleCharaData {
public:
    OwnedBattleCharaData() = default;
    OwnedBattleCharaData(int id, int numberInDeck) : id(id), numberInDeck(numberInDeck) {}

    int id = 0;
    int lv = 1;
    // The sorcery bonuses.
    int plusHp = 0;
    int plusMp = 0;
    int plusPower = 0;
    int plusSpeed = 0;
    int reviveCount = 0;
    /// The party slot from 1, or 0 outside the party.
    int numberInDeck = 0;

    void ChangeDeckNo(int number) { numberInDeck = number; }
    void LevelUp();
    /// Counts a revival and returns to level 1. The sorcery bonuses stay.
    void Revive();
    /// Takes over the passive effects of these cards. The bonuses then follow every later growth by themselves.
    void UpdatePassiveData(std::span<const int> spellIds);

    const Excel::BattleCharaMaster::Param* Master() const;
    int RespellCount() const;
    bool IsInDeck() const { return numberInDeck >= 1 && numberInDeck <= Define::CHARA_DECK_COUNT; }
    bool IsMaxLv() const { return lv >= Define::MAX_LV; }
    bool IsMaxReviveCount() const { return reviveCount >= Define::MAX_REVIVE_COUNT; }
    bool CanRevive() const { return IsMaxLv() && !IsMaxReviveCount(); }

    // What the next level and the next revival cost; the quantities are 0 at the maximum.
    ItemData CommonLvupItem() const;
    std::optional<ItemData> EachLvupItem() const;
    ItemData CommonReviveItem() const;
    std::optional<ItemData> EachReviveItem() const;
    int RequiredCommonLvupItemQuantity() const;
    int RequiredEachLvupItemQuantity() const;
    int RequiredCommonReviveItemQuantity() const;
    int RequiredEachReviveItemQuantity() const;

    /// What level and revivals give.
    int StatWithoutPlus(CharaStat stat) const;
    /// The sorcery bonus.
    int Plus(CharaStat stat) const;
    /// Clamps the bonus to its range.
    void SetPlus(CharaStat stat, int plus);
    int Stat(CharaStat stat) const;
    /// What the passive cards in the character's deck add.
    int Passive(CharaStat stat) const;
    bool HasPassive(CharaStat stat) const { return Passive(stat) > 0; }
    int StatWithPassive(CharaStat stat) const;
    /// The stat just after the next revival, or the present one when none is left.
    int StatAfterRevive(CharaStat stat) const;
    bool IsMaxSorcery(CharaStat stat) const { return Plus(stat) >= Define::MAX_SORCERY; }
    ItemData SorceryItem(CharaStat stat) const;
    int RequiredSorceryItemQuantity(CharaStat stat) const;

    int Hp() const { return Stat(CharaStat::Hp); }
    int Mp() const { return Stat(CharaStat::Mp); }
    int Power() const { return Stat(CharaStat::Power); }
    int Speed() const { return Stat(CharaStat::Speed); }

    static void Describe(JsonFields<OwnedBattleCharaData>& fields);

private:
    /// The summed passive effects on one stat.
    struct PassiveEffect {
        int rate = 0;
        int fixedValue = 0;
    };

    int CalculateStat(CharaStat stat, int level, int revivals) const;

    mutable const Excel::BattleCharaMaster::Param* master = nullptr;
    std::array<PassiveEffect, charaStats.size()> passiveEffects{};
};

} // namespace Sorvanta
