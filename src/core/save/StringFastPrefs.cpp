/*
 * Keeps the text of the keys in one shared store and moves it to and from enciphered files. Get
 * and Set go through Ensure, which reads a file on first access and adds no entry when that fails.
 * A flush hands copies of the due entries to a file job, which enciphers and commits them, and
 * EndWrite then settles the flags of the live entries. The entries have no lock, so they must be
 * used only on the main thread while the job keeps to its copies.
 */
#include "core/save/StringFastPrefs.h"

#include "core/save/SaveCipher.h"
#include "platform/base/Log.h"
#include "platform/base/Singletons.h"
#include "platform/storage/AtomicFolder.h"
#include "platform/storage/DeviceIdentifier.h"
#include "platform/system/Deployment.h"
#include "platform/system/Device.h"
#include "platform/system/Jobs.h"

#include <set>

namespace CommonLibrary::StringFastPrefs {
namespace {

// Counts the bytes of the file as stored, Base64 and mark included, not those of the deciphered
// text.
constexpr size_t maxFileSize = 2 * 1024 * 1024;

std::string FileOf(std::string_view name)
{
    return fmt::format("{}.dat", name);
}

/// What the store knows of one key.
struct PrefsData {
    // The key itself, without the ending that FileOf adds.
    std::string fileName;
    std::string stringData;
    bool hadFile = false;
    /// Stays set until a write succeeds, even if the text returns to the stored one.
    bool isChanged = false;
    // Set while a copy is with the file job; a flush skips the entry until EndWrite clears this.
    bool isSaving = false;
    /// The file may hold data that this run has not seen.
    bool isProtected = false;

    void UpdateData(std::string data)
    {
        isChanged = isChanged || data != stringData;
        stringData = std::move(data);
    }
};

/// Runs off the main thread, on copies of the entries.
Status WriteFiles(const AtomicFolder& folder, const Result<SaveCipher>& cipher, const std::vector<PrefsData>& entries)
{
    if (entries.empty())
        return {};
    if (!cipher)
        return cipher.Error();
    std::vector<AtomicFolder::File> files;
    for (const PrefsData& entry : entries) {
        // All entries are enciphered before the commit, so a failure here leaves the folder
        // untouched.
        Result<std::string> content = cipher->Encrypt(entry.stringData);
        if (!content)
            return content.Error();
        files.push_back({FileOf(entry.fileName), std::move(*content)});
    }
    return folder.Commit(files);
}

class Store {
public:
    Store()
    {
        // Reads give the committed state even when this fails, and the next save tries again.
        if (const Status recovered = folder.Recover(); !recovered)
            Log::Warning("The last save could not be completed: {}", recovered.Reason());
    }

    // The pointer can go stale as soon as an entry is added or erased, since the entries lie in a
    // vector.
    PrefsData* Find(std::string_view name)
    {
        const auto found = std::ranges::find(dataDic, name, &PrefsData::fileName);
        return found == dataDic.end() ? nullptr : &*found;
    }

    Result<PrefsData*> Ensure(std::string_view name)
    {
        if (PrefsData* entry = Find(name))
            return entry;
        Result<PrefsData> loaded = Load(std::string(name));
        if (!loaded)
            return loaded.Error();
        return &dataDic.emplace_back(std::move(*loaded));
    }

    void Abandon(const std::string& name)
    {
        // The set is asked first, so a file that could not be read is not moved. Otherwise the
        // move decides: if it fails, the fresh entry is protected and flushes refuse it.
        PrefsData fresh{.fileName = name, .isProtected = unreachableKeys.contains(name) || !MoveAside(name)};
        if (PrefsData* entry = Find(name))
            *entry = std::move(fresh);
        else
            dataDic.push_back(std::move(fresh));
    }

    // The job is started even when nothing is due, so that the callback still comes. Forcing adds
    // unchanged entries, but neither protected ones nor those being written.
    void Flush(std::span<PrefsData> entries, bool forceSave, SaveCompleted onSaveCompleted)
    {
        Status refusal;
        const auto due = std::make_shared<std::vector<PrefsData>>();
        for (PrefsData& entry : entries) {
            if (entry.isSaving || !(entry.isChanged || forceSave))
                continue;
            if (entry.isProtected) {
                // The other entries are still written. This refusal is reported if their write
                // succeeds; otherwise the failure of the write is.
                refusal = Fail("{} could not be read, so it is not overwritten", FileOf(entry.fileName));
                continue;
            }
            entry.isSaving = true;
            due->push_back(entry);
        }
        Jobs::Compute(
            Jobs::Lane::Files, [folder = folder, cipher = Cipher(), due] { return WriteFiles(folder, cipher, *due); },
            [due, refusal, onSaveCompleted = std::move(onSaveCompleted)](const Status& written) {
                // The flags are settled before the callback runs, so that a flush started from
                // there does not skip these keys.
                Singleton<Store>().EndWrite(*due, static_cast<bool>(written));
                const Status& outcome = written ? refusal : written;
                if (!outcome)
                    Log::Error("The save failed: {}", outcome.Reason());
                Call(onSaveCompleted, outcome);
            });
    }

