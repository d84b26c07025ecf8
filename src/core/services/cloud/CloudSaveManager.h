#pragma once

#include "core/base/SingletonClass.h"
#include "core/state/CloudSaveData.h"
#include "platform/cloud/CloudDatabase.h"

namespace Sorvanta {

/// The client of the cloud database. Each operation ends in exactly one of its two callbacks, on the main thread.
class CloudSaveManager : public SingletonClass<CloudSaveManager> {
public:
    enum class CloudErrorType {
        Cancelled = 0,
        CannotConnect = 1,
        InsertDataFailed = 2,
        SelectDataFailed = 3,
        DataNotFound = 4,
        PasswordIncorrect = 5,
        RestoreInvalid = 6,
        UserCodeGenerationLimitOver = 99,
    };
    using OnError = std::function<void(CloudErrorType)>;

    /// A change of the database's connection.
    struct ChangeEvent {
        bool value = false;
    };

    static constexpr std::string_view saveDataObjectName = "SaveData";
    static constexpr std::string_view saveDataDebugObjectName = "DebugSaveData";
    static constexpr std::string_view dataVersionColumnName = "DataVersion";
    static constexpr std::string_view passwordColumnName = "Password";
    static constexpr std::string_view backUpDateTimeColumnName = "BackUpDateTime";
    static constexpr std::string_view restoreDateTimeColumnName = "RestoreDateTime";

    CloudSaveManager();

    /// Signs in anew with the service account. The operations below need that to have succeeded.
    void Connect(Action onCompleted, OnError onError);
    /// Forgets the database. An operation that is still under way reports `Cancelled`.
    void Disconnect();

    void IsUserCodeAlreadyExists(const std::string& userCode, std::function<void(bool exists)> onLoadCompleted,
                                 OnError onError);
    /// Reads a record for restoring. Only one that is sound counts against the restore limit and is handed over.
    void SelectSaveDataByUserCode(const std::string& userCode, const std::string& password,
                                  std::function<void(const CloudSaveData&)> onLoadCompleted, OnError onError);
    /// Writes the record whole, which also lifts its restore limit.
    void InsertOrUpdateSaveData(const CloudSaveData& data, Action onCompleted, OnError onError);
    void UpdateRestoreDateTime(const std::string& userCode, Action onCompleted, OnError onError);
    void DeleteUserData(const std::string& userCode, Action onCompleted, OnError onError);

    static std::string GetSaveDataFolderName(std::string_view userCode) { return std::string(userCode.substr(0, 1)); }
    /// An empty text when the node has no such child.
    static std::string GetStringFromSnapShot(const CloudNode& snapshot, std::string_view keyName);

    /// Whether backups go to the embedded store, and so never leave this machine.
    bool IsLocalOnly() const { return dataBaseUrl.empty(); }
    bool IsConnected() const { return isConnected; }
    void OnChangeConnect(const CloudDatabase* /*sender*/, const ChangeEvent& args) { isConnected = args.value; }

    /// How long the database may take over one operation, from the next `Connect` on.
    float timeOutSeconds = CloudDatabase::usualTimeOutSeconds;

private:
    /// The path of the code's node. Without one, `onError` has been told why: a malformed code gives `ifMalformed`.
    std::optional<std::string> Locate(std::string_view userCode, CloudErrorType ifMalformed,
                                      const OnError& onError) const;
    void Replace(const std::string& userCode, std::optional<CloudNode> node, Action onCompleted, OnError onError);

    const std::string dataBaseUrl;
    const std::string caFile;
    const std::string emailAddress;
    const std::string emailPassword;

    std::unique_ptr<CloudDatabase> database;
    std::string_view saveDataReference;
    bool isConnected = true;
};

} // namespace Sorvanta
