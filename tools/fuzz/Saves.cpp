/*
 * Tries altered save data in two ways: as the text of a single key, and as a whole backup record
 * that goes through the embedded database. Both sets of seeds come from one sound state, and
 * whatever is accepted ends in PlayOn, which runs the game's rules on it. The cloud reader works
 * through the node's file on disk, so its steps must follow each other: write the file, select the
 * record, finish the queued jobs.
 */
#include "battle/rules/BattleSettlement.h"
#include "battle/rules/BattleSimulation.h"
#include "core/save/SaveCipher.h"
#include "core/services/cloud/CloudSaveManager.h"
#include "core/state/GameManager.h"
#include "fuzz/Readers.h"
#include "platform/base/Log.h"
#include "platform/storage/FileSystem.h"
#include "platform/system/Device.h"
#include "platform/system/Jobs.h"

namespace Fuzz {
namespace {

using namespace Sorvanta;

const std::string userCode = "1234567890";
const std::string password = "123456";
// Appended to the data folder's name as text, not as a path below it: a folder "x/sorvanta" gives
// "x/sorvanta-backups/...". The digits at the end must stay equal to `userCode`.
constexpr std::string_view nodeFile = "-backups/SaveData-1-1234567890.json";
constexpr size_t cardsPerSeed = 6;
constexpr int turnsPerBattle = 2;

/// A small save with an entry in every list.
const SavedState& SoundState()
{
    // Built once and then kept, so what PlayOn later does to the GameManager does not seep into
    // the state that the next inputs start from.
    static const SavedState sound = [] {
        SavedState state = *GameManager::Instance().CreateBackupSaveData().Parse();
        state.playerInfo.exchangeableInfoList = {{1, 1}};
        state.playerInfo.backupUserCode = userCode;
        state.playerInfo.backupPassword = password;
        state.ownedSpellList.resize(cardsPerSeed);
        // Ties the last spell to the last character, so that the seeds hold a link between the two
        // lists.
        state.ownedSpellList.back().charaId = state.ownedBattleCharaList.back().id;
        state.questProgressList = {{1, 1, true, false}};
        state.ownedItemList = {{1, ItemType::Stone, 500}};
        state.achievedInfoList = {{1, true}};
        state.accumulatedInfoList = {{AccumulateInfoType::QuestTry, 0, 7}};
        state.scenarioReadList = {{1}};
        state.exchangedCountDataList = {{1, 2}};
        state.bgmUnlockedList = {{4001}};
        return state;
    }();
    return sound;
}

/// Works the game's rules on a state that was accepted, and checks that it can still be saved and read back.
void PlayOn(const CloudSaveData& record)
{
    GameManager& game = GameManager::Instance();
    // Refusing a record is a sound outcome and ends the input here.
    if (!game.ApplyRestoreSaveData(record))
        return;
    // The results of these calls are dropped. They are made to see that the rules can compute with
    // any values that were accepted.
    game.PlayerInfo().IncrementCurrentLoginBonusNo();
    std::ignore = game.PlayerInfo().IsHomeAccessDateChanged();
    std::ignore = game.PlayerInfo().NextFreeGachaValidDateTime();
    std::ignore = game.GetUnlockedQuests(game.QuestAreaIdForHomeField());
    for (const OwnedBattleCharaData& chara : game.OwnedBattleCharaList()) {
        std::ignore = chara.RequiredCommonLvupItemQuantity() + chara.RequiredCommonReviveItemQuantity();
        for (const CharaStat stat : charaStats)
            std::ignore = chara.StatAfterRevive(stat) + chara.RequiredSorceryItemQuantity(stat);
    }

    BattleModel& battle = BattleModel::Instance();
    battle.SetQuestInfo(Define::TUTORIAL_QUEST_ID, game.FindQuestProgress(Define::TUTORIAL_QUEST_ID));
    if (battle.Initialize()) {
        // The low turn limit keeps each input quick. The settlement follows however far the battle
        // got.
        BattleSimulation{.maxTurns = turnsPerBattle}.Play();
        SettleBattle(true);
    }
    // The rules have changed the state by now, so this catches a save that was readable when it
    // came in but no longer is after play. Stopping the process is what makes libFuzzer record the
    // input.
    if (const Status readable = game.CreateBackupSaveData().Check(); !readable)
        Log::Fatal(readable.Reason());
}

const SaveCipher& Cipher()
{
    // SaveSeeds and ReadSave must share one cipher, or the encrypted seeds would not decipher.
    static const SaveCipher cipher("fuzz", "fuzz");
    return cipher;
}

std::vector<std::string> SaveSeeds()
{
    std::vector<std::string> seeds;
    char index = 0;
    for (const std::string_view key : SavedState::Keys()) {
        const std::string text = SoundState().TextOf(key);
        // Each key gives two seeds, one plain and one encrypted, both led by the key's index:
        // those of the fourth key start with byte 3, which ReadSave turns back into that key.
        seeds.insert(seeds.end(), {index + text, index + *Cipher().Encrypt(text)});
        ++index;
    }
    return seeds;
}

void ReadSave(std::string_view input)
{
    if (input.empty())
        return;
    // The remainder lets every byte pick a key: with 20 keys, byte 45 would pick index 5. The cast
    // keeps bytes above 127 from becoming negative.
    const std::string_view key = SavedState::Keys()[static_cast<uint8_t>(input[0]) % SavedState::Keys().size()];
    const Result<std::string> deciphered = Cipher().Decrypt(input.substr(1));
    SavedState state = SoundState();
    // Input that does not decipher is taken as the text itself, so changes to a plain seed reach
    // the parser without having to get through the cipher. The other keys keep their sound values.
    if (state.SetText(key, deciphered ? *deciphered : input.substr(1)))
        PlayOn(CloudSaveData::From(state));
}

std::string NodePath()
{
    return Device::Current().dataFolder + std::string(nodeFile);
}

/// Runs an operation of the embedded database to its end.
void OnDatabase(const std::function<void(CloudSaveManager&)>& operation)
{
    CloudSaveManager& database = CloudSaveManager::Instance();
    database.Connect([&] { operation(database); }, {});
    // The jobs must be done before this returns: the callback holds `operation` by reference, and
    // CloudSeeds reads the written file right afterwards.
    Jobs::Finish(Jobs::Lane::Files);
}

std::vector<std::string> CloudSeeds()
{
    OnDatabase(
        [](CloudSaveManager& database) { database.InsertOrUpdateSaveData(CloudSaveData::From(SoundState()), {}, {}); });
    return {FileSystem::Current()->Read(NodePath(), CloudNode::maxSize)->value()};
}

void ReadCloudRecord(std::string_view json)
{
    FileSystem& files = *FileSystem::Current();
    if (!files.CreateFolder(FileSystem::Path(NodePath()).parent_path()) || !files.Write(NodePath(), json))
        Log::Fatal("the node cannot be written");
    // The code and password are those in SoundState, so a seed with changes elsewhere can still be
    // found and handed to PlayOn.
    OnDatabase([](CloudSaveManager& database) { database.SelectSaveDataByUserCode(userCode, password, PlayOn, {}); });
}

} // namespace

const Reader save{SaveSeeds, ReadSave};
const Reader cloud{CloudSeeds, ReadCloudRecord};

} // namespace Fuzz
