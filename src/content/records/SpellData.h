#pragma once

#include "content/master/BattleTables.h"
#include "core/define/CharaStat.h"
#include "core/state/ProgressRecords.h"

#include <optional>

namespace Sorvanta {

/// A spell card as the screens see it: its row, and the player's copy as it was when the record was made.
class SpellData {
public:
    using OptionalEffectData = OptionalEffect;

    SpellData() = default;
    /// Links the player's first copy of the card, if there is one.
    explicit SpellData(int id);
    explicit SpellData(const Sorvanta::OwnedSpellData& ownedSpellData);

    int id = 0;

    /// Null without a released row; the values below are then 0 or false.
    const Excel::SpellcardMaster::Param* Master() const;
    const std::optional<Sorvanta::OwnedSpellData>& OwnedSpellData() const { return ownedSpellData; }
    bool IsOwned() const { return ownedSpellData.has_value(); }

    /// The attack's strength as the player sees it, in percent.
    int SpellPower() const;
    int EffectQuantity() const;
    bool IsAttackSpell() const;
    bool IsCutSceneSpell() const;
    bool IsPassiveSpell() const;
    bool IsSupportCharaSpell() const;
    /// Whether the card belongs to one character, the row's `scopeCategory`.
    bool IsBattleCharaProperSpell() const;
    /// The one battle effect that pictures the card.
    int EffectId() const;
    bool IsEffectIdValid() const { return EffectId() > 0; }

    /// Reads the optional effects from the row. Until then the list is empty and the passive bonuses are 0.
    void SetOptionalEffectList();
    const OptionalEffects& OptionalEffectList() const { return optionalEffectList; }

    bool HasPassiveUpFixedEffect(CharaStat stat) const;
    int PassiveUpFixedValue(CharaStat stat) const;
    bool HasPassiveUpRateEffect(CharaStat stat) const;
    /// In thousandths of the stat.
    int PassiveUpRate(CharaStat stat) const;

private:
    const Excel::SpellcardMaster::Param& Row() const;
    /// The summed values of the passive effects of one kind; none when the card has no such effect.
    std::optional<int> SumPassive(CharaStat stat, BattleEffectLogic logic) const;

    mutable const Excel::SpellcardMaster::Param* master = nullptr;
    std::optional<Sorvanta::OwnedSpellData> ownedSpellData;
    OptionalEffects optionalEffectList;
};

} // namespace Sorvanta
