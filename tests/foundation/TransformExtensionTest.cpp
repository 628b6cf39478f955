// The transform helpers: the explicit-stack order of GetAllChildren, GetChildren reading the child
// count at each step, deferred DestroyChildren, and the one-coordinate setters.

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ui/RectTransform.h"
#include "foundation/TransformExtension.h"

using namespace engine;

namespace {

// Builds small hierarchies by hand and compares them by name, which makes the expected order
// readable in a failure.
class TransformExtensionTest : public EngineFixture {
  protected:
    // With no parent given the object becomes a root. The reference belongs to the engine's object
    // and is valid as long as that object lives.
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return engine->CreateGameObject(name, parent)->GetTransform();
    }
    static std::vector<std::string> Names(const std::vector<Transform*>& list) {
        std::vector<std::string> out;
        for (Transform* t : list) out.push_back(t->GetGameObject().GetName());
        return out;
    }
};

// The parent is popped and its children are pushed in order, so the last one pushed comes off
// first. Here root is popped and A, B pushed; B is popped; A is popped and A1 pushed; A1 ends it.
// The starting transform is part of the result, so a leaf gives itself and not an empty list.
TEST_F(TransformExtensionTest, GetAllChildrenPopsTheLastChildsSubtreeFirst) {
    Transform& root = Make("root");
    Transform& a = Make("A", &root);
    Make("A1", &a);
    Make("B", &root);
    EXPECT_EQ(Names(TransformExtension::GetAllChildren(root)),
              (std::vector<std::string>{"root", "B", "A", "A1"}));
    Transform& leaf = Make("leaf");
    EXPECT_EQ(Names(TransformExtension::GetAllChildren(leaf)), (std::vector<std::string>{"leaf"}));
}

TEST_F(TransformExtensionTest, GetChildrenReadsTheCountAgainAtEachStep) {
    Transform& root = Make("root");
    for (const char* n : {"a", "b", "c", "d"}) Make(n, &root);
    std::vector<std::string> seen;
    // Moving each child visited out of the parent: the sequence skips one and ends early, never
    // reading past the end.
    for (Transform* child : TransformExtension::GetChildren(root)) {
        // Step by step: index 0 gives a, which leaves b, c, d; index 1 gives c, which leaves b, d;
        // index 2 is no longer below the count of 2, so the walk ends and b and d stay.
        seen.push_back(child->GetGameObject().GetName());
        child->SetParent(nullptr);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(root.ChildCount(), 2);
}

// The children are marked at once but stay attached until the frame ends, so code running in the
// same frame still counts them. The root itself must survive.
TEST_F(TransformExtensionTest, DestroyChildrenTakesThemAtTheEndOfTheFrame) {
    Transform& root = Make("root");
    GameObject* a = &Make("a", &root).GetGameObject();
    Make("a1", &a->GetTransform());
    Make("b", &root);
    TransformExtension::DestroyChildren(root);
    EXPECT_TRUE(a->IsDestroyed());
    EXPECT_EQ(root.ChildCount(), 2);  // still there until the frame ends
    Step();
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_FALSE(root.GetGameObject().IsDestroyed());
}

TEST_F(TransformExtensionTest, CoordinateHelpersChangeOnlyTheirCoordinate) {
    Transform& parent = Make("parent");
    parent.SetPosition({10, 20, 30});
    Transform& t = Make("t", &parent);
    t.SetLocalPosition({1, 2, 3});
    // The parent stands at (10, 20, 30), so t starts at world (11, 22, 33). Setting world z to 5
    // makes its local z 5 - 30 = -25, which the next check on the local position expects.
    TransformExtension::SetWorldZ(t, 5);
    EXPECT_EQ(t.Position(), Vector3(11, 22, 5));
    TransformExtension::SetLocalX(t, 7);
    TransformExtension::SetLocalY(t, 8);
    EXPECT_EQ(t.LocalPosition(), Vector3(7, 8, -25));
    // Offsets are added to the current world position: (17, 28, 5) becomes (18, 26, 5).
    TransformExtension::SetWorldXOffset(t, 1);
    TransformExtension::SetWorldYOffset(t, -2);
    EXPECT_EQ(t.Position(), Vector3(18, 26, 5));

    Transform& other = Make("other");
    other.SetLocalPosition({4, 5, 6});
    other.SetLocalEulerAngles({0, 90, 0});
    other.SetLocalScale({2, 2, 2});
    // Only local values are copied. t keeps its parent at (10, 20, 30) while other has none, so
    // the two still differ in world space.
    TransformExtension::MatchLocal(t, other);
    EXPECT_EQ(t.LocalPosition(), other.LocalPosition());
    EXPECT_EQ(t.LocalRotation(), other.LocalRotation());
    EXPECT_EQ(t.LocalScale(), other.LocalScale());

    auto* rect = engine->CreateGameObject("Rect")->AddComponent<RectTransform>();
    rect->AnchoredPosition = {3, 4};
    TransformExtension::SetAnchoredPosY(*rect, 9);
    EXPECT_EQ(rect->AnchoredPosition, Vector2(3, 9));
}

}  // namespace
