/*
 * Reads a table of weights for short runs of letters and sums those around a gap to decide whether
 * a phrase starts there. Reading checks the stamp, the checksum, the header and the row count
 * before it sizes the table, and then adds the rows one by one. Loading and judging both build
 * their keys with `KeyOf` from a feature's place in `features`, so a weight is found again only if
 * they agree on it.
 */
#include "platform/ui/text/PhraseModel.h"

#include "platform/assets/AssetFiles.h"
#include "platform/base/Log.h"
#include "platform/base/Singletons.h"
#include "platform/base/Strings.h"

#include <array>
#include <bit>
#include <ranges>

namespace Platform {
namespace {

/// The letters that a feature reads: so many, from so far after the gap (before it, when negative).
struct Feature {
    std::string_view name;
    int offset;
    int length;
};

// A feature's place in this array goes into its keys. At gap 5, `TW2` reads letters 3, 4 and 5.
constexpr std::array<Feature, 13> features{{
    {"UW1", -3, 1},
    {"UW2", -2, 1},
    {"UW3", -1, 1},
    {"UW4", 0, 1},
    {"UW5", 1, 1},
    {"UW6", 2, 1},
    {"BW1", -2, 2},
    {"BW2", -1, 2},
    {"BW3", 0, 2},
    {"TW1", -3, 3},
    {"TW2", -2, 3},
    {"TW3", -1, 3},
    {"TW4", 0, 3},
}};

/// Every letter that the model knows lies in the basic plane, so three of them and the feature fit in one key.
constexpr int letterBits = 16;
constexpr char32_t lastPackable = (1 << letterBits) - 1;
constexpr int featureShift = 3 * letterBits;

/// Packs the feature and its letters, unless a letter lies outside the basic plane and so has no weight.
template <class Letters>
std::optional<std::uint64_t> KeyOf(size_t feature, const Letters& letters)
{
    std::uint64_t key = 0;
    for (const char32_t letter : letters) {
        if (letter > lastPackable)
            return std::nullopt;
        // Earlier letters end up in higher bits, so the same letters in another order get another
        // key.
        key = key << letterBits | letter;
    }
    return static_cast<std::uint64_t>(feature) << featureShift | key;
}

/// The first line of a model file, as `tools/phrase-model/regenerate` writes it.
struct Stamp {
    size_t rows;
    std::string_view checksum;
};

std::optional<Stamp> ReadStamp(std::string_view line)
{
    const std::vector<std::string_view> cells = Split(line, '\t');
    const auto value = [&](size_t cell, std::string_view name) {
        const std::string_view text = cell < cells.size() ? cells[cell] : "";
        return text.starts_with(name) ? text.substr(name.size()) : "";
    };
    const auto rows = ParseNumber<size_t>(value(1, "rows "));
    if (cells.size() != 3 || value(0, "version ").empty() || !rows || value(2, "checksum ").empty())
        return std::nullopt;
    return Stamp{*rows, value(2, "checksum ")};
}

Result<PhraseModel> ReadShippedModel(std::string_view path)
{
    const auto file = AssetFiles::Read(path);
    if (!file)
        return file.Error();
    auto model = PhraseModel::Read(*file);
    if (!model)
        return Fail("{}: {}", path, model.Reason());
    return model;
}

struct ShippedModel {
    ShippedModel()
    {
        if (auto read = ReadShippedModel("text/JapanesePhrases.tsv"))
            model = std::move(*read);
        else
            Log::Error("{}; Japanese breaks between letters", read.Reason());
    }

