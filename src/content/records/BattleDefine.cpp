/*
 * Maps effect and target codes to what the widgets show, using nothing but the argument. Both
 * range tests rest on the declaration order of the enums.
 */
#include "content/records/BattleDefine.h"

namespace Sorvanta::BattleDefine {

std::string_view GetEffectTypeString(BattleEffectType effectType)
{
    using enum BattleEffectType;
    // The whole run of damage cut effects shares one label, so a new enumerator placed between
    // these two bounds gets it too.
    if (effectType >= DamageCutAllAttribute && effectType <= DamageCutEarth)
        return "ダメージ軽減";
    switch (effectType) {
    case Power: return "攻撃力";
    case Speed: return "速度";
    case Revive: return "蘇生";
    case HpAutoHeal: return "HP自動回復";
    case MpAutoHeal: return "MP自動回復";
    case AwakingPoint:
    case AwakingPointMinus: return "覚醒ポイント";
    case Paralysis: return "麻痺";
    case Poison: return "毒";
    case Depression: return "鬱";
    case RecoverAllSick: return "状態異常回復";
    case Death: return "戦闘不能";
    case AvoidAttackAll: return "攻撃回避";
    case SubstituteAttackAll: return "身代わり";
    case EndureHpZero: return "HPふんばり";
    case EndureMpZero: return "MPふんばり";
    default: return {};
    }
}

bool IsBuffDebuffEffectType(BattleEffectType effectType)
{
    return effectType == BattleEffectType::Power || effectType == BattleEffectType::Speed;
}

int GetOptionalTargetCount(BattleTargetType targetType)
{
    using enum BattleTargetType;
    constexpr int wholeSide = 3;
    if (targetType == Myself || targetType == RestHpLowest)
        return 1;
    // The attribute targets must stay contiguous in the enum from AttributeNone to AttributeEarth.
    // Targets that match no test here or above get 0 tags.
    const bool isByAttribute = targetType >= AttributeNone && targetType <= AttributeEarth;
    return targetType == All || targetType == HpMpZero || isByAttribute ? wholeSide : 0;
}

} // namespace Sorvanta::BattleDefine
