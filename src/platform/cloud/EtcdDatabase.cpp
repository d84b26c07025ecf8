/*
 * Carries out operations as chains of HTTPS requests, each step calling the next through `then`.
 * Post sends a request and Drive polls it until it has ended or the operation is disposed of;
 * Fetch and Transact build on Post, and the Start methods on those. Signing in stores a token that
 * Post adds to later requests. Setting a child reads the node, writes it back on condition that it
 * has not changed, and starts over if it has.
 */
#include "platform/cloud/EtcdDatabase.h"

#include "platform/network/WebTransfer.h"
#include "platform/storage/Ciphers.h"
#include "platform/storage/Json.h"
#include "platform/system/Jobs.h"

#include <algorithm>

namespace Platform {
namespace {

constexpr int mostSwapTries = 5;

// The result brings its own quotes, so the formats that use it have none around its place. Names
// and passwords go through here because they may hold characters that JSON must escape.
std::string Quoted(std::string_view text)
{
    JsonWriter writer;
    writer.String(text);
    return writer.TakeText();
}

/// The gateway leaves out whatever is empty, 0 or false, so a missing member reads as that.
template <class T>
T Member(const JsonValue& object, std::string_view name)
{
    // A member of another type reads as empty too, so callers have to treat the empty value as a
    // possible answer.
    const JsonValue* member = object.Find(name);
    const T* value = member ? member->As<T>() : nullptr;
    return value ? *value : T{};
}

Result<JsonValue> ReadAnswer(const Result<WebResponse>& response)
{
    if (!response)
        return response.Error();
    if (!response->IsSuccess())
        return Fail("the server answered with status {}", response->status);
    Result<JsonValue> answer = JsonValue::Parse(response->body);
    // Some other server's "{}" must not pass for a missing node.
    if (!answer || !answer->Find("header"))
        return Fail("the answer is not etcd's");
    return answer;
}

/// Polls once a frame for as long as the answer is wanted. It does so on another thread, because the poll that loads
/// the system's authorities takes longer than a frame.
void Drive(const std::shared_ptr<WebTransfer>& transfer, const Subscription& wanted, const Action& onEnded)
{
    // The copies held here keep the transfer alive between polls. The next poll is started after
    // the last one has returned, so no two threads poll the same transfer at once.
    const auto goOn = [=](bool hasEnded) {
        // What follows may use the database, which owns the operation, so nothing goes on once
        // that is disposed of.
        if (!wanted.IsDisposed())
            hasEnded ? onEnded() : Drive(transfer, wanted, onEnded);
    };
    Jobs::Compute(
        Jobs::Lane::Assets, [transfer] { return transfer->Poll(); }, goOn);
}

bool FitsInHeader(std::string_view token)
{
    // The token becomes part of a header line, where a line break would begin another header. An
    // empty one is refused because Post takes it to mean that nobody is signed in.
    return !token.empty() && std::ranges::all_of(token, [](char c) { return c > ' ' && c <= '~'; });
}

} // namespace

EtcdDatabase::EtcdDatabase(std::string endpoint, std::string caFile)
    : endpoint(std::move(endpoint)), caFile(std::move(caFile))
{
    // Post puts a "/" before "v3", so one at the end would be doubled. The parameter of the same
    // name has been moved from, hence `this->`.
    if (this->endpoint.ends_with('/'))
        this->endpoint.pop_back();
}

void EtcdDatabase::StartSignIn(const Operation& operation, const std::string& account, const std::string& password)
{
    // The old token must not go along with the new sign-in, and if that fails, later requests
    // carry none.
    token.clear();
    Post(operation, "auth/authenticate",
         fmt::format(R"({{"name":{},"password":{}}})", Quoted(account), Quoted(password)),
         [this, operation](const JsonValue& answer) {
             const auto granted = Member<std::string>(answer, "token");
             if (!FitsInHeader(granted))
                 return operation.Conclude(Fail("the server gave no usable token"));
             token = granted;
             operation.Conclude({});
         });
}

void EtcdDatabase::StartRead(const Operation& operation, const std::string& path)
{
    Fetch(operation, path, [operation](const Entry& entry) { operation.Found(Decode(entry.json)); });
}

void EtcdDatabase::StartUpdate(const Operation& operation, std::vector<Write> writes)
{
    // Without a guard the list of comparisons is empty, which etcd counts as met, so the writes
    // are applied whatever the keys hold now.
    Transact(operation, writes, std::nullopt, [operation](bool isApplied) {
        operation.Conclude(isApplied ? Status{} : Fail("the server did not apply the update"));
    });
}

void EtcdDatabase::StartSetValue(const Operation& operation, const std::string& path, CloudNode::Child child)
{
    CompareAndSwap(operation, path, std::move(child), mostSwapTries);
}

void EtcdDatabase::CompareAndSwap(const Operation& operation, const std::string& path, CloudNode::Child child,
                                  int triesLeft)
{
    // Counting down from 5, the node is read and written at most five times before this ends the
    // operation.
    if (triesLeft == 0)
        return operation.Conclude(Fail("others kept changing the node"));

    // Each try reads again, since the content and the revision must belong together. Say the node
    // is read at revision 7 and another client changes it at 8: the guard for 7 fails, nothing is
    // written, and the next try adds the child to the content of 8.
    Fetch(operation, path, [=, this](const Entry& entry) {
        const Result<std::string> json = WithChild(entry.json, child);
        if (!json)
            return operation.Conclude(json.Error());
        Transact(operation, std::array{Write{path, *json}}, Guard{path, entry.revision}, [=, this](bool isApplied) {
            if (isApplied)
                operation.Conclude({});
            else
                CompareAndSwap(operation, path, child, triesLeft - 1);
        });
    });
}

void EtcdDatabase::Fetch(const Operation& operation, const std::string& path, std::function<void(const Entry&)> then)
{
    // The gateway carries keys and values as Base64, whose characters need no escaping in JSON.
    Post(operation, "kv/range", fmt::format(R"({{"key":"{}"}})", Base64::Encode(path)),
         [operation, then = std::move(then)](const JsonValue& answer) {
             const auto found = Member<JsonValue::Array>(answer, "kvs");
             // The default entry has the revision 0, which etcd also gives a key that does not
             // exist. A guard made from it lets SetValue create the node only while it is still
             // missing.
             if (found.empty())
                 return then({});
             const Result<std::string> json = Base64::Decode(Member<std::string>(found.front(), "value"));
             if (!json)
                 return operation.Conclude(json.Error());
             then({*json, Member<std::string>(found.front(), "mod_revision")});
         });
}

void EtcdDatabase::Transact(const Operation& operation, std::span<const Write> writes,
                            const std::optional<Guard>& guard, std::function<void(bool isApplied)> then)
{
    std::string comparison;
    if (guard) {
        // The gateway writes 64-bit numbers as JSON strings, so the revision stays a text from
        // Fetch to here and is quoted again.
        comparison = fmt::format(R"({{"key":"{}","target":"MOD","result":"EQUAL","mod_revision":{}}})",
                                 Base64::Encode(guard->path), Quoted(guard->revision));
    }
    std::vector<std::string> requests;
    for (const auto& [path, json] : writes) {
        const std::string key = Base64::Encode(path);
        requests.push_back(
            json ? fmt::format(R"({{"request_put":{{"key":"{}","value":"{}"}}}})", key, Base64::Encode(*json))
                 : fmt::format(R"({{"request_delete_range":{{"key":"{}"}}}})", key));
    }
    Post(operation, "kv/txn", fmt::format(R"({{"compare":[{}],"success":[{}]}})", comparison, fmt::join(requests, ",")),
         [then = std::move(then)](const JsonValue& answer) { then(Member<bool>(answer, "succeeded")); });
}

void EtcdDatabase::Post(const Operation& operation, std::string_view method, std::string body,
                        std::function<void(const JsonValue& answer)> then)
{
    // All requests pass through here, so neither a password nor a token leaves over plain HTTP.
    if (!endpoint.starts_with("https://"))
        return operation.Conclude(Fail("the endpoint is not an https address"));

    WebRequest request{.url = fmt::format("{}/v3/{}", endpoint, method),
                       .body = std::move(body),
                       .headers = {"Content-Type: application/json"},
                       .caFile = caFile,
                       .sizeLimit = JsonValue::maxTextSize};
    if (!token.empty())
        request.headers.push_back("Authorization: " + token);

    // The transfer is shared because both the polling and the handler need it, and a std::function
    // can hold only what can be copied.
    const auto transfer = std::make_shared<WebTransfer>(std::move(request));
    const auto handOn = [operation, transfer, then = std::move(then)] {
        if (const Result<JsonValue> answer = ReadAnswer(transfer->TakeResponse()))
            then(*answer);
        else
            operation.Conclude(answer.Error());
    };
    // The operation is also what Drive watches, so a timeout or a cancel stops the polling.
    Drive(transfer, operation, handOn);
}

} // namespace Platform
