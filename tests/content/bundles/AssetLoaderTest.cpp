#include "content/bundles/AssetBundleConfig.h"
#include "content/bundles/AssetBundleUtil.h"
#include "content/bundles/AssetLoaderFromResources.h"
#include "content/bundles/BundleFixture.h"
#include "content/bundles/BundleSources.h"
#include "platform/network/WebTransfer.h"
#include "platform/system/Device.h"

using namespace Tessel::AssetBundle;
using Platform::Action;
using Platform::Asset;
using testing::AllOf, testing::Contains, testing::Each, testing::ElementsAre, testing::FloatNear, testing::HasSubstr,
    testing::IsEmpty, testing::MatchesRegex, testing::Not, testing::SizeIs, testing::StartsWith,
    testing::UnorderedElementsAre;

namespace {

using AssetLoaderTest = BundleFixture;

void Ignore(const AssetBundleException&, const Action&, const Action&, const Action& ignore)
{
    ignore();
}

TEST_F(AssetLoaderTest, LoadsDependenciesFirstAndCountsReferences)
{
    Configure("Network");
    EXPECT_EQ(AssetLoader::CachedAssetList(), nullptr);
    LoadNote("Pack/Main", std::nullopt);
    LoadNote("pack/main", "Main");
    AssetLoader::LoadCompletedAsObservable().Subscribe([this] { outcomes.emplace_back("idle"); });
    AssetLoader::Initialize({}, NoteError());
    AssetLoader::Initialize({}, NoteError());
    RunUntilOutcomes(3);

    EXPECT_THAT(outcomes, ElementsAre("main+b", "main+b", "idle"));
    EXPECT_THAT(TakeRequests(), ElementsAre("Linux.zip", "b.zip", "a.zip", "pack/main.zip"));
    EXPECT_THAT(Records(), ElementsAre("b:2", "a:1", "pack/main:2"));
    EXPECT_THAT(game.log.Lines(),
                AllOf(Contains(StartsWith("LoadManifest: http://127.0.0.1")), Each(Not(HasSubstr("secret")))));

    AssetLoader::UnloadAsset("PACK/main", false);
    EXPECT_THAT(Records(), ElementsAre("b:2", "a:1", "pack/main:1"));
    AssetLoader::UnloadAsset("pack/main", false);
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(AssetLoaderTest, ACachedBundleNeedsNoRequestAndADamagedOneIsFetchedAgain)
{
    Configure("Network", R"(isAppendHashName="true")");
    Initialize();
    EXPECT_FALSE(AssetLoader::IsAlreadyDownloaded("a", false));
    LoadNote("a", "A", true);
    RunUntilOutcomes(1);
    EXPECT_THAT(TakeRequests(), ElementsAre(MatchesRegex("b_[0-9a-f]{32}.zip"), StartsWith("a_")));
    EXPECT_TRUE(AssetLoader::IsAlreadyDownloaded("a", true));

    LoadNote("a", "A", true);
    AssetLoader::DownloadAsObservable("a").Subscribe(
        [this](float progress) { outcomes.push_back(fmt::format("{}", progress)); });
    RunUntilOutcomes(3);
    EXPECT_THAT(TakeRequests(), IsEmpty());

    for (const auto& entry : std::filesystem::recursive_directory_iterator(Platform::Device::Current().cacheFolder)) {
        if (entry.is_regular_file())
            std::filesystem::resize_file(entry, 10);
    }
    LoadNote("a", "A", true);
    RunUntilOutcomes(4);
    EXPECT_THAT(TakeRequests(), SizeIs(2));
    EXPECT_THAT(outcomes, ElementsAre("a", "1", "a", "a"));
}

TEST_F(AssetLoaderTest, ASlowDownloadReportsProgressAndNeverTimesOut)
{
    Configure("Network", R"(timeOutSeconds="1")");
    Initialize();
    Spoil("b.zip", Fault::Trickle);
    std::vector<float> progress;
    AssetLoader::DownloadAsObservable("b").Subscribe([&](float value) { progress.push_back(value); }, NoteError(),
                                                     [this] { outcomes.emplace_back("done"); });
    for (int quarter = 1; quarter < 4; ++quarter) {
        quartersAllowed = quarter;
        RunUntil([&] { return AssetLoader::DownloadProgress("b") > static_cast<float>(quarter) / 4 - 0.1f; });
        game.StepSeconds(0.8f);
    }
    quartersAllowed = 4;
    RunUntilOutcomes(1);

    EXPECT_THAT(outcomes, ElementsAre("done"));
    EXPECT_THAT(progress, ElementsAre(0, FloatNear(0.25f, 0.02f), FloatNear(0.5f, 0.02f), FloatNear(0.75f, 0.02f), 1));
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(AssetLoaderTest, AStallHoldsTheQueueUntilTheHandlerRetries)
{
    Configure("Network", R"(timeOutSeconds="1")");
    Initialize();
    Spoil("b.zip", Fault::Stall);
    Action retry, critical;
    AssetLoader::AddRetryHandlingEvent([&](const AssetBundleException&, Action r, Action c, const Action&) {
        retry = std::move(r);
        critical = std::move(c);
    });
    LoadNote("a", "A");
    RunUntil([] { return AssetLoader::DownloadProgress("b") > 0; });
    game.StepSeconds(3);
    ASSERT_EQ(AssetLoader::Exception()->GetErrorType(), ErrorType::Timeout);
    EXPECT_THAT(TakeRequests(), ElementsAre("b.zip"));

    retry();
    critical();
    RunUntilOutcomes(1);
    EXPECT_THAT(outcomes, ElementsAre("a"));
}

TEST_F(AssetLoaderTest, AnIgnoredDependencyFailsEachRequestOnceAndTheQueueGoesOn)
{
    Configure("Network");
    Initialize();
    Spoil("a.zip", Fault::Corrupt);
    LoadNote("pack/main", "Main", false, Ignore);
    AssetLoader::DownloadAsObservable("a", Ignore).Subscribe(nullptr, NoteError(), [this] {
        outcomes.emplace_back("done");
    });
    LoadNote("b", "B");
    LoadNote("b", "Missing", true);
    RunUntilOutcomes(4);

    EXPECT_THAT(outcomes, ElementsAre("b", Error(ErrorType::Null), Error(ErrorType::Null), Error(ErrorType::Null)));
    EXPECT_THAT(Records(), ElementsAre("b:1"));
    EXPECT_FALSE(AssetLoader::IsAlreadyDownloaded("a", false));
}

TEST_F(AssetLoaderTest, WithoutAHandlerAFailureIsCriticalAndEveryoneIsTold)
{
    Configure("Network");
    Initialize();
    Spoil("b.zip", Fault::NotFound);
    LoadNote("b", "B");
    AssetLoader::LoadSceneAsObservable("scenes/Fair", SceneMode::Additive).Subscribe(nullptr, NoteError());
    RunUntilOutcomes(2);
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Error(ErrorType::Null), Error(ErrorType::None)));
    EXPECT_EQ(AssetLoader::CachedAssetList(), nullptr);

    Initialize();
    AssetLoader::LoadAsObservable<Note>("b", "B", true).Subscribe([] { AssetLoader::Release(); });
    LoadNote("a", "A");
    RunUntilOutcomes(1);
    EXPECT_THAT(outcomes, ElementsAre(Error(ErrorType::None)));
}

TEST_F(AssetLoaderTest, ACallerToldOfACriticalFailureCanStartOverAtOnce)
{
    Configure("Network");
    Initialize();
    Spoil("b.zip", Fault::NotFound);
    LoadNote("b", "B");
    AssetLoader::LoadSceneAsObservable("scenes/Fair", SceneMode::Additive).Subscribe(nullptr, [this](const auto&) {
        AssetLoader::Initialize({}, NoteError());
        LoadNote("b", "B");
    });
    RunUntilOutcomes(2);
    EXPECT_THAT(outcomes, ElementsAre(Error(ErrorType::Null), "b"));
}

TEST_F(AssetLoaderTest, TheWebSourcesTellNetworkErrorsApart)
{
    Configure("Network");
    Initialize();
    AssetLoaderFromWWW& older = AssetLoaderFromWWW::CreateInstance();
    older.Initialize({}, NoteError());
    Spoil("b.zip", Fault::NotFound);
    for (int attempt = 0; attempt < 2; ++attempt) {
        older.Load({&Platform::AssetTypeOf<Note>(), "scenes/fair", true, NoteError(), Ignore}, "Missing", {});
        older.Load({&Platform::AssetTypeOf<Note>(), "B", true, NoteError(), Ignore},
                   [this](const auto&) { outcomes.emplace_back("b"); });
        RunUntilOutcomes(outcomes.size() + 2);
    }
    EXPECT_THAT(std::exchange(outcomes, {}),
                ElementsAre(Error(ErrorType::Null), Error(ErrorType::NotFound), Error(ErrorType::Null), "b"));

    StopServer();
    LoadNote("a", "A", true, Ignore);
    RunUntilOutcomes(1);
    Platform::Device::Current().isNetworkReachable = [] { return false; };
    LoadNote("a", "A", true, Ignore);
    RunUntilOutcomes(2);
    EXPECT_THAT(outcomes, ElementsAre(Error(ErrorType::NotFound), Error(ErrorType::NotConnected)));
}

TEST_F(AssetLoaderTest, AHostileManifestIsRefused)
{
    Configure("Network");
    const std::string hash(32, 'a');
    const auto manifestOf = [](const std::vector<Platform::AssetBundleManifest::Bundle>& bundles) {
        return *Platform::AssetBundle::Pack(
            {{"AssetBundleManifest.xml", Platform::AssetBundleManifest::ToXml(bundles)}});
    };
    const std::string manifests[] = {
        "not a zip",
        *Platform::AssetBundle::Pack({{"Other.xml", "<Other/>"}}),
        manifestOf({{"../../etc/passwd", hash}}),
        manifestOf({{"a?x=1", hash}}),
        manifestOf({{"a", "../../../../../../../../../../ab"}}),
        manifestOf({{"a", hash, {"../b"}}}),
        manifestOf({{"a", hash, {"b"}}, {"b", hash, {"a"}}}),
    };
    for (const std::string& manifest : manifests) {
        game.folder.Write(published / "Linux.zip", manifest);
        AssetLoader::Initialize([this] { outcomes.emplace_back("ready"); }, NoteError());
        RunUntilOutcomes(1);
        EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Error(ErrorType::Null)));
    }
}

