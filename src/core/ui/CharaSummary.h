#pragma once

#include "core/state/OwnedBattleCharaData.h"
#include "core/ui/View.h"

namespace Sorvanta {

/// The level with the revival count behind it: "12(0)".
std::string LevelText(int lv, int reviveCount);

/// A character's bust on the character's colour. A view embeds it in its own fields.
struct CharaPortrait {
    static void Describe(Fields<CharaPortrait>& fields);

    void Show(int charaId);

    Ref<Image> charaBGImage;
    Ref<Image> charaImage;
    /// It carries `charaImage`, so that placing it places both.
    Ref<Image> charaImageShadow;

private:
    Subscription load;
};

/// A character's portrait, name, level and stats, as the rows of every character list show them. A row embeds it in its
/// own fields.
struct CharaSummary {
    static void Describe(Fields<CharaSummary>& fields);

    /// The stats include what passive cards add, and those that they raise are coloured.
    void Show(const OwnedBattleCharaData& chara);

    CharaPortrait portrait;
    Ref<Text> nameText;
    Ref<Text> lvText;
    Ref<Text> hpText;
    Ref<Text> mpText;
    Ref<Text> powerText;
    Ref<Text> speedText;
};

} // namespace Sorvanta
