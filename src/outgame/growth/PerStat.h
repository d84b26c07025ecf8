/*
 * Holds one value per stat, readable from a layout by name and from code by CharaStat.
 */
#pragma once

#include "core/base/Namespaces.h"
#include "core/define/CharaStat.h"
#include "platform/data/Fields.h"

namespace Sorvanta {

/// One value for each of a character's stats. As a field: `<statTexts hp="Hp/Value" mp="Mp/Value" .../>`.
template <class T>
struct PerStat {
    static void Describe(Fields<PerStat>& fields)
    {
        fields.Require("hp", &PerStat::hp);
        fields.Require("mp", &PerStat::mp);
        fields.Require("power", &PerStat::power);
        fields.Require("speed", &PerStat::speed);
    }

    T& operator[](CharaStat stat) { return this->*Member(stat); }
    const T& operator[](CharaStat stat) const { return this->*Member(stat); }

    // The braces start numbers at 0, on which the counters of SorceryPlan rely.
    T hp{};
    T mp{};
    T power{};
    T speed{};

private:
    static T PerStat::*Member(CharaStat stat)
    {
        // The array order must match the values of CharaStat: value 2 picks power. The index is
        // not checked, so a new stat needs a field, a Require line and a place here.
        return std::array{&PerStat::hp, &PerStat::mp, &PerStat::power, &PerStat::speed}[static_cast<size_t>(stat)];
    }
};

} // namespace Sorvanta
