#pragma once

#include "play/PlayFixture.h"

#include "core/define/Define.h"
#include "platform/ui/RecyclingList.h"

namespace Sorvanta {

/// A game at home, for the tests of the grids in which spell cards are selected.
class CardGridFixture : public PlayFixture {
protected:
    CardGridFixture() { Shortcuts::EnterHome(game); }

    static void FillInventory()
    {
        State().AddBattleChara(Define::JOIN_BATTLECHARA1_CHARAID, Define::JOIN_BATTLECHARA1_DECKNO);
        Shortcuts::CollectCards(Define::MAX_SPELL_QUANTITY);
        ASSERT_TRUE(State().IsSpellCountMax());
    }

    static std::string Card(int spellId) { return fmt::format("List/'{}'", SpellData(spellId).Master()->name); }

    RecyclingList& Grid() const { return *game.Find("List")->GetComponent<RecyclingList>(); }
    size_t MarkedCards() const { return game.FindAll("List/Selected").size(); }

    /// Scrolls down until the card is in reach.
    void Reveal(int spellId)
    {
        for (float offset = 0; !game.Reach(Card(spellId)) && offset < Grid().Content().Size().y; offset += 140) {
            Grid().ScrollTo(offset);
            game.Step();
        }
    }

    void TapCard(int spellId)
    {
        Reveal(spellId);
        game.Tap(Card(spellId));
    }

    /// Drags the grid to its end and back, and expects the rows that it had to have served.
    void ExpectScrollingMakesNoRows()
    {
        constexpr size_t mostRowsInSight = 7;
        const auto rows = [this] {
            std::vector<Ref<GameObject>> all;
            for (GameObject& row : Grid().Content().Children())
                all.emplace_back(row);
            return all;
        };
        const auto before = rows();
        EXPECT_LE(before.size(), mostRowsInSight);
        for (const float direction : {1.0f, -1.0f}) {
            const auto isAtEnd = [&] { return Grid().VerticalPosition() == (direction > 0 ? 0 : 1); };
            for (int drags = 0; drags < 40 && !isAtEnd(); ++drags) {
                game.Drag("List", {0, 300 * direction});
                game.StepSeconds(1.5f);
            }
            EXPECT_TRUE(isAtEnd());
        }
        EXPECT_TRUE(rows() == before);
    }
};

} // namespace Sorvanta