TEST_F(AssetLoaderTest, UnsafeNamesAndEarlyCallsEndInErrorsWithoutARequest)
{
    Configure("Network");
    AssetBundleConfig::SetAssetVersion("../8");
    AssetLoader::Initialize({}, NoteError());
    AssetLoader::DownloadAsObservable("a").Subscribe(nullptr, NoteError());
    EXPECT_THAT(std::exchange(outcomes, {}), ElementsAre(Error(ErrorType::Null), Error(ErrorType::Null)));

    AssetBundleConfig::SetAssetVersion("");
    Initialize();
    LoadNote("../Linux/b", "B", true, Ignore);
    RunUntilOutcomes(1);
    EXPECT_THAT(outcomes, ElementsAre(Error(ErrorType::Null)));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(AssetLoaderTest, NeitherADownloadNorWhatItUnpacksToMayPassItsSizeLimit)
{
    Configure("Network");
    Platform::WebTransfer transfer({.url = AssetBundleUtil::PlatformBaseUrl() + "/b.zip", .sizeLimit = 10});
    RunUntil([&] { return transfer.Poll(); });
    EXPECT_THAT(transfer.TakeResponse().Reason(), HasSubstr("too long"));

    using Platform::AssetBundle;
    const auto bomb = AssetBundle::Pack({{"zeros", std::string(AssetBundle::sizeLimit + 1, '\0')}});
    EXPECT_THAT(AssetBundle::Open(*bomb).Reason(), HasSubstr("too much"));
}

TEST_F(AssetLoaderTest, WithoutAConfigurationCallsFail)
{
    game.WriteAsset("resources/AssetBundleConfig.xml", "");
    AssetLoader::Initialize({}, NoteError());
    LoadNote("a", "A");
    EXPECT_THAT(outcomes, ElementsAre(Error(ErrorType::Null), Error(ErrorType::Null)));
}

TEST_F(AssetLoaderTest, StreamedAssetsGiveScenesAndSeveralAssetsAtOnce)
{
    Configure("StreamingAssets");
    Initialize();
    AssetLoader::LoadAsObservable<Note>("A", Texts{"Missing", "A"}, true)
        .Subscribe(
            [this](const std::vector<Asset<Note>>& notes) { outcomes.push_back(notes[0] ? "both" : notes[1]->text); });
    AssetLoader::LoadSceneAsObservable("scenes/Fair", SceneMode::Additive).Subscribe([this] {
        outcomes.emplace_back("scene");
    });
    RunUntilOutcomes(2);
    EXPECT_TRUE(Platform::Scenes::Find("Fair")->Find("Stall"));
    EXPECT_THAT(Records(), ElementsAre("scenes/Fair:1"));

    AssetLoader::UnloadScene("scenes/Fair", true, [this] { outcomes.emplace_back("unloaded"); });
    RunUntilOutcomes(3);
    EXPECT_THAT(outcomes, ElementsAre("a", "scene", "unloaded"));
    EXPECT_FALSE(Platform::Scenes::Find("Fair"));
    EXPECT_THAT(Records(), IsEmpty());
}

TEST_F(AssetLoaderTest, TheResourceSourceTriesVariantsAndKeepsTheOrderOfNames)
{
    Configure("ResourcesLoad");
    game.WriteAsset("resources/notes/Late.hd.xml", R"(<Note text="late"/>)");
    game.WriteAsset("resources/notes/Early.xml", R"(<Note text="early"/>)");
    AssetLoader::Variants() = {"sd", "hd"};
    AssetLoader::LoadAsObservable<Note>("notes", Texts{"Late", "Early"}, true)
        .Subscribe([this](const std::vector<Asset<Note>>& notes) {
            outcomes.push_back(notes[0]->text + " " + notes[1]->text);
        });
    LoadNote("notes", "../../catalog");
    EXPECT_TRUE(AssetLoader::IsLoading());
    RunUntilOutcomes(2);
    EXPECT_THAT(outcomes, UnorderedElementsAre("late early", Error(ErrorType::Null)));

    EXPECT_EQ(AssetLoaderFromResources::NextVariantPath("x/y", "v"), "x.v/y");
    EXPECT_EQ(AssetLoaderFromResources::NextVariantPath("x.v/y", "v"), "x/y.v");
    EXPECT_EQ(AssetLoaderFromResources::NextVariantPath("x/y.v", "v"), "x/y");
}

TEST(StringExtensionsTest, JoinsAddressesAndEncodesQueries)
{
    using namespace StringExtensions;
    for (const auto& [url, path] : {std::pair{"a/", "/b"}, {"a/", "b"}, {"a", "/b"}, {"a", "b"}})
        EXPECT_EQ(UrlCombine(url, path), "a/b");
    EXPECT_EQ(UrlCombine("", "b"), "");
    EXPECT_EQ(AddQueryParameter("u", {{"a", "1&2"}, {"b", std::nullopt}, {"c d", "灯"}}), "u?a=1%262&c%20d=%E7%81%AF");
    EXPECT_THROW(AddQueryString("u", "", "1"), std::invalid_argument);
}

} // namespace
