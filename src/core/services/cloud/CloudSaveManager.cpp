/*
 * Keeps a player's backup as one record in a cloud database, found by user code. `Connect` must
 * have completed before the other requests; it opens the database, picks the root for this kind of
 * build and signs in. A request turns the user code into a path, then sends its call with a
 * callback that maps the reply to success or to an error type. A restore reads the record, checks
 * it in steps and writes the restore time before it hands the data out.
 */
#include "core/services/cloud/CloudSaveManager.h"

#include "core/define/Define.h"
#include "platform/base/Log.h"
#include "platform/flavour/Flavour.h"
#include "platform/system/Clock.h"
#include "platform/system/Deployment.h"
#include "platform/system/Device.h"

namespace Sorvanta {
namespace {

using enum CloudSaveManager::CloudErrorType;

// The code becomes part of a database path, so a wrong length or an unlisted character is refused
// before a request is made.
bool IsUserCode(std::string_view text)
{
    return text.size() == Define::BACKUP_USERCODE_LENGTH &&
           text.find_first_not_of(Define::BACKUP_USERCODE_PASSWORD_CHARS) == text.npos;
}

/// Hands a success on to `onDone`, and reports a failure as `ifFailed`.
CloudDatabase::Callback Handling(CloudDatabase::Callback onDone, CloudSaveManager::CloudErrorType ifFailed,
                                 CloudSaveManager::OnError onError)
{
    // Cancelling is reported as `Cancelled` whatever the request was; a real failure gets the
    // caller's error type and a log entry.
    return [onDone = std::move(onDone), ifFailed, onError = std::move(onError)](const CloudReply& reply) {
        switch (reply.outcome) {
        case CloudReply::Outcome::Done: return onDone(reply);
        case CloudReply::Outcome::Cancelled: return Call(onError, Cancelled);
        case CloudReply::Outcome::Failed:
            Log::Warning("The cloud database failed: {}", reply.reason);
            return Call(onError, ifFailed);
        }
    };
}

CloudDatabase::Callback IgnoringReply(Action action)
{
    return [action = std::move(action)](const CloudReply&) { Call(action); };
}

CloudNode ToNode(const CloudSaveData& data)
{
    CloudNode node;
    node.Set(CloudSaveManager::dataVersionColumnName, data.dataVersion);
    node.Set(CloudSaveManager::passwordColumnName, data.password);
    // Each entry pairs a column name with a pointer to the member that holds its text. `ToRecord`
    // walks the same list, so writing and reading stay in step.
    for (const auto& [key, json] : CloudSaveData::UploadedTexts())
        node.Set(key, data.*json);
    node.Set(CloudSaveManager::backUpDateTimeColumnName, Clock::Now());
    return node;
}

/// Fails unless the whole record could be restored.
Result<CloudSaveData> ToRecord(const CloudNode& node, const std::string& userCode, const std::string& password)
{
    const auto version = node.Integer(CloudSaveManager::dataVersionColumnName);
    if (!version)
        return Fail("the backup has no data version");

    CloudSaveData data{.dataVersion = static_cast<int>(*version), .userCode = userCode, .password = password};
    for (const auto& [key, json] : CloudSaveData::UploadedTexts())
        data.*json = CloudSaveManager::GetStringFromSnapShot(node, key);
    data.exchangedCountListJson = CloudSaveManager::GetStringFromSnapShot(node, Define::PREFS_KEY_EXCHANGEDCOUNTLIST);
    // A missing text was read as an empty string above, so it is left to this check to decide
    // whether the record is whole.
    if (const Status checked = data.Check(); !checked)
        return checked.Error();
    return data;
}

// If the minimum were 24 hours, a restore 23 hours ago would be too recent and one exactly 24
// hours ago would not. A record that has no restore time passes, as does every record in a
// development build.
bool WasRestoredTooRecently(const CloudNode& node)
{
    const auto restoredAt = node.Integer(CloudSaveManager::restoreDateTimeColumnName);
    return !IsDevelopmentBuild() && restoredAt &&
           *restoredAt > Clock::Now() - Define::RESTORE_MIN_DURATIN * ticksPerHour;
}

} // namespace

CloudSaveManager::CloudSaveManager()
    : dataBaseUrl(Deployment::Current().cloudEndpoint),
      caFile(Deployment::Current().cloudCaFile),
      emailAddress(Deployment::Current().cloudAccount),
      emailPassword(Deployment::Current().cloudPassword)
{
}

void CloudSaveManager::Connect(Action onCompleted, OnError onError)
{
    Disconnect();
    auto opened = CloudDatabase::Open(dataBaseUrl, caFile);
    // Checked on the local `opened`, so an unreachable network leaves `database` empty and later
    // requests report `CannotConnect`. A database that needs no network goes on offline too.
    if (opened->NeedsNetwork() && !Device::Current().isNetworkReachable())
        return Call(onError, CannotConnect);

    database = std::move(opened);
    database->timeOutSeconds = timeOutSeconds;
    saveDataReference = IsDevelopmentBuild() ? saveDataDebugObjectName : saveDataObjectName;
    database->SignIn(emailAddress, emailPassword,
                     Handling(IgnoringReply(std::move(onCompleted)), CannotConnect, std::move(onError)));
}

void CloudSaveManager::Disconnect()
{
    saveDataReference = {};
    // The member is emptied before the cancelling, so a handler that disconnects in turn finds
    // nothing left to cancel.
    if (const auto forgotten = std::exchange(database, nullptr))
        forgotten->CancelAll();
}

void CloudSaveManager::IsUserCodeAlreadyExists(const std::string& userCode,
                                               std::function<void(bool exists)> onLoadCompleted, OnError onError)
{
    // No record at the path means that the code is free.
    const auto report = [=](const CloudReply& reply) { Call(onLoadCompleted, reply.node.has_value()); };
    if (const auto path = Locate(userCode, SelectDataFailed, onError))
        database->Read(*path, Handling(report, SelectDataFailed, std::move(onError)));
}

void CloudSaveManager::SelectSaveDataByUserCode(const std::string& userCode, const std::string& password,
                                                std::function<void(const CloudSaveData&)> onLoadCompleted,
                                                OnError onError)
{
    const auto examine = [=, this](const CloudReply& reply) {
        if (!reply.node)
            return Call(onError, DataNotFound);
        // A record without a password reads as an empty string, so an empty input must be refused
        // or it would match.
        if (password.empty() || password != GetStringFromSnapShot(*reply.node, passwordColumnName))
            return Call(onError, PasswordIncorrect);
        if (WasRestoredTooRecently(*reply.node))
            return Call(onError, RestoreInvalid);

        const Result<CloudSaveData> record = ToRecord(*reply.node, userCode, password);
        if (!record) {
            Log::Warning("Cannot restore: {}", record.Reason());
            return Call(onError, InsertDataFailed);
        }
        // If this write fails, the caller gets an error and no data, so a restore cannot go
        // unrecorded.
        UpdateRestoreDateTime(
            userCode, [onLoadCompleted, record] { Call(onLoadCompleted, *record); }, onError);
    };
    // A malformed code gets the same answer as an unknown one.
    if (const auto path = Locate(userCode, DataNotFound, onError))
        database->Read(*path, Handling(examine, InsertDataFailed, onError));
}

void CloudSaveManager::InsertOrUpdateSaveData(const CloudSaveData& data, Action onCompleted, OnError onError)
{
    Replace(data.userCode, ToNode(data), std::move(onCompleted), std::move(onError));
}

void CloudSaveManager::UpdateRestoreDateTime(const std::string& userCode, Action onCompleted, OnError onError)
{
    if (const auto path = Locate(userCode, InsertDataFailed, onError)) {
        database->SetValue(*path, {std::string(restoreDateTimeColumnName), Clock::Now()},
                           Handling(IgnoringReply(std::move(onCompleted)), InsertDataFailed, std::move(onError)));
    }
}

void CloudSaveManager::DeleteUserData(const std::string& userCode, Action onCompleted, OnError onError)
{
    Replace(userCode, std::nullopt, std::move(onCompleted), std::move(onError));
}

std::string CloudSaveManager::GetStringFromSnapShot(const CloudNode& snapshot, std::string_view keyName)
{
    const CloudValue* child = snapshot.Find(keyName);
    // Numbers become text as well: 5 gives "5".
    return child ? std::visit([](const auto& value) { return fmt::to_string(value); }, *child) : "";
}

// Reports the error itself, so callers just stop when no path comes back. Without a connection
// that error is `CannotConnect`, whatever the code looks like.
std::optional<std::string> CloudSaveManager::Locate(std::string_view userCode, CloudErrorType ifMalformed,
                                                    const OnError& onError) const
{
    if (database && IsUserCode(userCode))
        return fmt::format("{}/{}/{}", saveDataReference, GetSaveDataFolderName(userCode), userCode);
    Call(onError, database ? ifMalformed : CannotConnect);
    return std::nullopt;
}

void CloudSaveManager::Replace(const std::string& userCode, std::optional<CloudNode> node, Action onCompleted,
                               OnError onError)
{
    if (const auto path = Locate(userCode, InsertDataFailed, onError)) {
        // A node is written as the record, while `nullopt` is what `DeleteUserData` sends to
        // remove it.
        database->Update({{*path, std::move(node)}},
                         Handling(IgnoringReply(std::move(onCompleted)), InsertDataFailed, std::move(onError)));
    }
}

} // namespace Sorvanta