    PhraseModel model;
};

} // namespace

const PhraseModel& PhraseModel::Japanese()
{
    return Singleton<ShippedModel>().model;
}

Result<PhraseModel> PhraseModel::Read(std::string_view file)
{
    constexpr std::string_view header = "feature\tletters\tweight";
    const size_t stampEnd = file.find('\n');
    const auto stamp = ReadStamp(file.substr(0, stampEnd));
    // Without a line feed, `stampEnd + 1` would wrap to 0 and the stamp itself would count as the
    // body, so this check comes first.
    if (!stamp || stampEnd == file.npos)
        return Fail("line 1 does not give the model's version, its number of rows and their checksum");
    const std::string_view body = file.substr(stampEnd + 1);
    // Compared as text, so the stamp must hold 16 lower-case digits, leading zeros included.
    if (fmt::format("{:016x}", Checksum(body)) != stamp->checksum)
        return Fail("what follows line 1 does not match the checksum there");
    std::vector<std::string_view> rows = Split(body, '\n');
    if (rows.back().empty())
        rows.pop_back();
    if (rows.empty() || rows.front() != header)
        return Fail("line 2 is not the header row");
    if (rows.size() - 1 != stamp->rows)
        return Fail("it has {} rows where line 1 gives {}", rows.size() - 1, stamp->rows);

    PhraseModel model;
    // At most half full, so that a search rarely goes past the first slot.
    model.slotBits = std::bit_width(2 * rows.size());
    // With the header and 999 weights, 2 * 1000 has 11 bits and gives 2048 slots. `IndexOf` needs
    // a power of two for its mask, and at least one empty slot for its search to end.
    model.slots.resize(size_t{1} << model.slotBits);
    for (size_t row = 1; row < rows.size(); ++row) {
        const std::vector<std::string_view> cells = Split(rows[row], '\t');
        const auto feature = std::ranges::find(features, cells.front(), &Feature::name);
        if (cells.size() != 3 || feature == features.end())
            return Fail("line {}: not a feature, its letters and a weight", row + 2);
        std::u32string letters;
        for (std::string_view text = cells[1]; !text.empty();)
            letters += PopCodePoint(text);
        const auto key = KeyOf(feature - features.begin(), letters);
        const auto weight = ParseNumber<int>(cells[2]);
        if (letters.size() != static_cast<size_t>(feature->length) || !key || !weight)
            return Fail("line {}: {} takes {} letters and a whole weight", row + 2, feature->name, feature->length);
        model.Add(*key, *weight);
    }
    return model;
}

std::uint64_t PhraseModel::Checksum(std::string_view text)
{
    constexpr std::uint64_t basis = 0xcbf29ce484222325;
    constexpr std::uint64_t prime = 0x100000001b3;
    std::uint64_t hash = basis;
    // Without the cast, a byte above 0x7F would be sign-extended where `char` is signed, and would
    // change the upper bits of the hash.
    for (const char byte : text)
        hash = (hash ^ static_cast<std::uint8_t>(byte)) * prime;
    return hash;
}

// A key that comes twice has its weights added up, and `total` counts both.
void PhraseModel::Add(std::uint64_t key, int weight)
{
    Slot& slot = slots[IndexOf(key)];
    slot.first = key;
    slot.second += weight;
    total += weight;
}

// A model that was never filled has no slots to search. An unknown key ends at an empty slot,
// whose weight is 0.
int PhraseModel::WeightOf(std::uint64_t key) const
{
    return slots.empty() ? 0 : slots[IndexOf(key)].second;
}

size_t PhraseModel::IndexOf(std::uint64_t key) const
{
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15;
    const size_t mask = slots.size() - 1;
    // The top bits of the product are the ones that the whole key can affect, so they pick the
    // slot: with 11 slot bits the shift is 53 and the index at most 2047.
    size_t index = (key * spread) >> (std::numeric_limits<std::uint64_t>::digits - slotBits);
    while (slots[index].first != key && slots[index].first != 0)
        index = (index + 1) & mask;
    return index;
}

bool PhraseModel::StartsPhrase(std::span<const Letter> letters, size_t gap) const
{
    std::int64_t sum = 0;
    for (size_t feature = 0; feature < features.size(); ++feature) {
        const auto [name, offset, length] = features[feature];
        const auto first = static_cast<std::ptrdiff_t>(gap) + offset;
        // Near the ends of a paragraph some features reach outside it and add nothing: at gap 1,
        // `UW1` would start at -2.
        if (first < 0 || first + length > std::ssize(letters))
            continue;
        if (const auto key = KeyOf(feature, letters.subspan(first, length) | std::views::transform(&Letter::character)))
            sum += WeightOf(*key);
    }
    // Doubling the sum avoids halving an odd total: with 101, a sum of 51 passes and 50 does not.
    // An empty model compares 0 with 0, so it parts nothing.
    return 2 * sum > total;
}

} // namespace Platform
