/*
 * Pins down what ForEach does when its action changes the collection being walked, and what
 * GetRandomElement returns and reports. Lists are walked by position, so edits shift what comes
 * next, while sets and maps are walked with iterators that must survive the erasing of the current
 * element. The random tests check the value returned together with the index written through the
 * out parameter.
 */
#include "framework/utilities/IEnumerableExtension.h"

#include "engine/core/Random.h"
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
    IEnumerableExtension::ForEach(list, [&](int value) {
        seen.push_back(value);
        // Appended during the visit to 1, the new item is reached only because the end is not
        // fixed when the walk starts.
        if (value == 1) list.push_back(3); // may move the storage; the action holds a copy
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));

    // Removing the current element moves the rest up: the walk skips the one that took its place.
    list = {1, 2, 3, 4};
    seen.clear();
    IEnumerableExtension::ForEach(list, [&](int value) {
        seen.push_back(value);
        // Once 2 is gone, 3 sits at index 1, which the walk has already passed, so 4 comes next.
        if (value == 2) list.erase(list.begin() + 1);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));
}

TEST(IEnumerableExtension, ForEachOverASetOrMapSurvivesErasingTheCurrentElement) {
    std::set<int> set{1, 2, 3, 4};
    std::vector<int> seen;
    IEnumerableExtension::ForEach(set, [&](int value) {
        seen.push_back(value);
        // The next position must be taken before the action runs, since erasing invalidates the
        // iterator to the current element.
        if (value % 2 == 0) set.erase(value);
    });
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(set, (std::set<int>{1, 3}));

    std::unordered_map<int, int> map{{1, 10}, {2, 20}, {3, 30}};
    int visited = 0;
    IEnumerableExtension::ForEach(map, [&](const std::pair<const int, int>& entry) {
        ++visited;
        // Copied because entry may refer into the element about to be erased.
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
    EXPECT_EQ(sum, 34);
}

TEST(IEnumerableExtension, RandomElementOfOneIsThatOneAndOfNoneIsLoggedWithIndexMinusOne) {
    TestApp app;
    int index = 5;
    EXPECT_EQ(IEnumerableExtension::GetRandomElement(std::vector<int>{7}, index), 7);
    EXPECT_EQ(index, 0);
    // Reset to 5 so that the -1 below must come from the second call and not be left over.
    index = 5;
    EXPECT_EQ(IEnumerableExtension::GetRandomElement(std::vector<int>{}, index), 0);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Couldn't get random element. Source IEnumerable is empty."));
}

TEST(IEnumerableExtension, RandomElementCoversEveryPosition) {
    engine::Random::InitState(3);
    const std::vector<int> source{0, 1, 2, 3};
    std::vector<int> hits(4, 0);
    // 400 picks over 4 positions average 100 each, and the fixed seed repeats the same picks on
    // every run.
    for (int i = 0; i < 400; ++i) {
        int index = -1;
        const int value = IEnumerableExtension::GetRandomElement(source, index);
        EXPECT_EQ(value, index);
        ++hits[static_cast<size_t>(value)];
    }
    for (int count : hits) EXPECT_GT(count, 50);
}

} // namespace
} // namespace tessmark
