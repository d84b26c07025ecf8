/*
 * Holds the embedded and the etcd-backed cloud database to one contract, then checks what is
 * particular to each. The fixture opens a database, sends requests whose callbacks collect
 * replies, and steps the engine until the expected number has arrived. Tests for both backends run
 * once per parameter, with SetUp choosing the backend. An etcd database needs its server started
 * and an account signed in before it can be read or written.
 */
#include "platform/cloud/CloudDatabase.h"

#include "platform/system/Device.h"
#include "support/CloudServer.h"
#include "support/FaultyFileSystem.h"

#include <gmock/gmock.h>

namespace Platform {
namespace {

using enum CloudReply::Outcome;
using Child = CloudNode::Child;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

const std::string apple = "SaveData/a/apple";
const std::string pear = "SaveData/p/pear";
const CloudNode ripe{{{"ripe", 1}}};

class CloudFixture : public testing::Test {
protected:
    // May be called again within a test; the new database then replaces the one held before. The
    // time-out is lifted so that a slow answer isn't mistaken for a failed one.
    void Open(const std::string& endpoint = {}, const std::string& caFile = {})
    {
        database = CloudDatabase::Open(endpoint, caFile);
        database->timeOutSeconds = noTimeOut;
    }

    void OpenEtcd()
    {
        server.emplace();
        Open(server->endpoint, server->caFile);
        ASSERT_EQ(SignIn(server->account, server->password).outcome, Done);
    }

    // The callback writes into this fixture, and copies the reply because the caller's reference
    // may not outlast the call.
    CloudDatabase::Callback Keep()
    {
        return [this](const CloudReply& reply) { replies.push_back(reply); };
    }

    // Waits for at least count replies but accepts no more than that, so a request answered twice
    // is noticed if both answers have come in. The list is left empty for the next request. The
    // helpers below that wait for one reply therefore need every earlier request to have been
    // taken already.
    std::vector<CloudReply> TakeReplies(size_t count)
    {
        StepUntilAnswered(engine, [&] { return replies.size() >= count; });
        EXPECT_EQ(replies.size(), count);
        return std::exchange(replies, {});
    }

    CloudReply SignIn(const std::string& account, const std::string& password)
    {
        database->SignIn(account, password, Keep());
        return TakeReplies(1).front();
    }

    CloudReply Read(const std::string& path)
    {
        database->Read(path, Keep());
        return TakeReplies(1).front();
    }

    CloudReply::Outcome Update(const std::vector<CloudDatabase::Change>& changes)
    {
        database->Update(changes, Keep());
        return TakeReplies(1).front().outcome;
    }

    CloudReply::Outcome SetValue(const std::string& path, Child child)
    {
        database->SetValue(path, std::move(child), Keep());
        return TakeReplies(1).front().outcome;
    }

    // Throws if the reply holds no node, which ends the test as a failure.
    std::vector<Child> ChildrenOf(const std::string& path) { return Read(path).node.value().children; }

    // A missing node is a successful read without a node; a read that failed doesn't count as
    // missing.
    bool IsMissing(const std::string& path)
    {
        const CloudReply reply = Read(path);
        return reply.outcome == Done && !reply.node;
    }

