/*
 * Checks how ObjectPool hands out, takes back and destroys copies of a template, and how a
 * Singleton finds or makes its instance. Copies are told apart by address, so a test can see
 * whether a node was reused or newly made.
 */
#include "core/object_pool.h"

#include "support/world_test.h"

namespace vessimor {
namespace {

const Template kPiece{"Piece", [](Node&) {}};
const Template kSpark{"Spark", [](Node&) {}};
const Template kCell{"Board", [](Node&) {}};

class Pool : public WorldTest {
protected:
    ObjectPool& pool = ObjectPool::Instance();
    Node& field = Root().AddChild("Field");
};

TEST_F(Pool, HandsOutTheFirstFreeCopyAndOtherwiseGrows) {
    Node& first = pool.GetObject(kPiece, field);
    Node& second = pool.GetObject(kPiece, field);
    EXPECT_NE(&first, &second);
    pool.Restore(second);
    // Returning a copy twice must be harmless: it is still handed out as the same single node, and
    // the count below stays at 2.
    pool.Restore(second);
    EXPECT_EQ(second.Parent(), &pool.GetNode());
    EXPECT_EQ(&pool.GetObject(kPiece, first), &second);
    EXPECT_TRUE(second.IsActive());
    EXPECT_EQ(second.Parent(), &first);
    EXPECT_FALSE(pool.CreatePool(kPiece, 5));
    EXPECT_FALSE(pool.CreatePool({}, 5));
    EXPECT_EQ(pool.CountOf("Piece"), 2);
}

TEST_F(Pool, BulkReturnsSpareTheCellsAndStepOverDestroyedCopies) {
    Node& cell = pool.GetObject(kCell, field);
    Node& gone = pool.GetObject(kPiece, cell);
    Node& piece = pool.GetObject(kPiece, cell);
    Node& spark = pool.GetObject(kSpark, field);
    gone.DestroyNow();
    // The predicate picks the pools to spare, so the pieces stay active and the spark goes.
    pool.Effect_Restore_All([](const Node& first) { return first.Name() == "Piece"; });
    EXPECT_FALSE(spark.IsActive());
    EXPECT_TRUE(piece.IsActive());
    pool.Restore_All();
    EXPECT_TRUE(cell.IsActive());
    EXPECT_FALSE(piece.IsActive());
    // A bulk return only deactivates the piece where it is, whereas Restore above moves a copy
    // under the pool's node.
    EXPECT_EQ(piece.Parent(), &cell);
}

TEST_F(Pool, ClearingDestroysWhatIsParkedAndKeepsWhatStands) {
    const Ref<Node> standing = pool.GetObject(kPiece, field);
    const Ref<Node> parked = pool.GetObject(kPiece, field);
    pool.Restore(*parked);
    pool.ObjectPoolClear();
    EXPECT_FALSE(parked);
    // The parked copy is gone and the standing one is still in use, so this has to be a new node.
    EXPECT_NE(&pool.GetObject(kPiece, field), standing.Get());
    pool.Restore_Obj(kPiece);
    // Restore_Obj has taken back both copies, and the older one is first in line.
    EXPECT_EQ(&pool.GetObject(kPiece, field), standing.Get());
}

class Service : public Singleton<Service> {};

TEST_F(Pool, ASingletonIsTheScenesOwnOrElseMadeOnce) {
    Service& own = field.Add<Service>();
    EXPECT_EQ(&Service::Instance(), &own);
    // With the scene's own instance gone, the next call makes one on a node named after the class.
    field.DestroyNow();
    EXPECT_EQ(Service::Instance().GetNode().Name(), "Service");
    EXPECT_EQ(&Service::Instance(), &Service::Instance());
}

} // namespace
} // namespace vessimor
