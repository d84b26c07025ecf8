#include "content/bundles/BundleFixture.h"

#include "pack-bundles/Packer.h"

#include <httplib.h>

using namespace Platform;
using namespace Tessel::AssetBundle;
using namespace std::chrono_literals;

BundleFixture::BundleFixture()
    : published(game.folder.Path() / "assets/streaming/Bundles/7/Linux"), server(std::make_unique<httplib::Server>())
{
    server->Get("/Bundles/7/Linux/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        const std::string file = requests.emplace_back(request.matches[1]);
        std::ifstream stream(published / file, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(stream), {});
        const auto spoilt = faults.extract(file);
        const auto is = [&](Fault fault) { return spoilt && spoilt.mapped() == fault; };
        if (is(Fault::Corrupt))
            bytes[bytes.size() / 2] ^= 1;
        response.status = bytes.empty() || is(Fault::NotFound) ? 404 : 200;
        if (!is(Fault::Stall) && !is(Fault::Trickle))
            return response.set_content(bytes, "application/zip");

        response.set_content_provider(
            bytes.size(), "application/zip",
            [this, bytes, stalls = is(Fault::Stall)](size_t offset, size_t, httplib::DataSink& sink) {
                const size_t allowed = stalls ? 1 : bytes.size() * quartersAllowed / 4;
                std::this_thread::sleep_for(1ms);
                return !isStopping && (allowed <= offset || sink.write(bytes.data() + offset, allowed - offset));
            });
    });
    port = server->bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server->listen_after_bind(); });
    while (!server->is_running())
        std::this_thread::yield();
}

BundleFixture::~BundleFixture()
{
    AssetLoader::Release();
    StopServer();
}

void BundleFixture::Configure(std::string_view loadType, std::string_view moreAttributes)
{
    game.WriteAsset(
        "resources/AssetBundleConfig.xml",
        fmt::format(R"(<AssetBundleConfig loadType="{}" assetBundleFolderName="Bundles" defaultAssetVersion="7"
                                    defaultServerAddress="http://user:secret@127.0.0.1:{}/" filenameExtension=".zip" {}/>)",
                    loadType, port, moreAttributes));
    game.folder.Write("source/notes/Main.xml", R"(<Note text="main" see="notes/B"/>)");
    game.folder.Write("source/notes/A.xml", R"(<Note text="a"/>)");
    game.folder.Write("source/notes/B.xml", R"(<Note text="b"/>)");
    game.folder.Write("source/scenes/Fair.xml", R"(<Scene><Object name="Stall"/></Scene>)");
    game.folder.Write("source/bundles.xml", R"(
        <Bundles>
          <Bundle name="pack/main" files="notes/Main.xml" dependencies="a b"/>
          <Bundle name="a" files="notes/A.xml" dependencies="b"/>
          <Bundle name="b" files="notes/B.xml"/>
          <Bundle name="scenes/fair" files="scenes/Fair.xml"/>
        </Bundles>)");
    const Status packed = Packer::PackBundles(game.folder.Path() / "source", published);
    ASSERT_TRUE(packed) << packed.Reason();
}

void BundleFixture::RunUntil(const std::function<bool()>& condition)
{
    // These frames take no game time, so that a busy machine never looks like a stalled download.
    for (int frame = 0; frame < 30'000 && !condition(); ++frame) {
        game.engine.Step(0);
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(condition());
}

void BundleFixture::RunUntilOutcomes(size_t count)
{
    RunUntil([&] { return outcomes.size() >= count; });
    game.Step(3);
}

void BundleFixture::Initialize()
{
    AssetLoader::Initialize([this] { outcomes.emplace_back("ready"); }, NoteError());
    RunUntil([this] { return !outcomes.empty(); });
    ASSERT_THAT(std::exchange(outcomes, {}), testing::ElementsAre("ready"));
    TakeRequests();
}

void BundleFixture::LoadNote(const std::string& bundle, std::optional<std::string> name, bool isAutoUnload,
                             RetryHandlingDelegate handler)
{
    AssetLoader::LoadAsObservable<Note>(bundle, std::move(name), isAutoUnload, std::move(handler))
        .Subscribe(
            [this](const Asset<Note>& note) {
                outcomes.push_back(note->text + (note->see ? "+" + note->see->text : ""));
            },
            NoteError());
}

ErrorCallback BundleFixture::NoteError()
{
    return [this](const AssetBundleException& exception) { outcomes.emplace_back(exception.Message()); };
}

std::string BundleFixture::Error(ErrorType type)
{
    return AssetBundleException(type).what();
}

void BundleFixture::Spoil(const std::string& file, Fault fault)
{
    const std::scoped_lock lock(mutex);
    faults[file] = fault;
}

BundleFixture::Texts BundleFixture::TakeRequests()
{
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
}

BundleFixture::Texts BundleFixture::Records()
{
    Texts records;
    for (const Record& record : *AssetLoader::CachedAssetList())
        records.push_back(fmt::format("{}:{}", record->assetBundleName, record->referenceCount));
    return records;
}

void BundleFixture::StopServer()
{
    if (isStopping.exchange(true))
        return;
    server->stop();
    serving.join();
}
