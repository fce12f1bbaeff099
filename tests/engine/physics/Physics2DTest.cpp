/*
 * Checks Physics2D queries against distances, points and normals worked out by hand. A test
 * creates colliders, which take part in queries as soon as they exist, then casts rays, lines or
 * circles or probes points, and compares the names of the objects hit and often the geometry too.
 * Hits come nearest first, with the enabling order breaking ties, so the order in which a test
 * creates its shapes can matter. Tests that move, disable or reshape a collider query again at
 * once, with no frame between, so the answer must reflect the latest state.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include <cmath>
#include <functional>

using namespace engine;

namespace {

using Strings = std::vector<std::string>;

// Distance is how far the cast travelled from its start. Point lies on the surface that was hit,
// so for a circle cast it is not the circle's centre.
struct ExpectedHit {
    const char* Name;
    float Distance;
    Vector2 Point;
    Vector2 Normal;
};

// kRoot2 is half the diagonal of the 2x2 box, so the diamond spans 15 - 1.414 to 15 + 1.414.
// kRoot5 is the length of the triangle's slanted sides, (1, 2).
constexpr float kRoot2 = 1.41421356f;
constexpr float kRoot5 = 2.23606798f;

// A row of shapes along the x axis, each centred on y = 0:
//   circle r 1 at x 5, box 2x2 at x 10, the same box turned 45 degrees at x 15 (a diamond),
//   and a triangle (-1,-1) (1,-1) (0,1) at x 20.
class CastTableTest : public test::PhysicsFixture {
protected:
    void SetUp() override {
        Circle("circle", {5, 0}, 1.0f);
        Box("box", {10, 0}, {2, 2});
        Box("diamond", {15, 0}, {2, 2}, 45.0f);
        Polygon("triangle", {20, 0}, {{-1, -1}, {1, -1}, {0, 1}});
    }
};

} // namespace

TEST_F(CastTableTest, CastsReportEveryShapeNearestFirstWithPointAndNormal) {
    // On the line y 0.5 the half-width of the unit circle is sqrt(1 - 0.25) = 0.866, so the ray
    // enters at 4.134. Sweeping with radius 0.5 is the same as a ray against radius 1.5: sqrt(2.25
    // - 0.25) = 1.414, so 3.586.
    const float circleEntry = 5.0f - std::sqrt(0.75f);     // y = 0.5 through a unit circle
    const float sweptCircle = 5.0f - std::sqrt(2.0f);      // centre path y = 0.5 against radius 1.5
    // The plain ray meets the face at 15.5 - sqrt2. Moving the face out by 0.5 along its normal
    // moves that crossing by 0.5 * sqrt2 along x, giving 13.379.
    const float sweptDiamond = 15.5f - 1.5f * kRoot2;      // face offset by 0.5 along (-1, 1)/sqrt2
    Vector2 sweptCircleNormal = (Vector2{sweptCircle, 0.5f} - Vector2{5, 0}) / 1.5f;
    // Distances are in world units whatever the direction's length: with direction (2, 0) and
    // limit 10 the box at 9 is found, but the diamond at 14.09 is not, as it would be if the limit
    // counted in steps of 2. The triangle's left side runs from (19, -1) to (20, 1), so y 0.5 is
    // met at x 19.75 with normal (-2, 1) / sqrt5.
    struct Case {
        const char* What;
        std::function<std::vector<RaycastHit2D>()> Query;
        std::vector<ExpectedHit> Hits;
    } cases[] = {
        {"ray along y 0.5",
         [] { return Physics2D::RaycastAll({0, 0.5f}, {1, 0}); },
         {{"circle", circleEntry, {circleEntry, 0.5f}, Vector2{-std::sqrt(0.75f), 0.5f}},
          {"box", 9.0f, {9, 0.5f}, {-1, 0}},
          {"diamond", 15.5f - kRoot2, {15.5f - kRoot2, 0.5f}, {-1 / kRoot2, 1 / kRoot2}},
          {"triangle", 19.75f, {19.75f, 0.5f}, {-2 / kRoot5, 1 / kRoot5}}}},
        {"ray stops short at its distance",
         [] { return Physics2D::RaycastAll({0, 0.5f}, {2, 0}, 10.0f); }, // direction need not be unit
         {{"circle", circleEntry, {circleEntry, 0.5f}, Vector2{-std::sqrt(0.75f), 0.5f}},
          {"box", 9.0f, {9, 0.5f}, {-1, 0}}}},
        {"ray from the far side comes back in the other order",
         [] { return Physics2D::RaycastAll({30, 0.5f}, {-1, 0}); },
         {{"triangle", 9.75f, {20.25f, 0.5f}, {2 / kRoot5, 1 / kRoot5}},
          // the face through (15 + sqrt2, 0) facing (1, 1)/sqrt2
          {"diamond", 15.5f - kRoot2, {14.5f + kRoot2, 0.5f}, {1 / kRoot2, 1 / kRoot2}},
          {"box", 19.0f, {11, 0.5f}, {1, 0}},
          {"circle", 30.0f - 5.0f - std::sqrt(0.75f), {5.0f + std::sqrt(0.75f), 0.5f},
           Vector2{std::sqrt(0.75f), 0.5f}}}},
        {"ray passing above everything",
         [] { return Physics2D::RaycastAll({0, 1.6f}, {1, 0}); },
         {}},
        {"ray down through the box only",
         [] { return Physics2D::RaycastAll({10.5f, 5}, {0, -1}); },
         {{"box", 4.0f, {10.5f, 1}, {0, 1}}}},
        {"line ends inside the box's span",
         [] { return Physics2D::Linecast({0, 0.5f}, {12, 0.5f}); },
         {{"circle", circleEntry, {circleEntry, 0.5f}, Vector2{-std::sqrt(0.75f), 0.5f}},
          {"box", 9.0f, {9, 0.5f}, {-1, 0}}}},
        {"circle cast of radius 0.5",
         [] { return Physics2D::CircleCast({0, 0.5f}, 0.5f, {1, 0}, 14.0f); },
         {{"circle", sweptCircle, Vector2{5, 0} + sweptCircleNormal, sweptCircleNormal},
          {"box", 8.5f, {9, 0.5f}, {-1, 0}},
          {"diamond", sweptDiamond,
           Vector2{sweptDiamond, 0.5f} - Vector2{-1 / kRoot2, 1 / kRoot2} * 0.5f,
           {-1 / kRoot2, 1 / kRoot2}}}},
        {"circle cast grazing the box corner",
         [] { return Physics2D::CircleCast({0, 1.25f}, 0.5f, {1, 0}, 12.0f); },
         // centre path y 1.25 meets the circle of 0.5 around the corner (9, 1)
         {{"circle", 5.0f - std::sqrt(2.25f - 1.5625f), Vector2{5, 0} + Vector2{-std::sqrt(0.6875f), 1.25f} / 1.5f,
           Vector2{-std::sqrt(0.6875f), 1.25f} / 1.5f},
          {"box", 9.0f - std::sqrt(0.1875f), {9, 1}, Vector2{-std::sqrt(0.1875f), 0.25f} / 0.5f}}},
    };

    for (const Case& c : cases) {
        std::vector<RaycastHit2D> hits = c.Query();
        std::vector<std::string> expectedNames;
        for (const ExpectedHit& e : c.Hits) expectedNames.push_back(e.Name);
        ASSERT_EQ(Names(hits), expectedNames) << c.What;
        for (size_t i = 0; i < hits.size(); ++i) {
            const ExpectedHit& e = c.Hits[i];
            SCOPED_TRACE(std::string(c.What) + ": " + e.Name);
            EXPECT_NEAR(hits[i].Distance, e.Distance, 1e-4f);
            EXPECT_NEAR(hits[i].Point.x, e.Point.x, 1e-4f);
            EXPECT_NEAR(hits[i].Point.y, e.Point.y, 1e-4f);
            EXPECT_NEAR(hits[i].Normal.x, e.Normal.x, 1e-4f);
            EXPECT_NEAR(hits[i].Normal.y, e.Normal.y, 1e-4f);
        }
    }
}

TEST_F(CastTableTest, FirstHitFormAnswersTheNearestOrNothing) {
    // The start is past the box, and the diamond's corner is at 15 - 1.414 = 13.586, so the
    // distance is 1.586. The same ray cut to 1.0 falls short of it.
    RaycastHit2D hit = Physics2D::Raycast({12, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.Collider->GetGameObject()->GetName(), "diamond");
    EXPECT_FALSE(Physics2D::Raycast({12, 0}, {1, 0}, 1.0f));
    EXPECT_FALSE(Physics2D::Raycast({0, 5}, {1, 0}));
}

TEST_F(CastTableTest, FractionAndCentroidFollowTheQueryLength) {
    auto hits = Physics2D::Linecast({0, 0}, {20, 0});
    ASSERT_GE(hits.size(), 2u);
    EXPECT_NEAR(hits[1].Fraction, 9.0f / 20.0f, 1e-5f);
    auto swept = Physics2D::CircleCast({0, 0}, 0.5f, {1, 0}, 10.0f);
    ASSERT_EQ(Names(swept), (Strings{"circle", "box"}));
    // The centroid is the centre of the swept circle at contact, half a unit before the box face
    // at 9. Over a cast of 10 that is a fraction of 0.85.
    EXPECT_NEAR(swept[1].Centroid.x, 8.5f, 1e-5f);
    EXPECT_NEAR(swept[1].Fraction, 0.85f, 1e-5f);
}

class Physics2DTest : public test::PhysicsFixture {};

TEST_F(Physics2DTest, ACastStartingInsideReportsThatColliderAtDistanceZeroFirst) {
    Box("inside", {0, 0}, {4, 4});
    Circle("ahead", {5, 0}, 1.0f);
    auto hits = Physics2D::RaycastAll({0.5f, 0.5f}, {1, 0});
    ASSERT_EQ(Names(hits), (Strings{"inside", "ahead"}));
    EXPECT_EQ(hits[0].Distance, 0.0f);
    EXPECT_EQ(hits[0].Point, Vector2(0.5f, 0.5f));
    // No surface is crossed on starting inside, so the normal is the reverse of the cast direction
    // and the point is the origin of the ray.
    EXPECT_EQ(hits[0].Normal, Vector2(-1, 0));

    // A circle cast overlapping at its start counts as inside too, though its centre is outside.
    auto swept = Physics2D::CircleCast({2.5f, 0}, 0.75f, {1, 0}, 10.0f);
    // The circle reaches back to 2.5 - 0.75 = 1.75, inside the box that ends at 2. The one ahead
    // is touched after 5 - 2.5 - (1 + 0.75) = 0.75.
    ASSERT_EQ(Names(swept), (Strings{"inside", "ahead"}));
    EXPECT_EQ(swept[0].Distance, 0.0f);
    EXPECT_NEAR(swept[1].Distance, 0.75f, 1e-5f);
    // Overlapping the circle at the start (within 0.75 + 1 of its centre) counts as inside too.
    EXPECT_EQ(Physics2D::CircleCast({3.5f, 0}, 0.75f, {1, 0}, 10.0f)[0].Distance, 0.0f);

    // A zero-length line finds what its point is in.
    EXPECT_EQ(Names(Physics2D::Linecast({0.5f, 0.5f}, {0.5f, 0.5f})), (Strings{"inside"}));
}

TEST_F(Physics2DTest, LayerMasksChooseWhatIsSeen) {
    LayerMask::SetLayerName(8, "Roads");
    LayerMask::SetLayerName(9, "Cities");
    Circle("default", {2, 0}, 0.5f);
    // The layer is set after the collider was created, and queries have to honour it all the same.
    Circle("road", {4, 0}, 0.5f)->GetGameObject()->Layer = LayerMask::NameToLayer("Roads");
    Circle("city", {6, 0}, 0.5f)->GetGameObject()->Layer = 9;
    Circle("ignored", {8, 0}, 0.5f)->GetGameObject()->Layer = LayerMask::kIgnoreRaycastLayer;
    struct Case {
        const char* What;
        uint32_t Mask;
        Strings Expected;
    } cases[] = {
        {"default layers skip Ignore Raycast", Physics2D::kDefaultRaycastLayers, {"default", "road", "city"}},
        {"everything", LayerMask::kEverything, {"default", "road", "city", "ignored"}},
        {"nothing", LayerMask::kNothing, {}},
        {"roads by name", LayerMask::GetMask({"Roads"}), {"road"}},
        {"two names", LayerMask::GetMask({"Cities", "Default"}), {"default", "city"}},
        {"a bit by hand", LayerMask::Bit(9), {"city"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, Physics2D::kInfinity, c.Mask)), c.Expected) << c.What;
        EXPECT_EQ(Names(Physics2D::Linecast({0, 0}, {10, 0}, c.Mask)), c.Expected) << c.What;
    }
}

TEST_F(Physics2DTest, LayerNamesResolveBothWaysAndUnknownNamesAreLogged) {
    LayerMask::SetLayerName(8, "Roads");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Roads"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Roads");
    EXPECT_EQ(LayerMask::NameToLayer("roads"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    EXPECT_EQ(LayerMask::GetMask({"Roads", "Nope"}), 1u << 8);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "\"Nope\""));
    // A mask has 32 bits, so layers run from 0 to 31 and 32 is the first one refused.
    LayerMask::SetLayerName(32, "TooFar");
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "out of range"));
    LayerMask::ResetNames();
    EXPECT_EQ(LayerMask::NameToLayer("Roads"), -1);
}

TEST_F(Physics2DTest, DisabledInactiveAndDestroyedCollidersAreNotHitAndComeBackWhenEnabled) {
    auto* disabled = Circle("disabled", {2, 0}, 0.5f);
    auto* inactive = Circle("inactive", {4, 0}, 0.5f);
    auto* destroyed = Circle("destroyed", {6, 0}, 0.5f);
    Circle("kept", {8, 0}, 0.5f);
    disabled->SetEnabled(false);
    inactive->GetGameObject()->SetActive(false);
    // Takes the collider out at once, not at the end of a frame. The destroyed pointer must not be
    // used from here on.
    Object::DestroyImmediate(destroyed->GetGameObject());
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Strings{"kept"}));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
    // Only the enabled collider is left in the registry itself, so the others are not merely
    // filtered out by a query.
    EXPECT_EQ(Physics2D::Colliders().size(), 1u);

    // Enabled in the reverse of their order along the ray, which shows that distance decides and
    // enabling order only breaks ties.
    inactive->GetGameObject()->SetActive(true);
    disabled->SetEnabled(true);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Strings{"disabled", "inactive", "kept"}));
}

TEST_F(Physics2DTest, TriggersAreHitUnlessQueriesSkipThem) {
    Circle("trigger", {2, 0}, 0.5f)->IsTrigger = true;
    Circle("solid", {4, 0}, 0.5f);
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Strings{"trigger", "solid"}));
    Physics2D::QueriesHitTriggers = false;
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Strings{"solid"}));
    EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), nullptr);
}

TEST_F(Physics2DTest, CollidersFollowTheirTransformAndItsParentsAfterTheyMove) {
    auto* circle = Circle("circle", {2, 0}, 0.5f);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).Distance, 1.5f, 1e-5f);
    circle->GetTransform()->SetPosition({4, 0, 0});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).Distance, 3.5f, 1e-5f);

    GameObject* parent = Place("parent", {0, 0, 0});
    circle->GetGameObject()->SetParent(parent); // keeps local (4, 0)
    // Centre 1 + 4 = 5 less the radius 0.5 gives 4.5. The circle itself was not touched, so a
    // moved parent has to reach the colliders below it.
    parent->GetTransform()->SetPosition({1, 0, 0});
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).Distance, 4.5f, 1e-5f);
    // A parent scaled by 2 doubles the radius and the child's offset from it.
    parent->GetTransform()->SetLocalScale({2, 1, 1});
    // The centre is at 1 + 2 * 4 = 9 and the radius is 2 * 0.5 = 1.
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).Distance, 1.0f + 8.0f - 1.0f, 1e-5f);
    // Shape changes count too.
    circle->SetRadius(0.25f);
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).Distance, 9.0f - 0.5f, 1e-5f);
    circle->SetOffset({0, 10});
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

TEST_F(Physics2DTest, BoxAndPolygonOffsetsTurnAndScaleWithTheTransform) {
    auto* box = Box("box", {10, 0}, {2, 2}, 90.0f);
    box->SetOffset({0, 3}); // turned 90 degrees: the offset points to -x
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).Distance, 6.0f, 1e-4f);
    box->GetTransform()->SetLocalScale({1, 2, 1}); // local y (world -x) doubles: offset 6, half-size 2 along x
    EXPECT_NEAR(Physics2D::Raycast({0, 0}, {1, 0}).Distance, 2.0f, 1e-4f);

    auto* polygon = Polygon("polygon", {0, 10}, {{0, 0}, {1, 0}, {1, 1}});
    polygon->SetOffset({-0.5f, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.4f, 10.1f}), polygon);
    // Shifted by -0.5 the triangle ends at x 0.5. Without the offset this point would lie inside,
    // so the check shows that the offset is applied.
    EXPECT_EQ(Physics2D::OverlapPoint({0.6f, 10.1f}), nullptr);
}

TEST_F(Physics2DTest, OverlapPointFollowsConcaveOutlinesAndListsOverlapsInEnablingOrder) {
    // An L: the notch at the top right is outside.
    Polygon("L", {0, 0}, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    Circle("round", {0.5f, 0.5f}, 0.3f);
    Box("square", {0.5f, 0.5f}, {0.2f, 0.2f});
    // (0.5, 0.75) is 0.25 from the centre of round, within its 0.3, but above the square, which
    // ends at 0.6.
    struct Case {
        Vector2 Point;
        Strings Expected;
    } cases[] = {
        {{0.5f, 0.5f}, {"L", "round", "square"}},
        {{0.5f, 0.75f}, {"L", "round"}},
        {{1.5f, 0.5f}, {"L"}},
        {{0.5f, 1.5f}, {"L"}},
        {{1.5f, 1.5f}, {}}, // the notch
        {{-0.1f, 0.5f}, {}},
    };
    // Reused for every point, so each query must replace its contents. If it appended, names from
    // earlier points would turn up.
    std::vector<Collider2D*> found;
    for (const Case& c : cases) {
        Physics2D::OverlapPointNonAlloc(c.Point, found);
        Strings names;
        for (Collider2D* collider : found) names.push_back(collider->GetGameObject()->GetName());
        EXPECT_EQ(names, c.Expected) << c.Point.x << "," << c.Point.y;
        Collider2D* first = Physics2D::OverlapPoint(c.Point);
        EXPECT_EQ(first == nullptr ? std::string() : first->GetGameObject()->GetName(),
                  c.Expected.empty() ? std::string() : c.Expected[0]);
        EXPECT_EQ(Physics2D::OverlapPointAll(c.Point).size(), c.Expected.size());
    }
    // A ray through the notch enters the L twice: it reports the first entry only.
    auto hits = Physics2D::RaycastAll({-1, 1.5f}, {1, 0});
    ASSERT_EQ(Names(hits), (Strings{"L"}));
    EXPECT_NEAR(hits[0].Distance, 1.0f, 1e-5f);
}

TEST_F(Physics2DTest, EqualDistancesKeepTheOrderCollidersWereEnabledIn) {
    auto* first = Box("first", {5, 0}, {2, 2});
    Box("second", {5, 0}, {2, 2});
    Box("third", {5, 0}, {2, 2});
    first->SetEnabled(false); // leaves the registry out of order
    first->SetEnabled(true);
    // The boxes coincide, so the ray meets them all at distance 4 and only the order can decide.
    // Enabling a collider again puts it at the back.
    EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0})), (Strings{"second", "third", "first"}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}).Collider->GetGameObject()->GetName(), "second");
}

TEST_F(Physics2DTest, BadQueriesLogAnErrorAndHitNothing) {
    // Covers the origin, so a valid query from there would report it at distance 0. No hits
    // therefore means that the query was refused.
    Box("box", {0, 0}, {10, 10});
    const float nan = std::nanf("");
    struct Case {
        const char* What;
        std::function<size_t()> Query;
    } cases[] = {
        {"zero direction", [] { return Physics2D::RaycastAll({0, 0}, {0, 0}).size(); }},
        {"NaN direction", [nan] { return Physics2D::RaycastAll({0, 0}, {nan, 1}).size(); }},
        {"NaN origin", [nan] { return Physics2D::RaycastAll({nan, 0}, {1, 0}).size(); }},
        {"negative distance", [] { return Physics2D::RaycastAll({0, 0}, {1, 0}, -1.0f).size(); }},
        {"negative radius", [] { return Physics2D::CircleCast({0, 0}, -1.0f, {1, 0}).size(); }},
    };
    for (const Case& c : cases) {
        App.ClearLogs();
        EXPECT_EQ(c.Query(), 0u) << c.What;
        EXPECT_EQ(App.CountLogs(LogLevel::Error), 1u) << c.What;
    }
}

TEST_F(Physics2DTest, DegeneratePolygonsHitNothing) {
    // Two points enclose no area. The segment lies across the ray and through the probed origin,
    // so a plain edge test would report it.
    Polygon("line", {0, 0}, {{0, -1}, {0, 1}});
    Polygon("empty", {0, 0}, {});
    // A box without size, right in the path of both casts. The radius of 0.5 below widens the
    // sweep, so it is not just missed by a hair.
    Box("flat", {3, 0}, {0, 0});
    EXPECT_TRUE(Physics2D::RaycastAll({-5, 0}, {1, 0}).empty());
    EXPECT_TRUE(Physics2D::CircleCast({-5, 0}, 0.5f, {1, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
}
