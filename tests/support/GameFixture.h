#pragma once

#include "content/master/MasterDataManager.h"
#include "core/state/GameHooks.h"
#include "core/state/GameManager.h"
#include "harness/SteppedEngine.h"
#include "platform/system/Device.h"
#include "platform/system/Jobs.h"

#include <gtest/gtest.h>

namespace Sorvanta {

/// A stepped engine with a game state in a temporary folder. The state loads at the first `Game()`, from the game's
/// own tables unless `UseTables` came first.
class GameFixture : public testing::Test {
protected:
    GameFixture() { Restart(); }

    static GameManager& Game() { return GameManager::Instance(); }

    void UseTables(MasterTables rows)
    {
        tables = std::move(rows);
        MasterDataManager::Install(*tables);
    }

    /// Saves and waits for the files and the callbacks.
    static void Save()
    {
        Game().SaveData();
        Jobs::Finish(Jobs::Lane::Files);
    }

    /// Quits and starts again on the same save folder.
    void Restart()
    {
        engine.emplace();
        notices.clear();
        Device::Current().dataFolder = SaveFolder();
        GameHooks::Instance().showNotice = [this](std::string_view title, std::string_view message) {
            notices.push_back(fmt::format("{}: {}", title, message));
        };
        if (tables)
            MasterDataManager::Install(*tables);
    }

    std::filesystem::path SaveFolder() const { return home.Path() / "sorvanta"; }

    Harness::TemporaryFolder home;
    /// The popups that the game state has asked for in this run, as "title: message".
    std::vector<std::string> notices;
    std::optional<Harness::SteppedEngine> engine;

private:
    std::optional<MasterTables> tables;
};

} // namespace Sorvanta
