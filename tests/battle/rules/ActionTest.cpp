/*
 * Runs single actions of P0 against three enemies and compares the script they leave with a
 * transcript worked by hand. Each table row is a WorkedAction, and ActionTest::Check takes it
 * through adding the card, starting a battle, preparing the units and dice, executing, and
 * comparing. Rows of one table share the fixture, so cards pile up from row to row while Start()
 * sets the battle up anew. The expected numbers rest on the values in SmallTables and on the rolls
 * that RigRolls arranges.
 */
#include "battle/rules/BattleFixture.h"

namespace Sorvanta::Testing {
namespace {

using enum BattleEffectType;
using Target = BattleTargetType;
using Party = std::span<BattleLogicCharaData>;
using Enemies = std::span<BattleLogicEnemyData>;

/// One action of the first party member, aimed at enemy 1, worked by hand.
struct WorkedAction {
    // Shown with a failure, since the rows of a table share the same expectation lines.
    const char* about;
    Card card;
    // A plain function pointer, so the lambda given here cannot capture; {} in a row makes it null
    // and skips the step.
    void (*prepare)(Party p, Enemies e);
    const char* transcript;
    bool (*holdsAfterwards)(Party p, Enemies e) = nullptr;
};

class ActionTest : public BattleTest {
protected:
    // The order is fixed: the card must be in the tables before Start() installs them, and prepare
    // must follow Start(), which replaces the battle and seeds the dice again.
    void Check(std::initializer_list<WorkedAction> actions)
    {
        for (const WorkedAction& action : actions) {
            SCOPED_TRACE(action.about);
            const int spellId = Add(action.card);
            Start();
            if (action.prepare)
                action.prepare(model.CharaDataList(), model.EnemyDataList());
            // The first 1 is the character's id, whose slot is 0; the last 1 in the next call is
            // an enemy slot, E1. The card is chosen by id without being given to the character.
            model.SetCharaSelectedSpell(1, spellId);
            model.SetCharaSelectedTarget(1, 1);
            executor.ExecuteUnitAction(P(0));
            EXPECT_EQ(Transcript(model), action.transcript);
            EXPECT_TRUE(!action.holdsAfterwards ||
                        action.holdsAfterwards(model.CharaDataList(), model.EnemyDataList()));
        }
    }
};

// Works on a copy, so calls can be nested. Value is deduced from both the column and the argument,
// so the two types must match exactly.
template <class Value>
Card With(Card card, Value Card::*column, Value value)
{
    card.*column = value;
    return card;
}

Card Of(BattleAttribute attribute, Card card)
{
    return With(card, &Card::attribute, attribute);
}

// Variadic because commas inside braces, as in RigRolls({{0, 9}}), would otherwise split the
// macro's argument. THEN puts a return in front, so it takes a single expression.
#define GIVEN(...) []([[maybe_unused]] Party p, [[maybe_unused]] Enemies e) { __VA_ARGS__; }
#define THEN(...) GIVEN(return __VA_ARGS__)

// Damage is power times strength per mille, then the rates. Power 100 at 1500 gives 150. With a
// cut of 250 that is 112.5, cut to 112 before the critical doubles it to 224; doubling first would
// give 225. Cuts of 600 and 500 stop at 990, leaving 10 of 1000. A debuff of 2000 leaves power at
// 1, so strength 5000 deals 5.
TEST_F(ActionTest, Damage)
{
    // Both awake rows fit a factor of 1.3: 120 x 1.3 x 1.5 is 234, while 90 x 1.3 in single
    // precision falls just short of 117 and is cut to 116. In the row on turns and low HP, the
    // last argument of each effect holds the turn or the threshold. 309 HP earns the bonus
    // although it exceeds 305 per mille, which fits a share in whole percent: 30 against 31 for
    // 315 HP.
    Check({
        {"plain", Attack(1500), {}, "P0 attacks E1:hp-150 | refresh | gauge 1", THEN(e[1].hp == 850 && p[0].mp == 90)},
        {"attributes",
         Of(BattleAttribute::Fire, Attack(1000, 3)),
         {},
         "P0 attacks E0:hp-100 E1:hp-80 E2:hp-120 | refresh | gauge 1"},
        {"no rate leaves the least damage",
         Of(BattleAttribute::Earth, Attack(9000)),
         {},
         "P0 attacks E1:hp-1 | refresh | gauge 1"},
        {"critical after the cut", Attack(1500),
         GIVEN(e[1].AddBuffDebuff(Own(DamageCutAllAttribute, 250)); RigRolls({{0, 9}})),
         "P0 attacks E1:hp-224! | refresh | gauge 1"},
        {"cuts add up by attribute, to a cap", Of(BattleAttribute::Metal, Attack(10000, 2)),
         GIVEN(e[0].AddBuffDebuff(Own(DamageCutFire, 500)); e[1].AddBuffDebuff(Own(DamageCutAllAttribute, 600));
               e[1].AddBuffDebuff(Own(DamageCutMetal, 500))),
         "P0 attacks E0:hp-1000† E1:hp-10 | focus E | refresh | gauge 1"},
        {"cut ignored", Attack(1000, 1, Own(IgnoreDamageCut, 0)),
         GIVEN(e[1].AddBuffDebuff(Own(DamageCutAllAttribute, 900))), "P0 attacks E1:hp-100 | refresh | gauge 1"},
        {"single precision while awake", Attack(1000), GIVEN(p[0].awakingPoint = 10; p[0].basePower = 90),
         "P0 attacks E1:hp-116 | refresh | show P0:mp-20"},
        {"awake bonus", Attack(1200, 1, Own(PowerUpWhenAwaking, 500)), GIVEN(p[0].awakingPoint = 10),
         "P0 attacks E1:hp-234 | refresh | show P0:mp-20"},
        {"turn and low-HP bonuses",
         Attack(1000, 2, Own(PowerUpUsedInSpecificTurn, 500, {}, 1), Own(PowerUpWhenTargetHpLT, 200, {}, 305)),
         GIVEN(e[0].hp = 309; e[1].hp = 315), "P0 attacks E0:hp-180 E1:hp-150 | refresh | gauge 1"},
        {"power never below 1", Attack(5000), GIVEN(p[0].AddBuffDebuff(Foe(Power, 2000))),
         "P0 attacks E1:hp-5 | refresh | gauge 1"},
        {"huge numbers saturate", Attack(2'000'000'000, 2, Own(Absorb, 1000)), GIVEN(p[0].basePower = 2'000'000'000),
         "P0 attacks E0:hp-2147483647† E1:hp-2147483647† | focus E | refresh | show P0:hp+2147483647 | gauge 1"},
    });
}

// Records show the full amount, not what the unit could lose or take: three hits of 100 absorb 150
// at half, though E0 had 1 HP, and a heal of 333 is shown although P1 stops at 1000. In the last
// row the speed debuff lands once per hit: 10 less 3 twice is 4. An empty target list fails the
// spell but still earns a point.
TEST_F(ActionTest, Targets)
{
    Check({
        {"the chosen target is down", Attack(1000), GIVEN(e[1].SetAsDead()),
         "P0 attacks E0:hp-100 | refresh | gauge 1"},
        {"repeats go round the list and skip the fallen", Attack(1000, 2, Own(RepeatAttack, 2), Own(Absorb, 500)),
         GIVEN(e[0].hp = 1),
         "P0 attacks E0:hp-100† E1:hp-100 E1:hp-100 | focus E | refresh | show P0:hp+150 | gauge 1"},
        {"random hits stop when nobody stands", Attack(1000, 3, Own(RandomRepeatAttack, 5)),
         GIVEN(e[0].SetAsDead(); e[1].SetAsDead(); e[2].hp = 150),
         "P0 attacks E2:hp-100 E2:hp-100† | focus E | refresh | gauge 1"},
        {"avoidance", Attack(1000, 1, Own(RepeatAttack, 3)), GIVEN(e[1].AddBuffDebuff(Own(AvoidAttackAll, 2))),
         "P0 attacks E1:AvoidAttackAll E1:AvoidAttackAll E1:hp-100 | refresh | gauge 1"},
        {"the healthiest cover takes every hit until it falls", Attack(1000, 3),
         GIVEN(e[0].hp = 100; e[2].hp = 200; e[0].AddBuffDebuff(Own(SubstituteAttackAll, 0));
               e[2].AddBuffDebuff(Own(SubstituteAttackAll, 0))),
         "P0 attacks E2:hp-100 E2:hp-100† | focus E | refresh | gauge 1"},
        {"by attribute",
         With(Attack(1000, 3), &Card::targetType, Target::AttributeWood),
         {},
         "P0 attacks E2:hp-100 | refresh | gauge 1"},
        {"a random pick among nobody",
         With(Attack(1000, 99), &Card::targetType, Target::AttributeEarth),
         {},
         "show P0:failed | refresh | gauge 1"},
        {"the lowest share of HP, the lower slot on a tie", Spell(Own(HpHeal, 333, Target::RestHpLowest)),
         GIVEN(p[1].hp = p[2].hp = 900), "P0 casts P1:hp+333 | refresh | gauge 1", THEN(p[1].hp == 1000)},
        {"an effect follows each hit",
         Attack(1000, 1, Own(RepeatAttack, 2), Foe(Speed, 300, Target::SameAsAttackTarget)),
         {},
         "P0 attacks E1:hp-100 E1:hp-100 E1:-Speed E1:-Speed | refresh | gauge 1",
         THEN(e[1].UpdatedSpeed() == 4)},
    });
}

// Paralysis stops the action on a roll of 499 and lets it through on 500; a stopped action costs
// no MP. In the row on the failed trigger the four rolls are E0's trigger, E1's trigger and
// tolerance, and E2's trigger; a tolerance roll after a failure would shift the rest.
// IncrementWave moves to the second of two waves, the last one, where Death misses.
TEST_F(ActionTest, Ailments)
{
    Check({
        {"paralysis stops", Attack(1000), GIVEN(p[0].AddSick(Foe(Paralysis, 0)); RigRolls({{499, 499}})),
         "show P0:Paralysis", THEN(p[0].mp == 100)},
        {"paralysis lets through; poison follows", Attack(1000),
         GIVEN(p[0].AddSick(Foe(Paralysis, 0)); p[0].AddSick(Foe(Poison, 0)); RigRolls({{500, 500}})),
         "P0 attacks E1:hp-100 | refresh | show P0:hp-100 | gauge 1"},
        {"depression drains to a fall", Attack(1000), GIVEN(p[0].AddSick(Foe(Depression, 0)); p[0].mp = 20),
         "show P0:Depression | show P0:mp-20† | fall P0 | focus P", THEN(p[0].hp == 0)},
        {"a failed trigger rolls no tolerance", With(Spell(Foe(Poison, 0)), &Card::optionalTriggerRate1, 500),
         GIVEN(RigRolls({{500, 999}, {0, 499}, {0, 499}, {500, 999}})),
         "P0 casts E0:miss E1:Poison E2:miss | refresh | gauge 1"},
        {"cure", Spell(Own(RecoverAllSick, 0)), GIVEN(p[0].AddSick(Foe(Poison, 0))),
         "P0 casts P0:+RecoverAllSick | refresh | gauge 1", THEN(!p[0].IsSick())},
        {"death", Spell(Foe(Death, 0)), GIVEN(e[1].AddBuffDebuff(Own(EndureHpZero, 1))),
         "P0 casts E0:Death† E1:Death† E2:Death† | show E1:hp+1 | fall E0 | fall E2 | focus E | refresh | gauge 1"},
        {"the last wave resists death", Spell(Foe(Death, 0)), GIVEN(BattleModel::Instance().IncrementWave()),
         "P0 casts E0:miss E1:miss E2:miss | refresh | gauge 1"},
    });
}

// These rows fix the order at the end of an action: MP shortage, then poison, then the gauge.
// Poison takes a tenth of the maximum, so 50 HP still shows hp-100. A charge of endurance leaves 1
// point and ends the repeated hits.
TEST_F(ActionTest, FallsAndEndurance)
{
    // Small shares: 255 per mille of 100 MP gives 25, and a revival at 1 per mille would give 0.1
    // MP but is raised to 1. In the two wave rows lastActedCharaIndex starts at 2, so that the
    // reset to 0 by the winning blow can be told from no change at all.
    Check({
        {"enduring a hit counts as beaten", Attack(1000, 1, Own(RepeatAttack, 2), Own(HealMpWhenBeatEnemy, 50)),
         GIVEN(e[1].hp = 5; e[1].AddBuffDebuff(Own(EndureHpZero, 1))),
         "P0 attacks E1:hp-100 | show E1:hp+1 | refresh | show P0:mp+5 | gauge 1",
         THEN(e[1].hp == 1 && !e[1].IsEndureHpZeroBuffLeft())},
        {"the cost fells the caster", Attack(1000), GIVEN(p[0].mp = 10),
         "P0 attacks E1:hp-100 | refresh | fall P0 | focus P"},
        {"MP comes back at 0", Attack(1000, 1, Own(HealMPWhenMpDead, 255)), GIVEN(p[0].mp = 10),
         "P0 attacks E1:hp-100 | refresh | show P0:mp+25 | gauge 1"},
        {"MP shortage comes before poison", Spell(),
         GIVEN(p[0].mp = 10; p[0].AddSick(Foe(Poison, 0)); p[0].AddBuffDebuff(Own(EndureMpZero, 1))),
         "refresh | show P0:mp+1 | show P0:hp-100 | gauge 1"},
        {"poison is endured", Spell(),
         GIVEN(p[0].hp = 50; p[0].AddSick(Foe(Poison, 0)); p[0].AddBuffDebuff(Own(EndureHpZero, 1))),
         "refresh | show P0:hp-100 | show P0:hp+1 | gauge 1", THEN(p[0].hp == 1)},
        {"depression is endured", Spell(),
         GIVEN(p[0].mp = 20; p[0].AddSick(Foe(Depression, 0)); p[0].AddBuffDebuff(Own(EndureMpZero, 1))),
         "show P0:Depression | show P0:mp-20 | show P0:mp+1", THEN(p[0].mp == 1 && !p[0].IsEndureMpZeroBuffLeft())},
        {"drained twice, it falls once",
         Spell(Foe(MpDamage, 600, Target::AttributeWood), Foe(MpDamage, 600, Target::AttributeWood)),
         {},
         "P0 casts E2:mp-60 E2:mp-60† | fall E2 | focus E | refresh | gauge 1"},
        {"drained twice, it endures once",
         Spell(Foe(MpDamage, 600, Target::AttributeWood), Foe(MpDamage, 600, Target::AttributeWood)),
         GIVEN(e[2].AddBuffDebuff(Own(EndureMpZero, 2))),
         "P0 casts E2:mp-60 E2:mp-60 | show E2:mp+1 | refresh | gauge 1"},
        {"felled by its own spell, it is not healed",
         Attack(1000, 1, Own(Death, 0), Own(Absorb, 1000)),
         {},
         "P0 attacks E1:hp-100 P0:Death† | fall P0 | focus P | refresh",
         THEN(p[0].hp == 0)},
        {"killed and revived by one spell",
         Spell(Own(Death, 0), Own(Revive, 500, Target::HpMpZero)),
         {},
         "P0 casts P0:Death† P0:Revive | refresh | gauge 1",
         THEN(p[0].hp == 500)},
        {"a revival of all who stand heals them and lifts their entries", Spell(Own(Revive, 100, Target::All)),
         GIVEN(p[1].hp = 500; p[1].AddSick(Foe(Poison, 0)); p[1].AddBuffDebuff(Own(Power, 100)); p[2].SetAsDead()),
         "P0 casts P0:Revive P1:Revive | refresh | gauge 1",
         THEN(p[1].hp == 600 && !p[1].IsSick() && p[1].buffDebuffList.empty() && p[2].hp == 0)},
        {"the weakest revival stands the unit up", Spell(Own(Revive, 1, Target::HpMpZero)),
         GIVEN(p[2].SetAsDead(); p[2].AddSick(Foe(Poison, 0))), "P0 casts P2:Revive | refresh | gauge 1",
         THEN(p[2].hp == 1 && p[2].mp == 1 && !p[2].IsSick())},
        {"the winning blow ends the action", Attack(10000, 3),
         GIVEN(BattleModel::Instance().IncrementWave(); BattleModel::Instance().lastActedCharaIndex = 2;
               p[0].AddSick(Foe(Poison, 0))),
         "P0 attacks E0:hp-1000† E1:hp-1000† E2:hp-1000† | focus E | refresh",
         THEN(BattleModel::Instance().lastActedCharaIndex == 0)},
        {"beating an earlier wave goes on", Attack(10000, 3),
         GIVEN(BattleModel::Instance().lastActedCharaIndex = 2; p[0].AddSick(Foe(Poison, 0))),
         "P0 attacks E0:hp-1000† E1:hp-1000† E2:hp-1000† | focus E | refresh | show P0:hp-100 | gauge 1",
         THEN(BattleModel::Instance().lastActedCharaIndex == 2)},
    });
}

// An action earns one point, and the tenth awakens. While awake the unit pays 20 MP instead: 30 MP
// less the cost of 10 and the upkeep of 20 is 0, which fells it and clears its points. An effect
// adding 5 to 8 stops at 10.
TEST_F(ActionTest, Awakening)
{
    // Played at 10 points it deals 100, not the 130 of an awake unit, because the gauge is emptied
    // before the hit.
    const Card awakening = With(Attack(1000), &Card::extype, BattleExType::AwakingSkill);
    // The two costs count together: 4 points fail against 5, though the 10 MP are still paid, and
    // 6 leave 1, with no point earned on top.
    const Card costly = Spell(Own(AwakingPointMinus, 3), Own(AwakingPointMinus, 2));
    Check({
        {"the tenth point", Spell(), GIVEN(p[0].awakingPoint = 9), "refresh | awaken 10"},
        {"by an effect, which enemies ignore", Spell(Own(AwakingPoint, 5), Foe(AwakingPoint, 5)),
         GIVEN(p[0].awakingPoint = 8), "P0 casts P0:AwakingPoint | refresh | awaken 10"},
        {"the upkeep can fell", Spell(), GIVEN(p[0].awakingPoint = 10; p[0].mp = 30),
         "refresh | show P0:mp-20† | fall P0 | focus P", THEN(p[0].awakingPoint == 0)},
        {"the awakening spell spends the gauge first", awakening, GIVEN(p[0].awakingPoint = 10),
         "P0 attacks E1:hp-100 | refresh | gauge 0"},
        {"too few points", costly, GIVEN(p[0].awakingPoint = 4), "show P0:failed", THEN(p[0].mp == 90)},
        {"enough points earn none", costly, GIVEN(p[0].awakingPoint = 6),
         "P0 casts P0:AwakingPoint P0:AwakingPoint | refresh | gauge 1"},
    });
}

} // namespace
} // namespace Sorvanta::Testing
