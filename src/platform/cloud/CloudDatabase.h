#pragma once

#include "platform/cloud/CloudNode.h"
#include "platform/streams/Owner.h"
#include "platform/streams/Subject.h"

namespace Platform {

/// How an operation of the cloud database has ended.
struct CloudReply {
    enum class Outcome { Done, Failed, Cancelled };

    Outcome outcome = Outcome::Done;
    /// Why it failed. It holds no password and nothing of a node, so it is fit for the log.
    std::string reason;
    /// What a read has found; none when there is no such node.
    std::optional<CloudNode> node;
};

/// A database of nodes, each at a path of letters and digits such as "Fruit/a/apple".
///
/// No operation blocks. Each calls back exactly once, on the main thread, and the callback may destroy the database.
/// One that was cancelled or timed out may still have taken effect. Destroying the database calls nobody back.
class CloudDatabase : public Owner {
public:
    using Callback = std::function<void(const CloudReply&)>;

    /// Replaces the node at the path, or removes it when there is no new one.
    struct Change {
        std::string path;
        std::optional<CloudNode> node;
    };

    static constexpr float usualTimeOutSeconds = 20;

    /// The etcd server at an https address, or the embedded store beside the data folder when there is no address.
    static std::unique_ptr<CloudDatabase> Open(std::string endpoint, std::string caFile);

    virtual bool NeedsNetwork() const = 0;

    void SignIn(const std::string& account, const std::string& password, Callback done);
    void Read(const std::string& path, Callback done);
    /// Makes all of the changes or none.
    void Update(const std::vector<Change>& changes, Callback done);
    /// Sets one child and keeps the others, whoever else is writing. A missing node is made.
    void SetValue(const std::string& path, CloudNode::Child child, Callback done);
    /// Ends every operation that is under way as cancelled.
    void CancelAll() { cancelled.Emit(); }

    /// How long an operation may take, in the frame loop's real time.
    float timeOutSeconds = usualTimeOutSeconds;

protected:
    /// An operation under way. Its first reply counts, and disposes of whatever has been added to it.
    class Operation : public Subscription {
    public:
        explicit Operation(Callback done) : Subscription(Of()), done(std::move(done)) {}

        void Reply(const CloudReply& reply) const;
        void Conclude(const Status& status) const;
        void Found(const Result<std::optional<CloudNode>>& node) const;

    private:
        Callback done;
    };

    /// A change as it is stored: without JSON it is a removal.
    struct Write {
        std::string path;
        std::optional<std::string> json;
    };

    /// The node that was stored as `json`; none for none.
    static Result<std::optional<CloudNode>> Decode(const std::optional<std::string>& json);
    /// What is to be stored in place of `json` to set that child.
    static Result<std::string> WithChild(const std::optional<std::string>& json, const CloudNode::Child& child);

private:
    // The paths have been checked.
    virtual void StartSignIn(const Operation& operation, const std::string& account, const std::string& password) = 0;
    virtual void StartRead(const Operation& operation, const std::string& path) = 0;
    virtual void StartUpdate(const Operation& operation, std::vector<Write> writes) = 0;
    virtual void StartSetValue(const Operation& operation, const std::string& path, CloudNode::Child child) = 0;

    Operation Begin(Callback done);

    Subject<> cancelled;
};

} // namespace Platform
