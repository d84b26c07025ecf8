/*
 * Pins down the lifetime rules of two reusable component bases, one that registers a single
 * instance and one that hands out copies from a pool. Each test builds its own engine, so objects
 * and registrations start afresh.
 */
#include "core/base/PreloadPool.h"
#include "core/base/SingletonComponent.h"
#include "harness/SteppedEngine.h"
#include "platform/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

using namespace CommonLibrary;

namespace {

struct Keeper : SingletonComponent<Keeper> {};
struct Spark : PreloadPool<Spark> {};

TEST(SingletonComponentTest, TheFirstCopyIsRegisteredUntilItIsDestroyed)
{
    Harness::SteppedEngine game;
    Keeper& first = GameObject::Create("First").AddComponent<Keeper>();
    // Destroying a later copy must not clear the registration that belongs to the first.
    GameObject::Create("Second").AddComponent<Keeper>().Object().Destroy();
    EXPECT_EQ(Keeper::Instance().Get(), &first);
    first.Object().Destroy();
    EXPECT_FALSE(Keeper::IsValid());

    // A repeated call returns the existing object, and it lives under the persistent scene root,
    // where one child proves that no second one was made.
    EXPECT_EQ(&Keeper::CreateInstance(), &Keeper::CreateInstance());
    EXPECT_EQ(Scenes::Persistent().ChildCount(), 1);
}

TEST(PreloadPoolTest, HandsOutIdleCopiesInOrderAndGrows)
{
    Harness::SteppedEngine game;
    ComponentRegistry::Add<Spark>();
    Spark& pool = *game.Instantiate("<Object><Spark/></Object>").GetComponent<Spark>();
    GameObject& shelf = GameObject::Create("Shelf");
    // Two copies are made ahead on the shelf, so the third request further down has to make a new
    // one.
    pool.Load(shelf, 2, false);

    Spark& first = pool.GetCopy();
    EXPECT_EQ(&first.Object(), &shelf.Child(0));
    EXPECT_EQ(&pool.GetCopy().Object(), &shelf.Child(1));
    const Ref<Spark> extra = pool.GetCopy();
    EXPECT_NE(extra->Object().Parent(), &shelf);

    // A copy made on demand joins the shelf on its return, switched off and ready for the next
    // request.
    extra->Release();
    // The template is no copy of its own pool. Had this call shelved it, the next GetCopy might
    // hand out the template instead of the returned copy.
    pool.Release(pool);
    EXPECT_EQ(extra->Object().Parent(), &shelf);
    EXPECT_FALSE(extra->Object().IsActive());
    EXPECT_EQ(&pool.GetCopy(), extra.Get());

    // A copy destroyed from outside leaves a dead entry behind, which UnloadAll has to pass over.
    first.Object().Destroy();
    pool.UnloadAll();
    EXPECT_EQ(shelf.ChildCount(), 0);
}

} // namespace
