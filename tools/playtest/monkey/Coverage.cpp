/*
 * Keeps one tally each for scenes, popups and transactions, all filled with zeros at the start so
 * that the printout can also name what was missed. Look compares what is on screen with the
 * previous look and counts only what is new.
 */
#include "playtest/monkey/Coverage.h"

#include "core/scenes/SceneType.h"

#include "platform/assets/AssetFiles.h"
#include "platform/scene/Scenes.h"

#include <bit>

namespace Playtest {

using namespace CommonLibrary;

namespace {

/// It belongs to a sample scene, which no player's finger can open.
constexpr std::string_view samplePopup = "SimpleCameraTestPopup";

void PrintTally(std::string_view kind, const std::map<std::string, int>& tally)
{
    std::vector<std::string> met;
    std::vector<std::string> missed;
    for (const auto& [name, count] : tally) {
        if (count > 0)
            met.push_back(fmt::format("{} {}", name, count));
        else
            missed.push_back(name);
    }
    fmt::print("{} of {} {}: {}\n", met.size(), tally.size(), kind, fmt::join(met, ", "));
    if (!missed.empty())
        fmt::print("  missed: {}\n", fmt::join(missed, ", "));
}

} // namespace

Coverage::Coverage()
{
    // The keys set here decide what Look counts; a name not listed is ignored.
    for (const SceneType scene : MembersOf<SceneType>())
        scenes.emplace(NameOf(scene), 0);
    for (const std::filesystem::path file : AssetFiles::List("templates/popups", "Popup.xml"))
        popups.emplace(file.stem(), 0);
    popups.erase(std::string(samplePopup));
    for (const Transaction transaction : MembersOf<Transaction>())
        transactions.emplace(NameOf(transaction), 0);
}

bool Coverage::Look()
{
    // The old set is kept for comparison while the new one is built, so something that stays open
    // counts once and something reopened after an absence counts again.
    const std::set<std::string> earlier = std::exchange(inView, {});
    bool isWorthDrawing = false;
    const auto see = [&](Tally& tally, const std::string& name) {
        // Two objects of one name in the same look count once, because the second insert fails.
        // The |= always evaluates its right side, so the count rises even when the flag is already
        // set. A third appearance is no power of two and leaves the flag alone.
        if (tally.contains(name) && inView.insert(name).second && !earlier.contains(name))
            isWorthDrawing |= std::has_single_bit(static_cast<unsigned>(++tally[name]));
    };
    for (const GameObject& scene : Scenes::Root().Children())
        see(scenes, scene.name);
    if (const GameObject* holder = Scenes::Persistent().Find("PopupManager/Popups")) {
        for (const GameObject& popup : holder->Children())
            see(popups, popup.name);
    }
    return isWorthDrawing;
}

void Coverage::Print() const
{
    PrintTally("scenes", scenes);
    PrintTally("popups", popups);
    PrintTally("transactions", transactions);
}

} // namespace Playtest
