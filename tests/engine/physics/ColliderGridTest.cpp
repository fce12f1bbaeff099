// The broad phase must never change what a query answers: every test here compares the queries
// with an exhaustive check of every enabled collider, after the colliders moved, grew, left or
// arrived in the ways a map does (a city dragged, a parent moved, a region shown).
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "tests/engine/physics/PhysicsFixture.h"

#include <algorithm>
#include <cmath>

namespace engine::test {
namespace {

// What a cast must answer, found without the broad phase: every queried collider tested, sorted
// nearest first and by enabling order.
std::vector<Collider2D*> Exhaustive(Vector2 origin, Vector2 direction, float radius, float distance) {
    struct Hit {
        float Distance;
        Collider2D* Collider;
    };
    std::vector<Hit> hits;
    Vector2 unit = direction / direction.Magnitude();
    for (Collider2D* collider : Physics2D::Colliders()) {
        ColliderCast cast;
        if (Physics2D::IsQueried(collider, Physics2D::kDefaultRaycastLayers) &&
            collider->Cast(origin, unit, radius, distance, cast))
            hits.push_back({cast.Distance, collider});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return Physics2D::EnableOrder(a.Collider) < Physics2D::EnableOrder(b.Collider);
    });
    std::vector<Collider2D*> colliders;
    for (const Hit& hit : hits) colliders.push_back(hit.Collider);
    return colliders;
}

std::vector<Collider2D*> Under(Vector2 point) {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : Physics2D::Colliders())
        if (collider->OverlapPoint(point)) found.push_back(collider);
    std::sort(found.begin(), found.end(),
              [](Collider2D* a, Collider2D* b) { return Physics2D::EnableOrder(a) < Physics2D::EnableOrder(b); });
    return found;
}

std::vector<Collider2D*> Colliders(const std::vector<RaycastHit2D>& hits) {
    std::vector<Collider2D*> colliders;
    for (const RaycastHit2D& hit : hits) colliders.push_back(hit.Collider);
    return colliders;
}

class ColliderGridTest : public PhysicsFixture {
public: // the steps of a table change the field
    ColliderGridTest() { Random::InitState(1234); }

    // A field of small shapes of every kind, with a few large ones across it.
    void BuildField(int count) {
        for (int i = 0; i < count; ++i) {
            Vector3 at{Random::Range(-30.0f, 30.0f), Random::Range(-20.0f, 20.0f), 0.0f};
            switch (i % 4) {
            case 0: Field.push_back(Circle("c", at, Random::Range(0.1f, 1.5f))); break;
            case 1: Field.push_back(Box("b", at, {Random::Range(0.2f, 2.0f), Random::Range(0.2f, 2.0f)}, Random::Range(0.0f, 90.0f))); break;
            case 2: Field.push_back(Polygon("p", at, {{-0.5f, -0.4f}, {0.6f, -0.2f}, {0.1f, 0.7f}})); break;
            default: Field.push_back(Box("wide", at, {Random::Range(5.0f, 25.0f), 1.0f}, Random::Range(0.0f, 180.0f)));
            }
        }
    }

    // Many casts and points across and around the field, each compared with the exhaustive answer.
    void ExpectQueriesMatchExhaustiveChecks() {
        std::vector<RaycastHit2D> hits;
        std::vector<Collider2D*> under;
        for (int i = 0; i < 60; ++i) {
            Vector2 origin{Random::Range(-45.0f, 45.0f), Random::Range(-35.0f, 35.0f)};
            float angle = Random::Range(0.0f, 6.2831853f);
            Vector2 direction{std::cos(angle), std::sin(angle)};
            float radius = i % 3 == 0 ? Random::Range(0.1f, 3.0f) : 0.0f;
            float distance = i % 2 == 0 ? Physics2D::kInfinity : Random::Range(0.0f, 40.0f);
            SCOPED_TRACE(testing::Message() << "cast " << i << " from " << origin.x << "," << origin.y);
            Physics2D::CircleCastNonAlloc(origin, radius, direction, hits, distance);
            EXPECT_EQ(Colliders(hits), Exhaustive(origin, direction, radius, distance));
            RaycastHit2D first = Physics2D::Raycast(origin, direction, distance);
            std::vector<Collider2D*> expected = Exhaustive(origin, direction, 0.0f, distance);
            EXPECT_EQ(first.Collider, expected.empty() ? nullptr : expected.front());
            Physics2D::OverlapPointNonAlloc(origin, under);
            EXPECT_EQ(under, Under(origin));
            EXPECT_EQ(Physics2D::OverlapPoint(origin), Under(origin).empty() ? nullptr : Under(origin).front());
        }
    }

