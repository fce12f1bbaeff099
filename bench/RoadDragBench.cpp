// One road-drag event under the chain rule on the largest shipped continent, played in the real
// main scene: the finger rests on a far city, so the event runs both line casts, the circle cast
// along the path and prices every piece. Beside it, a hand-written loop of the same tests over
// plain arrays (city circles against the segment, blocker edges against it, the swept circle, the
// prices of the pieces), which is what the casts and the cost cannot beat.
#include "engine/core/Find.h"
#include "engine/core/SceneManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Camera.h"
#include "framework/core/Managers.h"
#include "game/app/AppCore.h"
#include "game/app/AppLoader.h"
#include "game/app/MainSceneBuilder.h"
#include "game/map/CArea.h"
#include "game/map/CCity.h"
#include "game/map/CContinent.h"
#include "game/map/MapLayers.h"
#include "game/save/MData.h"
#include "game/services/MAds.h"
#include "game/world/ESRoadBuilding.h"
#include "game/world/MCamera.h"
#include "game/world/MMeta.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/support/TestApp.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Vector2;

// Measures one drag event of road building in two ways: through the game's own drag handlers, and
// through bare arithmetic over copied geometry. Both benchmarks create a PlayedLargest and must
// get true from Open before touching its pointers, since Open starts the scene, activates one
// continent and picks the two cities between which the drag runs. Neither benchmark steps a frame
// while it is timed, so the scene stays as Open left it and every iteration repeats the same path.
struct PlayedLargest {
    engine::test::TestApp App;
    game::ESRoadBuilding* Roads = nullptr;
    game::CCity* Start = nullptr;
    game::CCity* Target = nullptr;
    game::CContinent* Continent = nullptr;

    bool Open() {
        game::AppCore::ResetForNewRun();
        game::AppLoader::IsLoadingFromLoadingScene = false;
        game::MainSceneOptions options;
        options.GameLaunch = false; // the bench plays the largest continent itself
        game::MainSceneBuilder::RegisterScenes(options);
        engine::SceneManager::LoadScene(game::AppLoader::MAIN_SCENE);
        // Stepping stops as soon as the app reports itself initialized, and after 600 frames at
        // the latest, so a start that never completes cannot loop forever.
        for (int i = 0; i < 600 && !game::AppCore::APP_INITIALIZED.Value(); ++i) App.Step();
        auto* data = tessmark::Managers::Resolve<game::MData>();
        auto* meta = tessmark::Managers::Resolve<game::MMeta>();
        if (data == nullptr || meta == nullptr) return false;
        // The strict comparison keeps the first of equals: with city counts 40, 62 and 62 the
        // second entry wins. Null entries are passed over, and a list without a usable entry
        // leaves Continent null, which ends Open with false.
        for (const auto& c : meta->AllContinents)
            if (c && (Continent == nullptr || c->CitiesCount > Continent->CitiesCount)) Continent = c.Get();
        if (Continent == nullptr) return false;
        data->LoadContinentData(*Continent);
        meta->CurrentContinent.SetValue(Continent);
        // Leaves the chosen continent as the one Active entry in the list; each other non-null
        // entry becomes Inactive.
        for (const auto& c : meta->AllContinents)
            if (c) c->State.SetValue(c.Get() == Continent ? game::ContinentState::Active : game::ContinentState::Inactive);
        // The lookups below come after these frames, so they search the scene as it stands once
        // the switch has been stepped through.
        App.StepFrames(5);
        Roads = engine::FindObjectOfType<game::ESRoadBuilding>();
        // From the start area's first city to the city farthest from it: a long path over the map.
        Start = Continent->StartArea->Cities.front().Get();
        float best = 0.0f;
        // Only cities nearer than 14 units qualify: at distances 9, 13.5 and 15 the one at 13.5 is
        // taken. Start has distance 0 and best begins at 0, so it can't become its own target. If
        // nothing qualifies, Target stays null and Open returns false.
        for (game::CCity* city : engine::FindObjectsOfType<game::CCity>()) {
            const float d = (city->GetTransform()->GetPosition() - Start->GetTransform()->GetPosition()).Magnitude();
            if (d > best && d < 14.0f) {
                best = d;
                Target = city;
            }
        }
        return Roads != nullptr && Start != nullptr && Target != nullptr;
    }
};

void BM_RoadDragEventChainRuleLargest(benchmark::State& state) {
    PlayedLargest game;
    if (!game.Open()) {
        state.SkipWithError("the main scene did not start with the largest continent");
        return;
    }
    auto* camera = tessmark::Managers::Resolve<game::MCamera>();
    engine::PointerEventData pointer;
    // The screen point is worked out once, before timing. With no frame stepped in the loop, the
    // pointer keeps pointing at the target city.
    const engine::Vector3 at = camera->MainCamera()->WorldToScreenPoint(game.Target->GetTransform()->GetPosition());
    pointer.Position = {at.x, at.y};
    // The drag is begun and the target selected outside the loop, so only BindDrag and the cost
    // read are timed. BindEndDrag closes the drag after the counters have been read.
    game.Roads->BindBeginDrag(pointer, *game.Start);
    game.Roads->BindSelectCity(*game.Target);
    for (auto _ : state) {
        game.Roads->BindDrag(pointer, *game.Start);
        benchmark::DoNotOptimize(game.Roads->CurrentCost());
    }
    state.counters["cities"] = game.Roads->HitSize();
    state.counters["colliders"] = static_cast<double>(engine::Physics2D::Colliders().size());
    game.Roads->BindEndDrag(*game.Start);
}
BENCHMARK(BM_RoadDragEventChainRuleLargest)->Unit(benchmark::kMicrosecond);

