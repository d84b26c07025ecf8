#pragma once

#include "platform/cloud/CloudDatabase.h"
#include "platform/storage/AtomicFolder.h"

namespace Platform {

/// The database as a folder on this machine, with a JSON file for each node. It has no accounts: any sign-in succeeds.
class EmbeddedDatabase : public CloudDatabase {
public:
    explicit EmbeddedDatabase(FileSystem::Path path) : folder(std::move(path)) {}

    bool NeedsNetwork() const override { return false; }

private:
    void StartSignIn(const Operation& operation, const std::string& account, const std::string& password) override;
    void StartRead(const Operation& operation, const std::string& path) override;
    void StartUpdate(const Operation& operation, std::vector<Write> writes) override;
    void StartSetValue(const Operation& operation, const std::string& path, CloudNode::Child child) override;

    /// Does the work on the thread that writes files, which takes one job at a time.
    static void Perform(const Operation& operation, std::function<Status()> work);

    AtomicFolder folder;
};

} // namespace Platform
