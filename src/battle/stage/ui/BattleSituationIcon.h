#pragma once

#include "battle/rules/BattleUnitState.h"
#include "content/loading/DisplayTables.h"
#include "core/ui/View.h"
#include "platform/scene/Template.h"

#include <map>

namespace Sorvanta {

/// The small icon of a buff, a debuff or an ailment.
class BattleSituationIcon : public Component {
public:
    static void Describe(Fields<BattleSituationIcon>& fields);

    void SetUp(IconType iconType);

private:
    Ref<Image> iconImage;
};

/// A unit's situation icons, which stand in the order in which they came.
class BattleSituationIcons {
public:
    static void Describe(Fields<BattleSituationIcons>& fields);

    void UpdateSituationIcon(const BattleUnitState& unit);

private:
    void UpdateSituationIcon(IconType iconType, bool isActive);

    Ref<GameObject> situationIconHolderTr;
    TemplateOf<BattleSituationIcon> situationIconTemplate;
    /// A kind is active while its icon exists.
    std::map<IconType, Ref<BattleSituationIcon>> situationIconDict;
};

} // namespace Sorvanta