// The same tests by hand over plain arrays of every city circle and blocker edge of the map.
void BM_RoadDragEventByHandLargest(benchmark::State& state) {
    PlayedLargest game;
    if (!game.Open()) {
        state.SkipWithError("the main scene did not start with the largest continent");
        return;
    }
    struct Circle {
        Vector2 Centre;
        float Radius;
    };
    std::vector<Circle> cities;
    for (engine::CircleCollider2D* c : engine::FindObjectsOfType<engine::CircleCollider2D>())
        if (c->GetGameObject()->Layer == game::MapLayers::Cities) {
            const engine::Vector3 p = c->GetTransform()->GetPosition();
            cities.push_back({{p.x, p.y}, c->GetRadius()});
        }
    std::vector<std::pair<Vector2, Vector2>> edges;
    for (engine::PolygonCollider2D* polygon : engine::FindObjectsOfType<engine::PolygonCollider2D>()) {
        const int layer = polygon->GetGameObject()->Layer;
        if (layer != game::MapLayers::Water && layer != game::MapLayers::ClosedAreas) continue;
        const engine::Vector3 o = polygon->GetTransform()->GetPosition();
        const std::vector<Vector2>& points = polygon->GetPoints();
        // The modulo closes the outline: with 4 points the last edge runs from point 3 back to
        // point 0. Adding the object's position puts the edges in the same space as the city
        // centres.
        for (size_t i = 0; i < points.size(); ++i)
            edges.push_back({points[i] + Vector2{o.x, o.y}, points[(i + 1) % points.size()] + Vector2{o.x, o.y}});
    }
    const engine::Vector3 s3 = game.Start->GetTransform()->GetPosition();
    const engine::Vector3 e3 = game.Target->GetTransform()->GetPosition();
    const Vector2 s{s3.x, s3.y}, e{e3.x, e3.y};
    std::vector<std::pair<float, int>> hits;
    // A city adds at most one hit per pass, so this capacity spares the timed loop any
    // reallocation.
    hits.reserve(cities.size());
    // Projects p onto the segment and clamps to its ends. For a (0,0), b (10,0) and p (4,3), along
    // is 40 / 100 = 0.4 and the distance 3. The 1e-9 floor prevents 0 / 0 when both ends coincide.
    auto segmentDistance = [](Vector2 p, Vector2 a, Vector2 b, float& along) {
        const Vector2 ab = b - a;
        const float t = std::clamp(Vector2::Dot(p - a, ab) / std::max(ab.SqrMagnitude(), 1e-9f), 0.0f, 1.0f);
        along = t;
        return (a + ab * t - p).Magnitude();
    };
    // Segments cross when each one's ends lie on different sides of the other. For (0,0)-(4,4)
    // against (0,4)-(4,0), d1 to d4 are 16, -16, -16 and 16, so the result is true. Zero counts as
    // not positive, so collinear segments give false.
    auto crosses = [](Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
        auto cross = [](Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; };
        const float d1 = cross(b - a, c - a), d2 = cross(b - a, d - a), d3 = cross(d - c, a - c), d4 = cross(d - c, b - c);
        return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
    };
    for (auto _ : state) {
        hits.clear();
        float along = 0.0f;
        for (int i = 0; i < static_cast<int>(cities.size()); ++i)
            if (segmentDistance(cities[i].Centre, s, e, along) <= cities[i].Radius) hits.push_back({along, i});
        bool blocked = false;
        // After the first crossing, || skips the test for the remaining edges.
        for (const auto& edge : edges) blocked = blocked || crosses(s, e, edge.first, edge.second);
        // The swept circle along the path, nearest first.
        hits.clear();
        // Sweeping a circle of radius 0.15 equals widening each city by 0.15: a city of radius 0.5
        // is hit up to 0.65 from the path.
        for (int i = 0; i < static_cast<int>(cities.size()); ++i)
            if (segmentDistance(cities[i].Centre, s, e, along) <= cities[i].Radius + 0.15f) hits.push_back({along, i});
        std::sort(hits.begin(), hits.end());
        double cost = 0.0;
        // Writing i + 1 < size keeps an empty list from wrapping around, as size - 1 would. Three
        // hits spaced 2 and 3 units apart cost 80 + 120 = 200.
        for (size_t i = 0; i + 1 < hits.size(); ++i)
            cost += (cities[hits[i].second].Centre - cities[hits[i + 1].second].Centre).Magnitude() * 40.0;
        benchmark::DoNotOptimize(blocked);
        benchmark::DoNotOptimize(cost);
    }
    // Counts the cities hit by the last iteration's sweep, not all those collected.
    state.counters["cities"] = static_cast<double>(hits.size());
    state.counters["edges"] = static_cast<double>(edges.size());
}
BENCHMARK(BM_RoadDragEventByHandLargest)->Unit(benchmark::kMicrosecond);

} // namespace
