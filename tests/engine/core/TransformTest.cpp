/*
 * Checks how transforms combine along a parent chain, in both directions: local values to world
 * and world values back to local. The fixture builds one parent with a position, a turn and a
 * scale, plus one child, so an error in the order of these three shows up in the numbers. Further
 * tests cover the cached world values, which must follow a moved ancestor, and reparenting with or
 * without keeping the world pose.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Compares each axis on its own, so a failure shows which one is off; the tolerance absorbs float
// rounding from the rotations.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A parent at (10, 0) turned 90 degrees and scaled by 2: a child at local (1, 0) sits at (10, 2).
class TransformHierarchy : public ::testing::Test {
protected:
    void SetUp() override {
        Parent = GameObject::Create("Parent");
        Parent->GetTransform()->SetLocalPosition({10.0f, 0.0f, 0.0f});
        Parent->GetTransform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
        Parent->GetTransform()->SetLocalScale({2.0f, 2.0f, 2.0f});
        Child = GameObject::Create("Child", Parent);
        Child->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    }
    TestApp App;
    GameObject* Parent = nullptr;
    GameObject* Child = nullptr;
};

TEST_F(TransformHierarchy, WorldValuesComposeTheParentChain) {
    Transform* child = Child->GetTransform();
    ExpectNear(child->GetPosition(), {10.0f, 2.0f, 0.0f});
    EXPECT_NEAR(child->GetEulerAngles().z, 90.0f, 1e-3f);
    ExpectNear(child->GetLossyScale(), {2.0f, 2.0f, 2.0f});
    ExpectNear(child->Right(), {0.0f, 1.0f, 0.0f});
    // A point takes scale, turn and position: one unit along local x becomes 2 units along world
    // y, added to the child's (10, 2).
    ExpectNear(child->TransformPoint({1.0f, 0.0f, 0.0f}), {10.0f, 4.0f, 0.0f});
    // A direction is only turned and keeps its length, so the scale of 2 does not show.
    ExpectNear(child->TransformDirection({1.0f, 0.0f, 0.0f}), {0.0f, 1.0f, 0.0f});
    // A vector is turned and scaled but not moved, which gives length 2.
    ExpectNear(child->TransformVector({1.0f, 0.0f, 0.0f}), {0.0f, 2.0f, 0.0f});
}

TEST_F(TransformHierarchy, InverseCallsUndoTheForwardOnes) {
    Transform* child = Child->GetTransform();
    const Vector3 p{3.0f, -7.0f, 1.5f};
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(p)), p);
    ExpectNear(child->InverseTransformDirection(child->TransformDirection(p)), p);
    ExpectNear(child->InverseTransformVector(child->TransformVector(p)), p);
    Matrix4x4 product = child->WorldToLocalMatrix() * child->LocalToWorldMatrix();
    // A matrix times its inverse must be the identity, with ones on the diagonal and zeros
    // elsewhere.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(product.Get(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
}

TEST_F(TransformHierarchy, SettingWorldValuesWritesTheRightLocalOnes) {
    Transform* child = Child->GetTransform();
    child->SetPositionAndRotation({12.0f, 6.0f, 0.0f}, Quaternion::Identity());
    ExpectNear(child->GetPosition(), {12.0f, 6.0f, 0.0f});
    // The target lies (2, 6) from the parent; turning that back by 90 degrees gives (6, -2), and
    // dividing by the scale of 2 gives (3, -1).
    ExpectNear(child->GetLocalPosition(), {3.0f, -1.0f, 0.0f});
    // World rotation zero under a parent turned by 90 needs a local turn of -90 degrees, which is
    // reported as 270.
    EXPECT_NEAR(child->GetLocalEulerAngles().z, 270.0f, 1e-2f);
    ExpectNear(child->GetEulerAngles(), {0.0f, 0.0f, 0.0f}, 1e-2f);
    child->Translate({1.0f, 0.0f, 0.0f});
    // The child moves by one world unit, not two: Translate does not apply the parent's scale.
    ExpectNear(child->GetPosition(), {13.0f, 6.0f, 0.0f});
}

TEST_F(TransformHierarchy, MovingTheParentMovesTheCachedChild) {
    Transform* child = Child->GetTransform();
    // Taken before the position is read, so the version itself must already describe the current
    // world values.
    uint64_t version = child->GetWorldVersion();
    ExpectNear(child->GetPosition(), {10.0f, 2.0f, 0.0f});
    EXPECT_EQ(child->GetWorldVersion(), version) << "reading twice does not recompute";
    Parent->GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    // Only the parent's position changed; its turn and scale still place the child 2 units up.
    ExpectNear(child->GetPosition(), {0.0f, 2.0f, 0.0f});
    EXPECT_NE(child->GetWorldVersion(), version);
}

TEST_F(TransformHierarchy, ReparentingKeepsOrMovesTheWorldPoseAsAsked) {
    struct Case {
        const char* Name;
        bool ThroughTransform;
        bool WorldPositionStays;
        Vector3 ExpectedWorld;
    };
    // The new parent at (5, 5) has no turn or scale, so keeping the local (1, 0) puts the child at
    // (6, 5), while keeping the world pose leaves it at (10, 2).
    const Case cases[] = {
        {"Transform::SetParent keeps the world pose", true, true, {10.0f, 2.0f, 0.0f}},
        {"Transform::SetParent(false) keeps the local values", true, false, {6.0f, 5.0f, 0.0f}},
        {"GameObject::SetParent keeps the local values", false, false, {6.0f, 5.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameObject* other = GameObject::Create("Other");
        other->GetTransform()->SetPosition({5.0f, 5.0f, 0.0f});
        GameObject* child = GameObject::Create("Child", Parent);
        child->GetTransform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
        // Without a filled cache, a reparent that forgets to mark the world values stale would go
        // unnoticed.
        child->GetTransform()->GetPosition(); // fill the cache before the move
        if (c.ThroughTransform) child->GetTransform()->SetParent(other->GetTransform(), c.WorldPositionStays);
        else child->SetParent(other);
        EXPECT_EQ(child->GetTransform()->GetParent(), other->GetTransform());
        ExpectNear(child->GetTransform()->GetPosition(), c.ExpectedWorld);
        if (c.WorldPositionStays) {
            EXPECT_NEAR(child->GetTransform()->GetEulerAngles().z, 90.0f, 1e-2f);
            ExpectNear(child->GetTransform()->GetLossyScale(), {2.0f, 2.0f, 2.0f});
        }
        GameObject::DestroyImmediate(other);
    }
}

TEST_F(TransformHierarchy, UnparentingToTheRootKeepsTheWorldPose) {
    Child->GetTransform()->SetParent(nullptr);
    EXPECT_EQ(Child->GetParent(), nullptr);
    ExpectNear(Child->GetTransform()->GetPosition(), {10.0f, 2.0f, 0.0f});
    // With no parent left to supply it, the scale of 2 has to move into the child's own local
    // scale.
    ExpectNear(Child->GetTransform()->GetLocalScale(), {2.0f, 2.0f, 2.0f});
}

TEST_F(TransformHierarchy, ParentingUnderOwnChildIsRefused) {
    // Accepting this would close a loop in the parent chain, and a walk up to the root would never
    // end. The refusal must leave both links as they were.
    Parent->GetTransform()->SetParent(Child->GetTransform());
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "child of itself"));
    EXPECT_EQ(Parent->GetParent(), nullptr);
    EXPECT_EQ(Child->GetParent(), Parent);
}

} // namespace
} // namespace engine::test
