#include "content/loading/ResourceLoadManager.h"

#include "app/Game.h"
#include "harness/SteppedEngine.h"

#include <gmock/gmock.h>

namespace Sorvanta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ResourceLoaderTest : public testing::Test {
protected:
    ResourceLoaderTest() { RegisterComponents(); }

    static ResourceLoadManager& Loaders() { return ResourceLoadManager::Instance(); }

    Harness::SteppedEngine engine;
    GameObject& owner = GameObject::Create("Owner");
    std::vector<Asset<MenuCharaSpriteInfo>> delivered;
    MenuCharaSpriteLoader::Loaded deliver = [this](const auto& asset) { delivered.push_back(asset); };
};

TEST_F(ResourceLoaderTest, KeepsWhatItLoadedUntilItIsReleased)
{
    auto& loader = Loaders().menuCharaSpriteLoader;
    loader.LoadAsset(owner, 1, deliver);
    EXPECT_FALSE(loader.Get(1));
    ASSERT_TRUE(engine.StepUntil([&] { return !delivered.empty(); }));

    loader.LoadAsset(owner, "Luka", deliver);
    EXPECT_THAT(delivered, ElementsAre(loader.Get(1), loader.Get("Luka")));

    loader.Release();
    EXPECT_FALSE(loader.Get(1));
    EXPECT_TRUE(delivered.front()->GetSpriteByFaceType(ScenarioCharaFaceType::Smile));
}

TEST_F(ResourceLoaderTest, AFailureCallsBackWithNoneButAnAbandonedLoadNotAtAll)
{
    auto& loader = Loaders().menuCharaSpriteLoader;
    loader.LoadAsset(Loaders(), "Nobody", deliver);
    loader.LoadAsset(Loaders(), 2, deliver).Dispose();
    loader.LoadAsset(owner, 1, deliver);
    owner.Destroy();
    engine.Step(5);
    EXPECT_THAT(delivered, ElementsAre(nullptr));
    EXPECT_THAT(engine.log.TakeErrors(), ElementsAre(HasSubstr("MenuCharaSprite_Nobody")));
}

TEST_F(ResourceLoaderTest, TheBattlePreloadReportsOnceWhateverFails)
{
    constexpr int idWithoutRow = 999;
    engine.WriteAsset("pictures/battle/Neri.xml", "<BattleCharaSpriteInfo");
    Loaders().battleCharaLoader.SetResourceIdList({1, 1, 3});
    Loaders().supportCharaLoader.SetResourceIdList({idWithoutRow, 2});
    int reports = 0;
    Loaders().LoadForBattleAsDisposable([&] {
        ++reports;
        EXPECT_TRUE(Loaders().battleCharaLoader.Get(1));
        EXPECT_TRUE(Loaders().supportCharaLoader.Get(2));
    });
    engine.Step(10);
    EXPECT_EQ(reports, 1);
    EXPECT_THAT(engine.log.TakeErrors(), ElementsAre(HasSubstr("Neri"), HasSubstr("SupportCharaSprite_")));
}

TEST_F(ResourceLoaderTest, AnEmptyPreloadReportsInTheNextFrameUnlessItIsDisposed)
{
    int reports = 0;
    Loaders().LoadForBattleAsDisposable([&] { ++reports; });
    Loaders().LoadForBattleAsDisposable([&] { reports += 100; }).Dispose();
    EXPECT_EQ(reports, 0);
    engine.Step();
    EXPECT_EQ(reports, 1);
}

} // namespace
} // namespace Sorvanta