    void Delete(const std::string& name)
    {
        const PrefsData* entry = Find(name);
        if (!entry || entry->isProtected)
            return;
        // A write that is under way would bring the file back.
        Jobs::WaitUntilIdle();
        if (const Status removed = folder.Remove(FileOf(name)); !removed)
            Log::Error("{}", removed.Reason());
        // Without its entry, the next access to the key looks in the folder again.
        std::erase_if(dataDic, [&](const PrefsData& data) { return data.fileName == name; });
    }

    /// In the order in which the keys were first touched.
    std::vector<PrefsData> dataDic;

private:
    const Result<SaveCipher>& Cipher()
    {
        // Only a success is kept; after a failure the next call asks for the identifier again.
        if (!cipher) {
            const Result<std::string> identifier = DeviceIdentifier();
            if (identifier)
                cipher = SaveCipher(Deployment::Current().saveKeyPrefix, *identifier);
            else
                cipher = identifier.Error();
        }
        return cipher;
    }

    Result<PrefsData> Load(const std::string& name)
    {
        // The extra byte lets the size test below tell a file that is too long from one exactly at
        // the limit.
        const auto content = folder.Read(FileOf(name), maxFileSize + 1);
        // A failed result is a read error, while an empty optional means that there is no file.
        // The cipher is needed only when there is content, and failing to make it says as little
        // about the file as a read error does, so both mark the key as unreachable. Past this
        // test, content implies a usable cipher.
        if (!content || (content->has_value() && !Cipher())) {
            unreachableKeys.insert(name);
            return content ? cipher.Error() : content.Error();
        }
        // Any failure from here on is due to the content, so Abandon may then move the file aside.
        unreachableKeys.erase(name);
        if (!content->has_value())
            return PrefsData{.fileName = name};
        if ((*content)->size() > maxFileSize)
            return Fail("the file is longer than {} bytes", maxFileSize);

        Result<std::string> text = cipher->Decrypt(**content);
        if (!text)
            return text.Error();
        return PrefsData{.fileName = name, .stringData = std::move(*text), .hadFile = true};
    }

    bool MoveAside(const std::string& name) const
    {
        const Result<std::string> newName = folder.MoveAside(FileOf(name));
        if (newName)
            Log::Warning("{} has been kept as {}", FileOf(name), *newName);
        else
            Log::Error("{}", newName.Reason());
        return static_cast<bool>(newName);
    }

    void EndWrite(const std::vector<PrefsData>& written, bool hasSucceeded)
    {
        for (const PrefsData& copy : written) {
            // The key may have been deleted since the copy was made.
            if (PrefsData* entry = Find(copy.fileName)) {
                entry->isSaving = false;
                // If "a" was written while Set put "b" in its place, the entry stays changed and
                // the next flush writes "b".
                entry->isChanged = !hasSucceeded || entry->stringData != copy.stringData;
            }
        }
    }

    AtomicFolder folder{Device::Current().dataFolder};
    // Starts as a failure so that the first call of Cipher makes it.
    Result<SaveCipher> cipher = Fail("the key has not been made yet");
    /// Keys whose last read failed for a reason that says nothing about the file's content.
    std::set<std::string> unreachableKeys;
};

} // namespace

Result<std::string> Get(std::string_view name)
{
    const Result<PrefsData*> entry = Singleton<Store>().Ensure(name);
    if (!entry)
        return entry.Error();
    return (*entry)->stringData;
}

Status Set(std::string_view name, std::string data)
{
    const Result<PrefsData*> entry = Singleton<Store>().Ensure(name);
    if (!entry)
        return entry.Error();
    (*entry)->UpdateData(std::move(data));
    return {};
}

bool HadFile(std::string_view name)
{
    // Does not read the file, so a key that was not loaded gives false; a later save does not
    // change the answer either.
    const PrefsData* entry = Singleton<Store>().Find(name);
    return entry && entry->hadFile;
}

void Abandon(std::string_view name)
{
    Singleton<Store>().Abandon(std::string(name));
}

void FlushAll(bool forceSave, SaveCompleted onSaveCompleted)
{
    Store& store = Singleton<Store>();
    store.Flush(store.dataDic, forceSave, std::move(onSaveCompleted));
}

// If the key cannot be loaded, the failure is posted, so the callback does not run inside this
// call here either.
void Flush(std::string_view name, bool forceSave, SaveCompleted onSaveCompleted)
{
    Store& store = Singleton<Store>();
    if (const Result<PrefsData*> entry = store.Ensure(name))
        store.Flush({*entry, 1}, forceSave, std::move(onSaveCompleted));
    else
        Jobs::PostToMainThread([onSaveCompleted, failure = entry.Error()] { Call(onSaveCompleted, Status(failure)); });
}

void Delete(std::string_view name)
{
    Singleton<Store>().Delete(std::string(name));
}

void DeleteAll()
{
    Store& store = Singleton<Store>();
    // Walks a copy, because Delete erases from the vector.
    for (const PrefsData& entry : std::vector(store.dataDic))
        store.Delete(entry.fileName);
}

} // namespace CommonLibrary::StringFastPrefs
