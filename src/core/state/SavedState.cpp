/*
 * Maps each save key to a field of SavedState and converts that field to and from JSON. TextOf and
 * SetText look the key up in one constant table, whose function pointers lead to the WriteField or
 * ReadField overload that fits the field's type. Keys() is derived from the same table, so the key
 * list and the lookup cannot drift apart.
 */
#include "core/state/SavedState.h"

#include "core/save/JsonSerialization.h"
#include "platform/base/Log.h"

namespace CommonLibrary {
namespace {

template <class Record>
std::string WriteField(const Record& record)
{
    return ToJson(record);
}

// Chosen over the general template for vectors. The list is wrapped in a JsonSerialization record,
// and ReadField for lists must use the same wrapper to read it back.
template <class Record>
std::string WriteField(const std::vector<Record>& list)
{
    return ToJson(JsonSerialization<Record>{list});
}

// Parses into a separate value and assigns only on success, so a failed parse leaves the old
// record intact.
template <class Record>
Status ReadField(std::string_view text, Record& record)
{
    Result<Record> parsed = FromJson<Record>(text);
    if (!parsed)
        return parsed.Error();
    record = std::move(*parsed);
    return {};
}

template <class Record>
Status ReadField(std::string_view text, std::vector<Record>& list)
{
    JsonSerialization<Record> wrapper;
    // The wrapper is not a vector, so this calls the single-record overload and does not recurse.
    Status status = ReadField(text, wrapper);
    if (status)
        list = std::move(wrapper.target);
    return status;
}

/// Ties a save key to its field.
struct SaveSlot {
    std::string_view key;
    std::string (*write)(const SavedState&);
    Status (*read)(SavedState&, std::string_view);
};

// The member pointer is a template argument, so the lambdas capture nothing and can convert to
// plain function pointers.
template <auto field>
constexpr SaveSlot Slot(std::string_view key)
{
    return {key, [](const SavedState& state) { return WriteField(state.*field); },
            [](SavedState& state, std::string_view text) { return ReadField(text, state.*field); }};
}

// A new saved field needs a row here. The row order is the order that Keys() reports.
constexpr std::array slots{
    Slot<&SavedState::settingInfo>(Define::PREFS_KEY_SETTING),
    Slot<&SavedState::playerInfo>(Define::PREFS_KEY_PLAYERINFO),
    Slot<&SavedState::ownedBattleCharaList>(Define::PREFS_KEY_OWNEDBATTLECHARALIST),
    Slot<&SavedState::ownedSpellList>(Define::PREFS_KEY_OWNEDSPELLLIST),
    Slot<&SavedState::questProgressList>(Define::PREFS_KEY_QUESTPROGRESSLIST),
    Slot<&SavedState::ownedItemList>(Define::PREFS_KEY_OWNEDITEMLIST),
    Slot<&SavedState::achievedInfoList>(Define::PREFS_KEY_ACHIEVEDINFOLIST),
    Slot<&SavedState::accumulatedInfoList>(Define::PREFS_KEY_ACCUMULATEDINFOLIST),
    Slot<&SavedState::scenarioReadList>(Define::PREFS_KEY_SCENARIOREADLIST),
    Slot<&SavedState::exchangedCountDataList>(Define::PREFS_KEY_EXCHANGEDCOUNTLIST),
    Slot<&SavedState::bgmUnlockedList>(Define::PREFS_KEY_BGMUNLOCKEDLIST),
};

constexpr auto keys = [] {
    std::array<std::string_view, slots.size()> all;
    std::ranges::transform(slots, all.begin(), &SaveSlot::key);
    return all;
}();

// The key must be in the table, as the result is dereferenced after the check.
const SaveSlot& SlotOf(std::string_view key)
{
    const auto* const found = std::ranges::find(slots, key, &SaveSlot::key);
    if (found == slots.end())
        Log::Fatal(fmt::format("\"{}\" is not a save key", key));
    return *found;
}

} // namespace

std::span<const std::string_view> SavedState::Keys()
{
    return keys;
}

std::string SavedState::TextOf(std::string_view key) const
{
    return SlotOf(key).write(*this);
}

Status SavedState::SetText(std::string_view key, std::string_view text)
{
    return SlotOf(key).read(*this, text);
}

} // namespace CommonLibrary
