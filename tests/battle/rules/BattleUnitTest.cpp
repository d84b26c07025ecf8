/*
 * Checks the rules of single units and spells without executing an action. Most tests start a
 * battle on the small tables, set a unit's fields directly and read back what its methods return;
 * the last builds its spells from a card and needs no battle. Within a test the unit keeps its
 * state from one expectation to the next, so the steps cannot be reordered freely.
 */
#include "battle/rules/BattleFixture.h"
#include "content/records/BattleDefine.h"

namespace Sorvanta::Testing {
namespace {

using enum BattleEffectType;
using Logic = BattleEffectLogic;

using BattleUnitTest = BattleTest;

// Swaps the logic that Own or Foe chose and leaves the side, value and turns alone.
OptionalEffect By(Logic logic, OptionalEffect effect)
{
    effect.effectLogic = logic;
    return effect;
}

TEST_F(BattleUnitTest, AnEntryIsFixedWhenMadeAndSignedByItsLogic)
{
    Start();
    BattleLogicCharaData& unit = P(0);
    unit.basePower = 55;
    // Clearing first makes front() the entry just added; the last one stays on the unit for the
    // checks that follow.
    const auto amountOf = [&](const OptionalEffect& effect) {
        unit.buffDebuffList.clear();
        unit.AddBuffDebuff(effect);
        return unit.buffDebuffList.front().effectValue;
    };

    // For Power the amount is a share of the base whatever the logic, which decides the sign: 55 x
    // 300 per mille is 16.5, cut towards zero to 16 or -16.
    EXPECT_EQ(amountOf(By(Logic::AdditionValue, Own(Power, 300))), 16);
    EXPECT_EQ(amountOf(By(Logic::None, Own(Power, 300))), 16);
    EXPECT_EQ(amountOf(By(Logic::SubtractionValue, Own(Power, 300))), -16);
    EXPECT_TRUE(unit.HasDebuff() && !unit.HasBuff());
    unit.maxHp = 2000;
    // Healing is a share of the maximum HP, 15 per mille of 2000, while avoidance below is a plain
    // count of charges.
    EXPECT_EQ(amountOf(Own(HpAutoHeal, 15)), 30);
    EXPECT_EQ(amountOf(Foe(AvoidAttackAll, 2)), -2);
    EXPECT_EQ(amountOf(Foe(Speed, 300)), -15);
    // The entry keeps the -15 worked out from the old base of 50, so 500 becomes 485 and not 350.
    unit.baseSpeed = 500;
    EXPECT_EQ(unit.UpdatedSpeed(), 485);
}

TEST_F(BattleUnitTest, CutsStayWithinTheirBoundsAndChargesAreUsedInOrder)
{
    Start();
    BattleLogicEnemyData& unit = E(0);
    unit.AddBuffDebuff(Own(DamageCutAllAttribute, 600));
    unit.AddBuffDebuff(Own(DamageCutFire, 500));
    // For Fire both cuts add up to 1100 and are held at 990; Water meets just the general 600.
    EXPECT_EQ(unit.GetDamageCutRate(BattleAttribute::Fire), 990);
    EXPECT_EQ(unit.GetDamageCutRate(BattleAttribute::Water), 600);
    // The sum is taken before the bounds: 1100 - 700 is 400 for Fire, where capping first would
    // leave 290. Water's -100 is raised to 0.
    unit.AddBuffDebuff(Foe(DamageCutAllAttribute, 700));
    EXPECT_EQ(unit.GetDamageCutRate(BattleAttribute::Fire), 400);
    EXPECT_EQ(unit.GetDamageCutRate(BattleAttribute::Water), 0);

    unit.buffDebuffList.clear();
    unit.AddBuffDebuff(Own(AvoidAttackAll, 2));
    unit.AddBuffDebuff(Own(AvoidAttackAll, 1));
    // The charge comes off the oldest entry, so 2 and 1 become 1 and 1.
    unit.DecrementAvoidanceBuff();
    EXPECT_EQ(unit.buffDebuffList[0].effectValue, 1);
    EXPECT_EQ(unit.buffDebuffList[1].effectValue, 1);
    unit.DecrementAvoidanceBuff();
    unit.DecrementAvoidanceBuff();
    EXPECT_FALSE(unit.IsAvoidanceBuffLeft());
    // Spent charges stay until their turns run out.
    EXPECT_EQ(unit.buffDebuffList.size(), 2u);

    unit.AddSick(Foe(Poison, 0, {}, 3));
    unit.AddSick(Foe(Poison, 0, {}, 1));
    // The turn's end takes one turn from each sickness: 3 becomes 2, and the one at 1 runs out and
    // is removed.
    unit.ProcessTurnEnd();
    EXPECT_EQ(unit.sickList.size(), 1u);
    EXPECT_EQ(unit.sickList[0].restTurn, 2);
}

TEST_F(BattleUnitTest, PointsPercentsAndHealsFollowTheirRules)
{
    Start();
    BattleLogicCharaData& chara = P(0);
    chara.awakingPoint = 3;
    // A cost above the points held is refused whole and takes nothing.
    EXPECT_FALSE(chara.SubtractAwakingPoint(5));
    EXPECT_EQ(chara.awakingPoint, 3);
    chara.awakingPoint = 7;
    EXPECT_TRUE(chara.SubtractAwakingPoint(5));
    EXPECT_EQ(chara.awakingPoint, 2);
    chara.awakingPoint = 8;
    chara.AddAwakingPoint(5);
    EXPECT_EQ(chara.awakingPoint, 10);

    chara.maxHp = 3;
    chara.hp = 1;
    EXPECT_EQ(chara.HpPercent(), 33);
    // A maximum of 0 has to give 0 percent instead of dividing by it.
    chara.maxHp = 0;
    EXPECT_EQ(chara.HpPercent(), 0);
    chara.maxHp = 100;
    chara.hp = 90;
    // The return value is the amount asked for, 50, though 10 were enough to reach the maximum.
    EXPECT_EQ(chara.GetHpHeal(50), 50);
    EXPECT_EQ(chara.hp, 100);
    chara.hp = 10;
    // 333 per mille of 100 is 33 after the cut, and 10 + 33 is 43.
    EXPECT_EQ(chara.GetHpHealRate(333), 33);
    EXPECT_EQ(chara.hp, 43);

    chara.mp = 30;
    // False says that no MP is left. The unit then counts as fallen although it still has 43 HP.
    EXPECT_FALSE(chara.ReduceMp(30));
    EXPECT_FALSE(chara.IsAlive());
}

TEST_F(BattleUnitTest, ASnapshotKeepsTheStateOfItsMoment)
{
    Start();
    BattleLogicCharaData& chara = P(0);
    chara.awakingPoint = 10;
    chara.hp = 700;
    chara.AddSick(Foe(Poison, 0));
    // Taken before the changes below, which must not reach it: it still shows the poison, the
    // awakening and 700 HP.
    const BattleUnitState snapshot = chara;

    chara.SetAsDead();
    chara.RemoveAllSick();
    EXPECT_TRUE(snapshot.isPlayer && snapshot.IsAwaking() && snapshot.IsPoison());
    EXPECT_EQ(std::tuple(snapshot.hp, snapshot.mp), std::tuple(700, 100));
}

TEST_F(BattleUnitTest, AnEnemyRowGivesItsTriggeredSpellsThenItsPassiveOne)
{
    using enum EnemyTriggerType;
    // The row is changed before Start(), because the tables are installed there.
    auto& row = tables.enemyMaster.param[0];
    std::tie(row.trigger1, row.spellId1) = std::pair(Normal, Add(Spell()));
    // This spell gets no trigger, so card 2 is missing from the expected 1, 3, 4; the passive one
    // needs none and comes last.
    row.spellId2 = Add(Spell());
    std::tie(row.trigger3, row.spellId3) = std::pair(HpLessThan10Percent, Add(Spell()));
    row.passiveSpellId1 = Add(Spell());
    Start();

    EXPECT_EQ(std::vector(E(0).TriggerList().begin(), E(0).TriggerList().end()),
              (std::vector{Normal, HpLessThan10Percent}));
    std::vector<int> spellIds;
    for (const BattleLogicSpellData& spell : E(0).SpellList())
        spellIds.push_back(spell.SpellCardId());
    EXPECT_EQ(spellIds, (std::vector{1, 3, 4}));
}

TEST(BattleSpellTest, ACardShowsItsPowerEffectsLabelsAndTags)
{
    // The empty first effect is dropped from the list, yet the poison keeps its slot number,
    // Option2.
    Card card = Spell({}, Foe(Poison, 0));
    card.effectValue = -15;
    const BattleLogicSpellData spell(card);
    ASSERT_EQ(spell.OptionalEffectList().size(), 1u);
    EXPECT_EQ(spell.OptionalEffectList()[0].particleSourceType, BattleParticleSourceType::Option2);
    // The power is a tenth of the value, cut towards zero: -15 gives -1, not -2.
    EXPECT_EQ(spell.SpellPower(), -1);
    card.effectValue = 1550;
    EXPECT_EQ(BattleLogicSpellData(card).SpellPower(), 155);
    EXPECT_FALSE(By(Logic::SubtractionValue, {}).IsLogicAddition() || By(Logic::None, {}).IsLogicAddition());

    EXPECT_EQ(BattleDefine::GetEffectTypeString(NextTurnPowerUp), "");
    EXPECT_EQ(BattleDefine::GetEffectTypeString(DamageCutWood), "ダメージ軽減");
    // Each pair is a target type's number and the count expected for it; the number is printed on
    // a failure, as the loop shares one expectation.
    const std::pair<int, int> tagsByTarget[] = {{0, 0},  {1, 1},  {2, 3},  {6, 0},  {7, 0}, {8, 3},
                                                {13, 3}, {19, 1}, {24, 3}, {25, 0}, {-1, 0}};
    for (const auto& [targetType, tags] : tagsByTarget)
        EXPECT_EQ(BattleDefine::GetOptionalTargetCount(BattleTargetType{targetType}), tags) << targetType;
}

} // namespace
} // namespace Sorvanta::Testing
