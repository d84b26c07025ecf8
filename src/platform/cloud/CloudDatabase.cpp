/*
 * Does the part of an operation that is the same for all stores. Begin wraps the callback in an
 * Operation that the database owns and gives it a time limit and a way to be cancelled; then paths
 * and nodes are checked, and a Start method of the subclass does the work. The answer, the time
 * limit and the cancelling all end in Reply, where the first one wins. Decode and WithChild help
 * the subclasses with stored JSON.
 */
#include "platform/cloud/CloudDatabase.h"

#include "platform/base/Strings.h"
#include "platform/cloud/EmbeddedDatabase.h"
#include "platform/cloud/EtcdDatabase.h"
#include "platform/system/Device.h"

#include <algorithm>

namespace Platform {
namespace {

Status CheckPath(std::string_view path)
{
    // Just ASCII letters and digits count, so "Fruit/a/apple" passes and "Fruit/../a" does not.
    // EmbeddedDatabase relies on it: as no name holds a "-", putting one in place of each "/"
    // cannot give two paths the same file.
    const auto isPlain = [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    };
    for (const std::string_view name : Split(path, '/')) {
        if (name.empty() || !std::ranges::all_of(name, isPlain))
            return Fail("a name in the path is not made of letters and digits");
    }
    return {};
}

} // namespace

std::unique_ptr<CloudDatabase> CloudDatabase::Open(std::string endpoint, std::string caFile)
{
    if (endpoint.empty())
        return std::make_unique<EmbeddedDatabase>(Device::Current().dataFolder + "-backups");
    return std::make_unique<EtcdDatabase>(std::move(endpoint), std::move(caFile));
}

void CloudDatabase::SignIn(const std::string& account, const std::string& password, Callback done)
{
    StartSignIn(Begin(std::move(done)), account, password);
}

void CloudDatabase::Read(const std::string& path, Callback done)
{
    const Operation operation = Begin(std::move(done));
    // A refused path is reported through the operation like any other failure. Nothing may touch
    // the database after Conclude, because the callback may have destroyed it.
    if (const Status checked = CheckPath(path); !checked)
        return operation.Conclude(checked);
    StartRead(operation, path);
}

void CloudDatabase::Update(const std::vector<Change>& changes, Callback done)
{
    const Operation operation = Begin(std::move(done));
    // All changes are checked and turned into JSON before StartUpdate, so one bad change fails the
    // whole update before anything is stored.
    std::vector<Write> writes;
    for (const auto& [path, node] : changes) {
        if (const Status checked = CheckPath(path); !checked)
            return operation.Conclude(checked);
        Write& write = writes.emplace_back(Write{path, std::nullopt});
        if (!node)
            continue;
        Result<std::string> json = node->ToJson();
        if (!json)
            return operation.Conclude(json.Error());
        write.json = std::move(*json);
    }
    StartUpdate(operation, std::move(writes));
}

void CloudDatabase::SetValue(const std::string& path, CloudNode::Child child, Callback done)
{
    const Operation operation = Begin(std::move(done));
    if (const Status checked = CheckPath(path); !checked)
        return operation.Conclude(checked);
    StartSetValue(operation, path, std::move(child));
}

Result<std::optional<CloudNode>> CloudDatabase::Decode(const std::optional<std::string>& json)
{
    if (!json)
        return std::nullopt;
    Result<CloudNode> node = CloudNode::FromJson(*json);
    if (!node)
        return node.Error();
    return std::move(*node);
}

Result<std::string> CloudDatabase::WithChild(const std::optional<std::string>& json, const CloudNode::Child& child)
{
    // A missing node counts as an empty object, so setting n to 5 on it gives {"n":5}.
    Result<CloudNode> node = CloudNode::FromJson(json.value_or("{}"));
    if (!node)
        return node.Error();
    node->Set(child.name, child.value);
    return node->ToJson();
}

CloudDatabase::Operation CloudDatabase::Begin(Callback done)
{
    const Operation operation(std::move(done));
    Own(operation);
    const auto giveUp = [operation] { operation.Conclude(Fail("there was no answer in time")); };
    const auto cancel = [operation] { operation.Reply({.outcome = CloudReply::Outcome::Cancelled}); };
    Listen(AfterSeconds(timeOutSeconds, /*isRealtime=*/true), giveUp).AddTo(operation);
    Listen(cancelled, cancel).AddTo(operation);
    return operation;
}

void CloudDatabase::Operation::Reply(const CloudReply& reply) const
{
    if (IsDisposed())
        return;
    // Disposing may destroy the closure that holds this handle.
    const Operation self = *this;
    // Disposing comes before the callback, so a CancelAll made from inside it finds this operation
    // already ended and does not reply again.
    self.Dispose();
    Call(self.done, reply);
}

void CloudDatabase::Operation::Conclude(const Status& status) const
{
    Reply({.outcome = status ? CloudReply::Outcome::Done : CloudReply::Outcome::Failed, .reason = status.Reason()});
}

void CloudDatabase::Operation::Found(const Result<std::optional<CloudNode>>& node) const
{
    // A node that does not exist is still a success: the outcome stays Done and `node` is none.
    if (node)
        Reply({.node = *node});
    else
        Conclude(node.Error());
}

} // namespace Platform
