#pragma once

#include "platform/base/Result.h"
#include "platform/ui/text/RichText.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

/// Tells where Japanese text parts into phrases: a word with the particles and endings that hang on it, which a line
/// should not split. Each gap is judged by the weights that the model gives the letters around it, one, two and three
/// at a time; a gap whose weights add up to more than half of all the model's weights parts two phrases.
class PhraseModel {
public:
    /// The model that ships with the game, read at its first use. Without it, or with it damaged, no gap parts
    /// phrases, and Japanese breaks between letters.
    static const PhraseModel& Japanese();

    /// Reads a model file, refusing one that is damaged. Its first line holds `version V`, `rows N` and `checksum H`,
    /// parted by tabs: the version of the package that the weights come from, the number of weight rows, and
    /// `Checksum` of all that follows the line, in hexadecimal. Then come a header row and a row for each weight: its
    /// feature (`UW1` to `UW6` for one letter, `BW1` to `BW3` for two, `TW1` to `TW4` for three, from furthest before
    /// the gap on), the letters and the weight.
    static Result<PhraseModel> Read(std::string_view file);

    /// The 64-bit FNV-1a hash of the text's bytes: enough to tell a damaged file, though not one forged on purpose.
    static std::uint64_t Checksum(std::string_view text);

    /// Whether `letters[gap]` starts a phrase. `letters` is a whole paragraph, since the letters on both sides count.
    bool StartsPhrase(std::span<const Letter> letters, size_t gap) const;

private:
    using Slot = std::pair<std::uint64_t, int>;

    void Add(std::uint64_t key, int weight);
    int WeightOf(std::uint64_t key) const;
    /// The slot that holds the key, or the empty one where it would go.
    size_t IndexOf(std::uint64_t key) const;

    /// The weights by their feature and letters packed together, in a table of open addressing: it is searched
    /// thirteen times for each gap of each Japanese text that is set. A key of 0 marks an empty slot.
    std::vector<Slot> slots;
    int slotBits = 0;
    std::int64_t total = 0;
};

} // namespace Platform
