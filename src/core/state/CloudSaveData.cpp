/*
 * Converts between the game's saved state and the set of JSON texts that make up a backup. One
 * table pairs the save keys with the members that hold their texts, and both directions loop over
 * it. Check is a trial run of Parse, so the two cannot disagree about what is sound.
 */
#include "core/state/CloudSaveData.h"

#include "core/state/SavedState.h"

namespace Sorvanta {
namespace {

// A new text needs a row here, above the last one; without it the text is neither filled nor read
// back.
constexpr auto texts = std::to_array<CloudSaveData::Text>({
    {Define::PREFS_KEY_SETTING, &CloudSaveData::settingDataJson},
    {Define::PREFS_KEY_PLAYERINFO, &CloudSaveData::playerDataJson},
    {Define::PREFS_KEY_OWNEDBATTLECHARALIST, &CloudSaveData::ownedBattleCharaListJson},
    {Define::PREFS_KEY_OWNEDSPELLLIST, &CloudSaveData::ownedSpellListJson},
    {Define::PREFS_KEY_QUESTPROGRESSLIST, &CloudSaveData::questProgressListJson},
    {Define::PREFS_KEY_OWNEDITEMLIST, &CloudSaveData::ownedItemListJson},
    {Define::PREFS_KEY_ACHIEVEDINFOLIST, &CloudSaveData::achievedInfoListJson},
    {Define::PREFS_KEY_ACCUMULATEDINFOLIST, &CloudSaveData::accumulatedInfoListJson},
    {Define::PREFS_KEY_SCENARIOREADLIST, &CloudSaveData::scenarioReadListJson},
    {Define::PREFS_KEY_BGMUNLOCKEDLIST, &CloudSaveData::bgmUnlockedListJson},
    // Last, because it is the one that is not uploaded.
    {Define::PREFS_KEY_EXCHANGEDCOUNTLIST, &CloudSaveData::exchangedCountListJson},
});

} // namespace

CloudSaveData CloudSaveData::From(const SavedState& state)
{
    CloudSaveData data{.dataVersion = Define::BACKUP_DATA_VERSION,
                       .userCode = state.playerInfo.backupUserCode,
                       .password = state.playerInfo.backupPassword};
    for (const auto& [key, json] : texts)
        data.*json = state.TextOf(key);
    return data;
}

std::span<const CloudSaveData::Text> CloudSaveData::UploadedTexts()
{
    // Of the 11 rows, the first 10 are uploaded.
    return std::span(texts).first(texts.size() - 1);
}

Result<SavedState> CloudSaveData::Parse() const
{
    if (settingDataJson.empty() || playerDataJson.empty())
        return Fail("the backup lacks the settings or the player record");
    SavedState state;
    for (const auto& [key, json] : texts) {
        const std::string& text = this->*json;
        // An empty text is skipped, which is how a record without exchange counts gets through.
        // The first damaged text ends the parse, and the half-filled state is dropped with it.
        if (const Status read = text.empty() ? Status{} : state.SetText(key, text); !read)
            return Fail("the backup's \"{}\" is damaged: {}", key, read.Reason());
    }
    if (state.ownedBattleCharaList.empty())
        return Fail("the backup holds no character");
    // Set after the loop, so that the record's own code and password win over those in the player
    // text.
    state.playerInfo.backupUserCode = userCode;
    state.playerInfo.backupPassword = password;
    return state;
}

Status CloudSaveData::Check() const
{
    const Result<SavedState> state = Parse();
    return state ? Status{} : state.Error();
}

} // namespace Sorvanta