    // The engine and the server are declared before the database so that they are destroyed after
    // it.
    Harness::SteppedEngine engine;
    std::optional<CloudServer> server;
    std::unique_ptr<CloudDatabase> database;
    std::vector<CloudReply> replies;
};

class AnyCloudDatabase : public CloudFixture, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { GetParam() == std::string_view("Etcd") ? OpenEtcd() : Open(); }
};

INSTANTIATE_TEST_SUITE_P(Both, AnyCloudDatabase, testing::Values("Embedded", "Etcd"),
                         [](const auto& info) { return info.param; });

TEST_P(AnyCloudDatabase, StoresReplacesAndRemovesNodes)
{
    EXPECT_TRUE(IsMissing(apple));

    // No double holds that number.
    const CloudNode exact{{{"ticks", 640'000'000'000'000'001}, {"least", INT64_MIN}, {"text", "{\"灯\":\"\\\n\"}"}}};
    EXPECT_EQ(Update({{apple, exact}, {pear, ripe}}), Done);
    EXPECT_THAT(ChildrenOf(apple), UnorderedElementsAreArray(exact.children));
    EXPECT_EQ(ChildrenOf(pear), ripe.children);
    // This path is a mere prefix of apple's, and must not find it.
    EXPECT_TRUE(IsMissing("SaveData/a/app"));

    // Update replaces a node as a whole, so ticks, least and text disappear, and a change without
    // a node removes what was there.
    EXPECT_EQ(Update({{apple, ripe}, {pear, std::nullopt}}), Done);
    EXPECT_EQ(ChildrenOf(apple), ripe.children);
    EXPECT_TRUE(IsMissing(pear));

    // Setting a value in a node that doesn't exist creates the node.
    EXPECT_EQ(SetValue(pear, {"ripe", 1}), Done);
    EXPECT_EQ(ChildrenOf(pear), ripe.children);
}

TEST_P(AnyCloudDatabase, ValuesSetAtTheSameTimeAreAllKept)
{
    ASSERT_EQ(Update({{apple, CloudNode{{{"kept", "yes"}, {"ripe", 0}}}}}), Done);
    // The three changes to one node are under way together. If each wrote back the node as it had
    // first read it, the last would wipe out the others.
    for (const char* name : {"ripe", "red", "round"})
        database->SetValue(apple, {name, 1}, Keep());
    for (const CloudReply& reply : TakeReplies(3))
        EXPECT_EQ(reply.outcome, Done) << reply.reason;
    EXPECT_THAT(ChildrenOf(apple),
                UnorderedElementsAre(Child{"kept", "yes"}, Child{"ripe", 1}, Child{"red", 1}, Child{"round", 1}));
}

TEST_P(AnyCloudDatabase, TakesNothingThatItCouldNotGiveBack)
{
    // The text around the value, {"a":""}, takes 8 characters, so with maxSize - 8 letters the
    // node's JSON is exactly as large as allowed. One more child goes over the limit.
    const CloudNode largest{{{"a", std::string(CloudNode::maxSize - std::string_view(R"({"a":""})").size(), 'x')}}};
    EXPECT_EQ(Update({{apple, largest}}), Done);
    EXPECT_EQ(SetValue(apple, {"b", 1}), Failed);
    // An update is applied as a whole or not at all: the good change to pear must be dropped along
    // with the oversized one, which the last line of the test confirms.
    EXPECT_EQ(Update({{pear, ripe}, {apple, CloudNode{{{"a", std::string(CloudNode::maxSize, 'x')}}}}}), Failed);
    // Compared inside EXPECT_TRUE, so that a failure doesn't print the huge value.
    EXPECT_TRUE(ChildrenOf(apple) == largest.children);

    // Empty parts, dots, hyphens and digits outside ASCII are refused. The embedded database turns
    // slashes into hyphens in its file names, so SaveData/a-b would otherwise share a file with
    // SaveData/a/b.
    for (const char* path : {"", "SaveData/", "SaveData/../pear", "SaveData/a-b", "SaveData/１"}) {
        EXPECT_EQ(Read(path).outcome, Failed) << path;
        EXPECT_EQ(SetValue(path, {"b", 1}), Failed) << path;
        EXPECT_EQ(Update({{pear, ripe}, {path, ripe}}), Failed) << path;
    }
    EXPECT_TRUE(IsMissing(pear));
}

TEST_P(AnyCloudDatabase, CallsBackOnceWhenCancelledAndSurvivesItsCallbacks)
{
    database->timeOutSeconds = 1;
    database->Update({{pear, ripe}}, Keep());
    database->Read(apple, Keep());
    database->CancelAll();
    // Runs past the one-second time-out, which must not answer the cancelled requests a second
    // time.
    engine.StepSeconds(2);
    for (const CloudReply& reply : TakeReplies(2))
        EXPECT_EQ(reply.outcome, Cancelled);

    database->timeOutSeconds = noTimeOut;
    for (const std::string& path : {apple, pear}) {
        database->Read(path, [this](const CloudReply& reply) {
            // The first answer destroys the database from within its own callback. The reply and
            // the captures must survive that, and the other read must go unanswered.
            database.reset();
            replies.push_back(reply);
        });
    }
    StepUntilAnswered(engine, [this] { return !database; });
    // Gives a stray second callback time to show up.
    engine.Step(10);
    EXPECT_EQ(replies.size(), 1);
}

using EtcdDatabaseTest = CloudFixture;

TEST_F(EtcdDatabaseTest, OnlyTheAccountGetsInAndOnlyAtTheRecords)
{
    OpenEtcd();
    EXPECT_EQ(Update({{"Debug" + apple, ripe}}), Done);
    // The account has no access to Elsewhere, and that one change makes the whole update fail.
    EXPECT_EQ(Update({{apple, ripe}, {"Elsewhere/apple", ripe}}), Failed);
    EXPECT_TRUE(IsMissing(apple));

    // The quote in the password would break a request that didn't escape it. After the failed
    // attempt, the earlier sign-in no longer gives access either.
    EXPECT_EQ(SignIn(server->account, "not\"it").outcome, Failed);
    EXPECT_EQ(Read(apple).outcome, Failed);

    Open(ReplaceAll(server->endpoint, "https", "http"));
    EXPECT_THAT(SignIn(server->account, server->password).reason, testing::HasSubstr("not an https address"));
    // The issuer is accepted here, but the certificate doesn't cover the name localhost.
    Open(ReplaceAll(server->endpoint, "127.0.0.1", "localhost"), server->caFile);
    EXPECT_THAT(SignIn(server->account, server->password).reason, testing::HasSubstr("certificate"));
}

TEST_F(EtcdDatabaseTest, ANodeIsOneKeyOfJsonAndAnythingElseFailsToRead)
{
    OpenEtcd();
    ASSERT_EQ(Update({{apple, CloudNode{{{"name", "apple"}, {"ticks", 640'000'000'000'000'001}}}}}), Done);
    EXPECT_EQ(server->Get(apple), R"({"name":"apple","ticks":640000000000000001})");

    // An empty value, JSON cut short, an array and a nested object: none is a flat node. SetValue
    // has to fail too, rather than build on what it can't read.
    for (const char* garbled : {"", R"({"name":"app)", "[1]", R"({"name":{}})"}) {
        server->Put(apple, garbled);
        EXPECT_EQ(Read(apple).outcome, Failed) << garbled;
        EXPECT_EQ(SetValue(apple, {"ripe", 1}), Failed) << garbled;
    }
}

using EmbeddedDatabaseTest = CloudFixture;

TEST_F(EmbeddedDatabaseTest, KeepsPrivateFilesBesideTheSavesAndReportsTheDisk)
{
    namespace fs = std::filesystem;
    FaultyFileSystem& files = FaultyFileSystem::Install();
    Open();
    ASSERT_EQ(Update({{apple, ripe}, {pear, std::nullopt}}), Done);

    const fs::path folder = Device::Current().dataFolder + "-backups";
    // Removing pear, which never existed, succeeds and leaves no file. Nor does any temporary file
    // stay behind.
    EXPECT_THAT(*files.List(folder), ElementsAre("SaveData-a-apple.json"));
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / "SaveData-a-apple.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // With the last stage of writing failing, the update must report it and the earlier contents
    // must stay readable.
    files.fails = [](std::string_view operation, const fs::path&) { return operation == "finish"; };
    EXPECT_EQ(Update({{apple, CloudNode{{{"ripe", 2}}}}}), Failed);
    EXPECT_EQ(ChildrenOf(apple), ripe.children);
    // A disk error has to come back as Failed, not as a missing node.
    files.fails = [](std::string_view operation, const fs::path&) { return operation == "read"; };
    EXPECT_EQ(Read(apple).outcome, Failed);
}

} // namespace
} // namespace Platform
