/*
 * Plays a stored continent and checks the emoji popups that appear over cities when a road is
 * built or a grade rises. Emojis share the LCIncomeText component with the income popups, so they
 * are told apart by CountsAgainstCap being false. A test calls PlayWith first, as that sets the
 * World pointer which Emojis reads through; then it causes a change, steps time and compares the
 * popups' start positions with the cities.
 */
#include "engine/core/Find.h"
#include "game/world/LCIncomeText.h"
#include "game/world/LightWorld.h"
#include "game/world/MEmojis.h"
#include "game/world/MFastWorld.h"
#include "game/world/MIncomeText.h"
#include "tests/game/world/PlayFixture.h"

#include <fmt/format.h>

namespace game::test {
namespace {

// Continent 0's start area: cities 0 and 1 joined by a road, cities 2 and 3 not yet connected.
constexpr const char* kRecord =
    R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],"Money":100000,)"
    R"("CurrentLevelProgress":0,"ConnectedCitiesCount":2,"CitiesData":[{"Grade":1},{"Grade":1},{"Grade":0},{"Grade":0}],)"
    R"("RoadsData":[{"Grade":1,"City1":0,"City2":1}]})";

class EmojiPopups : public PlayFixture {
protected:
    // The record is stored before Play so the game starts from it. The wait of up to 2 s ends when
    // city 0 lists its road, so a test does not begin with the recorded road half built.
    bool PlayWith() {
        StoreRecord(0, kRecord);
        if (!Play()) return false;
        World = tessmark::Managers::Resolve<MFastWorld>()->World();
        return World != nullptr && StepUntil([&] { return City(0) != nullptr && !City(0)->ConnectedRoads.empty(); }, 2.0);
    }
    // The emoji popups alive now: the light popups that do not count against the income cap.
    std::vector<engine::Vector3> Emojis() {
        // Takes StartPos, not a current position, so Over can still match a popup that has already
        // risen.
        std::vector<engine::Vector3> at;
        World->Filter(LightWorld::Mask<LCIncomeText>(), 0, 512).ForEach([&](int entity) {
            const LCIncomeText& t = World->Get<LCIncomeText>(entity);
            if (!t.CountsAgainstCap) at.push_back(t.StartPos);
        });
        return at;
    }
    // A popup starts at its city's x and y but 7 lower in z: for a city at z = 0 it is expected at
    // z = -7, within 0.001 on each axis.
    static bool Over(engine::Vector3 popup, const CCity* city) {
        const engine::Vector3 c = city->GetTransform()->GetPosition();
        return std::abs(popup.x - c.x) < 1e-3f && std::abs(popup.y - c.y) < 1e-3f && std::abs(popup.z - (c.z - 7.0f)) < 1e-3f;
    }

    LightWorld* World = nullptr;
};

TEST_F(EmojiPopups, ANewRoadGivesOneEmojiPerEndCityHalfASecondLater) {
    ASSERT_TRUE(PlayWith());
    EXPECT_TRUE(Emojis().empty()) << "the grades and the road of the record show none";
    MIncomeText* income = tessmark::Managers::Resolve<MIncomeText>();
    MouseDrag({ScreenOf(City(1)), ScreenOf(City(2))});
    ASSERT_EQ(City(2)->ConnectedRoads.size(), 1u);
    App.StepFor(0.3);
    EXPECT_TRUE(Emojis().empty()) << "not before half a second";
    const int counted = income->CurrentSpawnedTextCount;
    App.StepFor(0.3);
    const std::vector<engine::Vector3> shown = Emojis();
    ASSERT_EQ(shown.size(), 2u);
    // The filter promises no order, so either city may come first.
    EXPECT_TRUE((Over(shown[0], City(1)) && Over(shown[1], City(2))) || (Over(shown[0], City(2)) && Over(shown[1], City(1))));
    // At most, not equal: income popups may end in these 0.3 s and lower the count.
    EXPECT_LE(income->CurrentSpawnedTextCount, counted) << "emojis leave the income popups' count alone";
    App.StepFor(1.2);
    EXPECT_TRUE(Emojis().empty()) << "they rise, fade and go back to the pool";
}

TEST_F(EmojiPopups, AGradeAboveOneGivesOneAndAnEmptyPictureListGivesNone) {
    ASSERT_TRUE(PlayWith());
    City(0)->Grade.SetValue(2);
    App.StepFor(0.6);
    ASSERT_EQ(Emojis().size(), 1u);
    EXPECT_TRUE(Over(Emojis()[0], City(0)));
    App.StepFor(1.2);

    MEmojis* emojis = tessmark::Managers::Resolve<MEmojis>();
    emojis->PositiveEmojisSprites.clear();
    App.ClearLogs();
    City(0)->Grade.SetValue(3);
    City(1)->Grade.SetValue(2);
    App.StepFor(0.6);
    EXPECT_TRUE(Emojis().empty()) << "no popup without a picture";
    // Two grades changed but one line is expected: the error is not repeated for each city.
    EXPECT_EQ(App.CountLogs(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "no positive emoji pictures"));
}

} // namespace
} // namespace game::test
