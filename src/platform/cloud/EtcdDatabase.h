#pragma once

#include "platform/cloud/CloudDatabase.h"

namespace Platform {

struct JsonValue;

/// The database on an etcd server, through its HTTPS JSON gateway. A node is one key: its path.
class EtcdDatabase : public CloudDatabase {
public:
    /// `caFile` holds the authorities to trust instead of the system's; it may be empty.
    EtcdDatabase(std::string endpoint, std::string caFile);

    bool NeedsNetwork() const override { return true; }

private:
    /// What a key holds. A missing key has the revision 0.
    struct Entry {
        std::optional<std::string> json;
        std::string revision = "0";
    };

    /// The condition of a transaction: that the key is still at that revision.
    struct Guard {
        std::string path;
        std::string revision;
    };

    void StartSignIn(const Operation& operation, const std::string& account, const std::string& password) override;
    void StartRead(const Operation& operation, const std::string& path) override;
    void StartUpdate(const Operation& operation, std::vector<Write> writes) override;
    void StartSetValue(const Operation& operation, const std::string& path, CloudNode::Child child) override;

    void CompareAndSwap(const Operation& operation, const std::string& path, CloudNode::Child child, int triesLeft);

    // The steps of an operation. One that fails ends the operation and does not go on to `then`.
    void Fetch(const Operation& operation, const std::string& path, std::function<void(const Entry&)> then);
    void Transact(const Operation& operation, std::span<const Write> writes, const std::optional<Guard>& guard,
                  std::function<void(bool isApplied)> then);
    void Post(const Operation& operation, std::string_view method, std::string body,
              std::function<void(const JsonValue& answer)> then);

    std::string endpoint;
    std::string caFile;
    std::string token;
};

} // namespace Platform
