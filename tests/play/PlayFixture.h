#pragma once

#include "core/state/GameManager.h"
#include "driver/Shortcuts.h"

#include <gmock/gmock.h>

namespace Sorvanta {

namespace Shortcuts = Harness::Shortcuts;

/// A test of the whole game. It also fails on any logged error that it has not taken.
class PlayFixture : public testing::Test {
protected:
    explicit PlayFixture(Harness::PlayOptions options = {}) : game(std::move(options)) {}

    void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

    static GameManager& State() { return GameManager::Instance(); }
    std::vector<std::string> TakeErrors() { return game.Engine().log.TakeErrors(); }

    /// Quits, starts again from the save files, and goes home.
    void RestartToHome()
    {
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        game.Restart();
        Shortcuts::EnterHome(game);
    }

    Harness::PlayDriver game;
};

} // namespace Sorvanta