    std::vector<Collider2D*> Field;
};

TEST_F(ColliderGridTest, QueriesAnswerAsAnExhaustiveCheckWhileCollidersMoveGrowLeaveAndArrive) {
    BuildField(400);
    ExpectQueriesMatchExhaustiveChecks();

    struct Step {
        const char* what;
        void (*change)(ColliderGridTest&);
    };
    const Step steps[] = {
        {"a few moved a little", [](ColliderGridTest& t) {
             for (int i = 0; i < 40; ++i) t.Field[static_cast<size_t>(i * 7)]->GetTransform()->Translate({0.7f, -0.3f, 0});
         }},
        {"one moved far outside the field", [](ColliderGridTest& t) { t.Field[3]->GetTransform()->SetPosition({400, -250, 0}); }},
        {"one turned and one scaled", [](ColliderGridTest& t) {
             t.Field[5]->GetTransform()->SetRotation(Quaternion::Euler(0, 0, 45));
             t.Field[6]->GetTransform()->SetLocalScale({6, 6, 1});
         }},
        {"shapes changed in place", [](ColliderGridTest& t) {
             static_cast<CircleCollider2D*>(t.Field[8])->SetRadius(9.0f);
             t.Field[9]->SetOffset({12, 3});
         }},
        {"a hundred left, some destroyed", [](ColliderGridTest& t) {
             for (int i = 100; i < 200; ++i) t.Field[static_cast<size_t>(i)]->SetEnabled(false);
             for (int i = 200; i < 220; ++i) Object::DestroyImmediate(t.Field[static_cast<size_t>(i)]->GetGameObject());
             t.Field.erase(t.Field.begin() + 200, t.Field.begin() + 220);
         }},
        {"they came back and more arrived", [](ColliderGridTest& t) {
             for (int i = 100; i < 200; ++i) t.Field[static_cast<size_t>(i)]->SetEnabled(true);
             t.BuildField(600);
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change(*this);
        ExpectQueriesMatchExhaustiveChecks();
    }
}

TEST_F(ColliderGridTest, AMovedColliderIsFoundAtItsNewPlaceAndNoLongerAtItsOld) {
    BuildField(300); // enough colliders for the grid to have many cells
    Physics2D::Raycast({0, 0}, {1, 0}); // files everything where it is now
    const Vector2 parked{-80, 60};
    auto* city = Circle("city", {0, -50, 0}, 0.5f);
    ASSERT_EQ(Physics2D::OverlapPoint({0, -50}), city);

    GameObject* parent = Place("parent", {0, 0, 0});
    city->GetGameObject()->SetParent(parent);
    parent->GetTransform()->SetPosition({parked.x, parked.y + 50, 0}); // moves the child with it
    EXPECT_EQ(Physics2D::OverlapPoint(parked), city);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -50}), nullptr);
    EXPECT_EQ(Names(Physics2D::Linecast(parked + Vector2{-5, 0}, parked + Vector2{5, 0})), (std::vector<std::string>{"city"}));

    // A move inside the field, twice in a row without a query between.
    city->GetTransform()->SetPosition({1.5f, 2.5f, 0});
    city->GetTransform()->SetPosition({2.5f, 3.5f, 0});
    std::vector<Collider2D*> under = Physics2D::OverlapPointAll({2.5f, 3.5f});
    EXPECT_NE(std::find(under.begin(), under.end(), city), under.end());
    EXPECT_EQ(Physics2D::OverlapPoint(parked), nullptr);
    // A camera ray straight down finds it too.
    std::vector<RaycastHit> hits3;
    Physics::RaycastNonAlloc({{2.5f, 3.5f, -20}, {0, 0, 1}}, hits3);
    EXPECT_TRUE(std::any_of(hits3.begin(), hits3.end(), [&](const RaycastHit& h) { return h.Collider == city; }));
}

} // namespace
} // namespace engine::test
