/*
 * Runs the utility extensions against real containers, a real button and a stepped TestApp:
 * walking and picking from collections, shuffling, weighted random bools, type relations, Int2
 * text, background tasks, click streams and the instanced draw pool. Tests that need a log, frames
 * or time create a TestApp first and then drive it by hand; the container tests work without one.
 * Random results are checked by counting over many rounds against wide bounds. Random, Time and
 * Graphics are reached through static calls, so tests set a seed, restore the time scale or empty
 * the draw queue where that matters.
 */
#include "framework/utilities/BoolExtension.h"
#include "framework/utilities/DrawMeshInstancedPool.h"
#include "framework/utilities/IEnumerableExtension.h"
#include "framework/utilities/IListExtension.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/Int2.h"
#include "framework/utilities/TaskExtension.h"
#include "framework/utilities/TypeExtension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace tessmark {
namespace {

using engine::LogLevel;
using engine::test::TestApp;

TEST(IEnumerableExtension, ForEachOverAListWalksIntoAppendedItems) {
    std::vector<int> list{1, 2};
    std::vector<int> seen;
    // The walk must look at the current size on each step: 3 is appended while 1 is visited and is
    // still reached.
    IEnumerableExtension::ForEach(list, [&](int value) {
        seen.push_back(value);
        if (value == 1) list.push_back(3); // may move the storage; the action holds a copy
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    // Removing the current element moves the rest up: the walk skips the one that took its place.
    list = {1, 2, 3, 4};
    seen.clear();
    IEnumerableExtension::ForEach(list, [&](int value) {
        seen.push_back(value);
        // Erasing index 1 moves 3 into its place while the walk goes on to index 2, which now
        // holds 4.
        if (value == 2) list.erase(list.begin() + 1);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));
}

TEST(IEnumerableExtension, ForEachOverASetOrMapSurvivesErasingTheCurrentElement) {
    std::set<int> set{1, 2, 3, 4};
    std::vector<int> seen;
    IEnumerableExtension::ForEach(set, [&](int value) {
        seen.push_back(value);
        // Erasing from a set invalidates the iterator to that element, so ForEach must have
        // stepped past it before it calls the action.
        if (value % 2 == 0) set.erase(value);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(set, (std::set<int>{1, 3}));

    std::unordered_map<int, int> map{{1, 10}, {2, 20}, {3, 30}};
    int visited = 0;
    IEnumerableExtension::ForEach(map, [&](const std::pair<const int, int>& entry) {
        ++visited;
        // The key is copied out first because entry may refer to the very element that erase
        // destroys.
        const int key = entry.first;
        map.erase(key);
    });
    EXPECT_EQ(visited, 3);
    EXPECT_TRUE(map.empty());
}

TEST(IEnumerableExtension, ForEachWalksSetsAndMapsWithTheirIterators) {
    std::unordered_set<int> set{4};
    std::map<int, int> map{{1, 10}, {2, 20}};
    int sum = 0;
    IEnumerableExtension::ForEach(set, [&](int value) { sum += value; });
    IEnumerableExtension::ForEach(map, [&](const std::pair<const int, int>& entry) { sum += entry.second; });
    // 4 from the set plus 10 + 20 from the mapped values.
    EXPECT_EQ(sum, 34);
}

TEST(IEnumerableExtension, RandomElementOfOneIsThatOneAndOfNoneIsLoggedWithIndexMinusOne) {
    TestApp app;
    // The index starts at 5, a value neither call may leave, so 0 and -1 prove that it is written
    // on success and on failure.
    int index = 5;
    EXPECT_EQ(IEnumerableExtension::GetRandomElement(std::vector<int>{7}, index), 7);
    EXPECT_EQ(index, 0);
    index = 5;
    EXPECT_EQ(IEnumerableExtension::GetRandomElement(std::vector<int>{}, index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Couldn't get random element. Source IEnumerable is empty."));
}

TEST(IEnumerableExtension, RandomElementCoversEveryPosition) {
    engine::Random::InitState(3);
    // Each item equals its own position, so the value returned can be compared directly with the
    // index reported.
    const std::vector<int> source{0, 1, 2, 3};
    std::vector<int> hits(4, 0);
    for (int i = 0; i < 400; ++i) {
        int index = -1;
        const int value = IEnumerableExtension::GetRandomElement(source, index);
        EXPECT_EQ(value, index);
        ++hits[static_cast<size_t>(value)];
    }
    // An even pick gives about 100 hits per position; more than 50 shows that neither end of the
    // list is left out.
    for (int count : hits) EXPECT_GT(count, 50);
}

TEST(IListExtension, ShuffleOfTwoSwapsAboutHalfTheTimeAndKeepsTheItems) {
    int swapped = 0;
    for (int i = 0; i < 1000; ++i) {
        // The list is rebuilt each round, so a 2 in front means that this one shuffle swapped the
        // pair.
        std::vector<int> list{1, 2};
        IListExtension::Shuffle(list);
        if (list[0] == 2) ++swapped;
    }
    // A fair swap gives about 500 of 1000 with a standard deviation near 16, so 400 to 600 leaves
    // ample room although no seed is set here.
    EXPECT_GT(swapped, 400);
    EXPECT_LT(swapped, 600);
    std::vector<int> empty, single{9};
    IListExtension::Shuffle(empty);
    IListExtension::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{9});
}

TEST(BoolExtension, RandomBoolFollowsItsClampedProbability) {
    engine::Random::InitState(11);
    struct Case {
        float probability;
        int minTrue;
        int maxTrue;
    };
    // 5 is taken as 1 and must be true every time; -1 and NaN are taken as 0, with up to 5 hits in
    // 1000 tolerated.
    const Case cases[] = {{1.0f, 1000, 1000}, {5.0f, 1000, 1000}, {0.5f, 400, 600}, {-1.0f, 0, 5}, {std::nanf(""), 0, 5}};
    for (const Case& c : cases) {
        int trues = 0;
        for (int i = 0; i < 1000; ++i) trues += BoolExtension::RandomBool(c.probability) ? 1 : 0;
        EXPECT_GE(trues, c.minTrue) << c.probability;
        EXPECT_LE(trues, c.maxTrue) << c.probability;
    }
}

// The relation has a direction: a type matches itself and its base, but a base does not match its
// derived type. A break here stops the build instead of failing a test run.
struct Base {};
struct Derived : Base {};
static_assert(TypeExtension::IsSameOrSubclassOf<Derived, Derived>());
static_assert(TypeExtension::IsSameOrSubclassOf<Derived, Base>());
static_assert(!TypeExtension::IsSameOrSubclassOf<Base, Derived>());

TEST(Int2, ConstantsAndRichTextForm) {
    EXPECT_EQ(Int2::left(), Int2(-1, 0));
    EXPECT_EQ(Int2::up(), Int2(0, 1));
    EXPECT_EQ(Int2::down(), Int2(0, -1));
    // The x part is red and the y part #00db03, both bold, with the sign kept inside the tags.
    EXPECT_EQ(Int2(3, -4).ToString(), "(<color=red><b>3</b></color>:<color=#00db03><b>-4</b></color>)");
}

TEST(TaskExtension, RunParallelReturnsAtOnceAndLogsAFailureButNotACancellation) {
    TestApp app;
    bool finished = false;
    // The flag comes in as a parameter, not a capture, because parameters are kept in the
    // coroutine frame. It is still a reference, so the variable must live until the step that
    // resumes the work.
    auto work = [](bool& flag) -> engine::Task<void> {
        co_await engine::Tasks::NextFrame();
        flag = true;
        throw std::runtime_error("tween target gone");
    };
    TaskExtension::RunParallel(work(finished));
    EXPECT_FALSE(finished);
    TaskExtension::RunParallel(engine::Tasks::FromCanceled());
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
    // One step resumes the work, which sets the flag and throws. The single error counted
    // afterwards is that failure; the cancelled task adds none.
    app.Step();
    EXPECT_TRUE(finished);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "tween target gone"));
}

TEST(IObservableExtension, ThrottledClicksPassOncePerWindowOfScaledTime) {
    TestApp app;
    engine::Button* button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
    int clicks = 0;
    engine::Disposable subscription = IObservableExtension::OnThrottledClickAsObservable(button, 0.5f).Subscribe([&] { ++clicks; });
    button->OnClick.Invoke();
    // The first click passes and opens a window of 0.5 s. The click at 0.3 s falls inside it and
    // is dropped, the one at 0.6 s passes and opens the next.
    app.StepFor(0.3, 0.1);
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 1);
    app.StepFor(0.3, 0.1);
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 2);

    engine::Time::SetTimeScale(0.0f);
    app.StepFor(2.0, 0.1);
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 2); // the window does not run out while the scale is 0
    // The scale is set through a static call, so it is put back to 1 before the test ends.
    engine::Time::SetTimeScale(1.0f);
    subscription.Dispose();
}

TEST(IObservableExtension, FirstClickOnlyAndUnsubscribingLeavesTheButton) {
    TestApp app;
    engine::Button* button = engine::GameObject::Create("Button")->AddComponent<engine::Button>();
    int clicks = 0;
    // The returned subscription is dropped at once, yet the first click still arrives: letting go
    // of it does not unsubscribe.
    IObservableExtension::OnFirstClickAsObservable(button).Subscribe([&] { ++clicks; });
    button->OnClick.Invoke();
    button->OnClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

// Gives the pool tests a log, a mesh and a material, and empties the static draw queue before and
// after so that counts do not leak between tests.
class DrawMeshInstancedPoolTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Graphics::ClearQueue(); }
    void TearDown() override { engine::Graphics::ClearQueue(); }
    TestApp app;
    engine::Mesh mesh = engine::Mesh::Quad();
    engine::Material material;
};

TEST_F(DrawMeshInstancedPoolTest, DrawsInCallsOfAtMost1023) {
    struct Case {
        int instances;
        int calls;
    };
    DrawMeshInstancedPool pool(&mesh, &material, nullptr);
    // 1024 is the first count to need a second call. The queue is cleared per case because the
    // count would otherwise add up.
    for (const Case& c : {Case{2046, 2}, Case{1024, 2}, Case{1023, 1}, Case{1, 1}, Case{0, 0}}) {
        engine::Graphics::ClearQueue();
        pool.Clear();
        for (int i = 0; i < c.instances; ++i) pool.Add(engine::Matrix4x4::Translate({float(i), 0, 0}));
        pool.Draw();
        EXPECT_EQ(engine::Graphics::QueuedCallCount(), c.calls) << c.instances;
    }
    EXPECT_EQ(pool.Size(), 2046); // blocks are kept
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(DrawMeshInstancedPoolTest, InstanceLivesInItsBlockSlot) {
    DrawMeshInstancedPool pool(&mesh, &material, nullptr);
    for (int i = 0; i < 1030; ++i) pool.Add({float(i), 1, 2}, engine::Quaternion::Identity(), {1, 1, 1});
    EXPECT_EQ(pool.DrawCount(), 1030);
    // Instance 1025 lies past the first 1023, so the lookup must cross from one block into the
    // next.
    EXPECT_EQ(pool.MatrixAt(1025), engine::Matrix4x4::TRS({1025, 1, 2}, engine::Quaternion::Identity(), {1, 1, 1}));
}

TEST_F(DrawMeshInstancedPoolTest, SettingOutsideItsEnumerationIsReportedAndTakenAsOff) {
    // 9 and 3 are cast in on purpose. The constructor must still give a usable pool, with both
    // settings read back as Off and one message per bad parameter.
    DrawMeshInstancedPool pool(&mesh, 0, &material, nullptr, static_cast<ShadowCastingMode>(9), false, 0, nullptr,
                               static_cast<LightProbeUsage>(3));
    EXPECT_EQ(pool.GetShadowCastingMode(), ShadowCastingMode::Off);
    EXPECT_EQ(pool.GetLightProbeUsage(), LightProbeUsage::Off);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "ArgumentOutOfRangeException"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Parameter name: shadowCastingMode; actual value = 9"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Parameter name: lightProbeUsage; actual value = 3"));
}

} // namespace
} // namespace tessmark
