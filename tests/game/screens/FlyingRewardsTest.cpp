// Reward icons flying to the top bar and the booster timer in the real game.
#include "game/core/CountdownFormat.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/screens/UIPBoosterTimer.h"
#include "game/screens/UIPFlyingItems.h"
#include "game/screens/UIPInGameTopPanel.h"

#include "engine/core/Time.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "tests/game/world/PlayFixture.h"
#include "tests/support/CountAllocations.h"

#include <chrono>
#include <filesystem>

namespace game::test {
namespace {

using namespace std::chrono_literals;

// Checks the countdown's text and then, in a running game, the reward icons that fly to the top
// bar. UIPFlyingItems keeps a pool of icons for each sprite and gives every flight a run of
// neighbouring icons, recorded as a half-open range and released when the flight ends.
// MGiftFxSpawn sits above it: it picks the sprite, the target and the number of icons for a gift
// and returns a task that completes after the animation. An amount handed to AnimateItemsFly flies
// one icon fewer, which explains most of the numbers expected here.
TEST(CountdownFormat, HoursWithinTheDayMinutesAndSecondsTwoDigitsEach) {
    struct Case {
        CountdownFormat::TimeSpan span;
        const char* expected;
    };
    // Whole days are dropped, so 26 h reads as 02. Fractions are cut and not rounded, so 9.8 s
    // reads as 09 and 999 ms as 00. A negative span loses its sign.
    const Case cases[] = {
        {std::chrono::duration_cast<CountdownFormat::TimeSpan>(1h + 5min + 9800ms), "01:05:09"},
        {26h, "02:00:00"},
        {std::chrono::duration_cast<CountdownFormat::TimeSpan>(24h * 6 + 23h + 59min + 59s), "23:59:59"},
        {CountdownFormat::TimeSpan::zero(), "00:00:00"},
        {std::chrono::duration_cast<CountdownFormat::TimeSpan>(999ms), "00:00:00"},
        {std::chrono::duration_cast<CountdownFormat::TimeSpan>(-5s), "00:00:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(CountdownFormat::HoursMinutesSeconds(c.span), c.expected);
}

class FlyingRewards : public PlayFixture {
protected:
    // The screens and the manager are looked up only after Play has brought the game up. A fatal
    // failure in here keeps the test body from running, so the tests use the three pointers
    // without checking them again.
    void SetUp() override {
        PlayFixture::SetUp();
        ASSERT_TRUE(Play());
        Overlay = tessmark::UIM::ResolveUIEntity<UIPFlyingItems>();
        Top = tessmark::UIM::ResolveUIEntity<UIPInGameTopPanel>();
        Fx = tessmark::Managers::Resolve<MGiftFxSpawn>();
        ASSERT_NE(Overlay, nullptr);
        ASSERT_NE(Top, nullptr);
        ASSERT_NE(Fx, nullptr);
        // The effect's references arrive in the background after start-up.
        ASSERT_TRUE(StepUntil([this] { return Fx->HasKeysTarget(); }, 5.0));
    }

    // A sprite of its own, so a test starts pools where it wants them.
    static std::shared_ptr<engine::Sprite> FreshSprite() { return engine::Sprite::Create(engine::ShapeSprites::White()); }

    // Counts the images that are enabled and ignores the recorded ranges. Comparing the two
    // reveals an icon left visible after its flight has given up its range.
    int Shown(const UIPFlyingItems::ItemTypePool& pool) const {
        int shown = 0;
        for (const auto& item : pool.ItemList) shown += item.Image->IsEnabled() ? 1 : 0;
        return shown;
    }

    // These three are looked up by SetUp and belong to the game; the fixture does not delete them.
    UIPFlyingItems* Overlay = nullptr;
    UIPInGameTopPanel* Top = nullptr;
    MGiftFxSpawn* Fx = nullptr;
};

TEST_F(FlyingRewards, TheFirstSpriteTakesTheIconsOfCreationAndLaterOnesStartAtAPowerOfTwo) {
    auto first = FreshSprite();
    Overlay->AnimateItemsFly(engine::Vector2{0.5f, 0.5f}, engine::Vector2{0.5f, 0.9f}, first, 10, 0.75f, 0.5f);
    const UIPFlyingItems::ItemTypePool* pool = Overlay->PoolOf(first.get());
    ASSERT_NE(pool, nullptr);
    // The first sprite takes over the 32 icons that already exist. The check of ItemsMade below
    // confirms that none were made for it.
    EXPECT_EQ(pool->ItemList.size(), 32u);
    EXPECT_EQ(Overlay->ItemsMade(), UIPFlyingItems::kStartItems);
    ASSERT_EQ(pool->ActiveRanges.size(), 1u);
    // The end is exclusive: {0, 9} stands for icons 0 to 8, nine icons for an amount of 10.
    EXPECT_EQ(pool->ActiveRanges[0], (tessmark::Int2{0, 9}));
    EXPECT_EQ(Shown(*pool), 9);
    Overlay->AnimateItemsFly(engine::Vector2{0.5f, 0.5f}, engine::Vector2{0.5f, 0.9f}, first, 10, 0.75f, 0.5f);
    // The first flight is still running, so the second begins where its range ends: 9 + 9 = 18,
    // which still fits into the 32.
    EXPECT_EQ(pool->ActiveRanges.back(), (tessmark::Int2{9, 18}));

    auto second = FreshSprite();
    Overlay->AnimateItemsFly(engine::Vector2{0.5f, 0.5f}, engine::Vector2{0.5f, 0.9f}, second, 10, 0.75f, 0.5f);
    const UIPFlyingItems::ItemTypePool* secondPool = Overlay->PoolOf(second.get());
    ASSERT_NE(secondPool, nullptr);
    // No icons of creation are left for a second sprite, so its pool starts at 16, the first power
    // of two that holds the flight.
    EXPECT_EQ(secondPool->ItemList.size(), 16u);
    EXPECT_EQ(Shown(*secondPool), 9);
}

TEST_F(FlyingRewards, AFirstFlightAboveTheIconsOfCreationGrowsItsPool) {
    auto sprite = FreshSprite();
    Overlay->AnimateItemsFly(engine::Vector2{0.5f, 0.5f}, engine::Vector2{0.5f, 0.9f}, sprite, 40, 0.75f, 0.5f);
    const UIPFlyingItems::ItemTypePool* pool = Overlay->PoolOf(sprite.get());
    ASSERT_NE(pool, nullptr);
    // An amount of 40 does not fit into 32. The pool gains 64, the next power of two above 40, and
    // keeps its first icons, giving 96. The flight still starts at index 0 and spans old and new
    // icons.
    EXPECT_EQ(pool->ItemList.size(), 32u + 64u);
    EXPECT_EQ(pool->ActiveRanges[0], (tessmark::Int2{0, 39}));
    EXPECT_EQ(Shown(*pool), 39);
}

TEST_F(FlyingRewards, NewFlightsFindTheGapsBetweenRunningOnesAndEndedFlightsHideTheirIcons) {
    auto sprite = FreshSprite();
    // The number of icons is one below the amount, so fly(3, ...) takes two and fly(2, ...) takes
    // one.
    auto fly = [&](int amount, float duration) {
        Overlay->AnimateItemsFly(engine::Vector2{0.5f, 0.5f}, engine::Vector2{0.5f, 0.9f}, sprite, amount, duration, 0.5f);
    };
    fly(10, 0.75f);
    const UIPFlyingItems::ItemTypePool* pool = Overlay->PoolOf(sprite.get());
    ASSERT_NE(pool, nullptr);
    fly(3, 0.1f);
    EXPECT_EQ(pool->ActiveRanges.back(), (tessmark::Int2{9, 11}));
    // Placed after the short flight, so that when the short one ends it leaves a gap of two icons,
    // 9 and 10, between two running flights.
    fly(10, 0.75f);
    EXPECT_EQ(pool->ActiveRanges.back(), (tessmark::Int2{11, 20}));
    // The short flight ends first (at 1.1 x 0.1 s); a new one of three fits its gap, kept in order.
    App.StepFor(0.2);
    // Only the short flight is over after 0.2 s; the long ones last until 1.1 x 0.75 = 0.825 s.
    ASSERT_EQ(pool->ActiveRanges.size(), 2u);
    fly(2, 0.75f);
    ASSERT_EQ(pool->ActiveRanges.size(), 3u);
    // The new range stands at index 1 and not at the back, because the list is kept in order of
    // position and not of launch.
    EXPECT_EQ(pool->ActiveRanges[1], (tessmark::Int2{9, 10}));
    // Equal ends are allowed, since ranges are half-open: {0, 9} and {9, 10} touch without sharing
    // an icon.
    for (size_t i = 1; i < pool->ActiveRanges.size(); ++i)
        EXPECT_LE(pool->ActiveRanges[i - 1].y, pool->ActiveRanges[i].x) << "runs overlap or are out of order";
    // Hiding the overlay ends every flight with its icons hidden.
    tessmark::TaskExtension::RunParallel(Overlay->Hide(false));
    App.StepFrames(2);
    EXPECT_TRUE(pool->ActiveRanges.empty());
    EXPECT_EQ(Shown(*pool), 0);
    // Flights that run out end by 1.1 x their duration the same way.
    fly(10, 0.5f);
    // Just past the end at 1.1 x 0.5 = 0.55 s.
    App.StepFor(0.6);
    EXPECT_TRUE(pool->ActiveRanges.empty());
    EXPECT_EQ(Shown(*pool), 0);
}

TEST_F(FlyingRewards, TenFlightsOfNineIconsAllocateNothingWhileTheyFly) {
    auto sprite = FreshSprite();
    // Ten flights of nine icons need 90 at the same time, all from the pool of one sprite.
    auto flyTen = [&] {
        for (int i = 0; i < 10; ++i)
            Overlay->AnimateItemsFly(engine::Vector2{0.1f * static_cast<float>(i), 0.3f}, engine::Vector2{0.5f, 0.95f}, sprite, 10, 0.75f, 0.5f);
    };
    // The first round grows the pool to its size; the second only borrows.
    flyTen();
    // Longer than the 0.825 s a flight lasts, so every icon of the first round is free again
    // before the second begins.
    App.StepFor(1.0);
    flyTen();
    // The launch and the first two frames are left out of the count; only steady flying has to do
    // without allocations.
    App.StepFrames(2);
    const long before = engine::test::AllocationCount();
    App.StepFrames(30);
    EXPECT_EQ(engine::test::AllocationCount() - before, 0);
    // Shows that the counted frames had all ten flights in the air. Had they ended earlier, the
    // zero above would be worth little.
    EXPECT_EQ(Overlay->RunningFlights(), 10);
}

TEST_F(FlyingRewards, EachIconArrivesOnceAndAFlightOfOneFliesNone) {
    engine::ReactiveCommand<> reached;
    int arrivals = 0;
    auto subscription = reached.Subscribe([&] { ++arrivals; });
    // Six gives five arrivals and the flight of one below gives none, so the shared counter must
    // end at exactly 5. An icon reporting twice would push it higher.
    Overlay->AnimateItemsFly(engine::Vector2{0.2f, 0.2f}, engine::Vector2{0.8f, 0.8f}, FreshSprite(), 6, 0.5f, 0.5f, &reached);
    Overlay->AnimateItemsFly(engine::Vector2{0.2f, 0.2f}, engine::Vector2{0.8f, 0.8f}, FreshSprite(), 1, 0.5f, 0.5f, &reached);
    App.StepFor(1.0);
    EXPECT_EQ(arrivals, 5);
}

TEST_F(FlyingRewards, AStoppedClockFreezesFlightsAndTheEffectsWait) {
    const engine::RectTransform* from = Top->LevelIconRt();
    bool done = false;
    // The coroutine reaches its captures through the lambda object, so the lambda has to be a
    // named local that outlives the task. Calling a temporary would leave the references dangling.
    auto run = [&]() -> engine::Task<void> {
        co_await Fx->SpawnMoneyFx(from, 9);
        done = true;
    };
    engine::Task<void> task = run();
    // The effect is started before the clock stops, so the test covers a flight that is already
    // under way.
    engine::Time::SetTimeScale(0.0f);
    App.StepFor(2.0);
    EXPECT_FALSE(done);
    EXPECT_GT(Overlay->RunningFlights(), 0);
    // The scale is static and shared with the whole game, so it has to be put back for the effect
    // to finish. The step below allows the full duration again, as the stopped time does not
    // count.
    engine::Time::SetTimeScale(1.0f);
    App.StepFor(Fx->AnimationDuration + 0.05);
    EXPECT_TRUE(done);
}

TEST_F(FlyingRewards, GiftEffectsFlyTheirKindsCountAndCompleteAfterTheDuration) {
    struct Case {
        const char* what;
        GiftType type;
        int count; // -1: the form without a count
        int icons;
        bool waits;
    };
    // The number of icons is held between 1 and 9, hence 25 becomes 9 and 0 becomes 1. Kinds
    // without an animation launch nothing, whatever count is given, and their task is complete at
    // once.
    const Case cases[] = {
        {"money", GiftType::Money, -1, 9, true},
        // Crystals land on the top bar's crystals icon, once the bar shows crystals.
        {"crystals, 25 clamped to 9", GiftType::Crystals, 25, Top->CrystalsIconRt() != nullptr ? 9 : 0, true},
        {"keys, 0 raised to 1", GiftType::Keys, 0, 1, true},
        {"booster", GiftType::Booster, -1, 1, true},
        {"speed-up", GiftType::SpeedUp, -1, 1, true},
        {"experience", GiftType::Experience, 3, 3, true},
        {"skin", GiftType::Skin, -1, 0, false},
        {"skin with a count", GiftType::Skin, 3, 0, false},
        {"none", GiftType::None, -1, 0, false},
    };
    // The booster's target shows only while a booster runs.
    Meta->AddBoosterTime(120);
    App.StepFrames(3);
    const engine::RectTransform* from = Top->MoneyIconRt();
    for (const Case& c : cases) {
        // Otherwise icons of an earlier case could vanish during this one and spoil the difference
        // taken from the number shown before.
        App.StepFor(1.0); // earlier flights end
        EXPECT_EQ(MGiftFxSpawn::HasAnimationForGiftType(c.type), c.waits) << c.what;
        std::shared_ptr<engine::Sprite> sprite = Fx->SpriteFor(c.type);
        // Both the sprite and its pool may be missing here, and a missing pool counts as 0 icons.
        // A first flight creates the pool, which is why it is looked up again after the launch.
        const UIPFlyingItems::ItemTypePool* pool = sprite ? Overlay->PoolOf(sprite.get()) : nullptr;
        const int before = pool != nullptr ? Shown(*pool) : 0;
        bool done = false;
        auto run = [&]() -> engine::Task<void> {
            if (c.count < 0) co_await Fx->SpawnGiftFx(c.type, from);
            else co_await Fx->SpawnGiftFx(c.type, from, c.count);
            done = true;
        };
        // The task runs up to its first wait as soon as it is called. The icon count and the done
        // flag are therefore checked without stepping a frame.
        engine::Task<void> task = run();
        pool = sprite ? Overlay->PoolOf(sprite.get()) : nullptr;
        EXPECT_EQ((pool != nullptr ? Shown(*pool) : 0) - before, c.icons) << c.what;
        EXPECT_EQ(done, !c.waits) << c.what;
        // Stops 0.05 s short of the duration, and the next step ends 0.05 s beyond it. Together
        // they pin the completion to that window.
        App.StepFor(Fx->AnimationDuration - 0.05);
        EXPECT_EQ(done, !c.waits) << c.what;
        App.StepFor(0.1);
        EXPECT_TRUE(done) << c.what;
    }
}

TEST_F(FlyingRewards, TheMapFormOfMoneyPassesItsAmountAndTheUiFormAddsOne) {
    auto sprite = Fx->SpriteFor(GiftType::Money);
    ASSERT_NE(sprite, nullptr);
    // Lets flights from the start of the game end, as the counts below are totals and not
    // differences.
    App.StepFor(1.0);
    engine::Task<void> map = Fx->SpawnMoneyFx(City(0) != nullptr ? City(0)->GetTransform() : Played()->GetTransform(), 10);
    const UIPFlyingItems::ItemTypePool* pool = Overlay->PoolOf(sprite.get());
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(Shown(*pool), 9);
    engine::Task<void> ui = Fx->SpawnMoneyFx(Top->KeyIconRt(), 10);
    // The map form hands on 10 and shows nine icons. This form hands on 11 and shows ten more, 19
    // in all while both are flying.
    EXPECT_EQ(Shown(*pool), 19);
}

TEST_F(FlyingRewards, TheBoosterTimerCountsDownInHoursMinutesAndSecondsAndIsTheBoostersTarget) {
    auto* timer = tessmark::UIM::ResolveUIEntity<UIPBoosterTimer>();
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(timer->IconRt(), nullptr);
    Meta->AddBoosterTime(3600 + 5 * 60 + 10);
    App.StepFrames(3);
    EXPECT_TRUE(timer->IsOpen.Value());
    // 3910 s were added, which is 01:05:10. The frames stepped since then have used up a little of
    // it, and the cut fraction turns that into 09.
    EXPECT_EQ(timer->TimeLabel()->GetText(), "01:05:09");
    App.StepFor(1.0);
    EXPECT_EQ(timer->TimeLabel()->GetText(), "01:05:08");
}

TEST_F(FlyingRewards, PictureOfCoinsAndCrystalsOnTheirWayToTheTopBar) {
    // The booster has to run before its effect is launched, because its target is shown only then.
    Meta->AddBoosterTime(125);
    App.StepFrames(3);
    const engine::RectTransform* from = Top->LevelIconRt();
    engine::Task<void> money = Fx->SpawnGiftFx(GiftType::Money, from);
    engine::Task<void> booster = Fx->SpawnIncomeBoosterFx(City(0) != nullptr ? City(0)->GetTransform() : Played()->GetTransform(), 3);
    // Well inside the flight, so the picture catches icons between start and target.
    App.StepFor(0.45);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/flying-rewards.png"));
    // Some coins are on screen between the start and the money icon.
    auto sprite = Fx->SpriteFor(GiftType::Money);
    const UIPFlyingItems::ItemTypePool* pool = Overlay->PoolOf(sprite.get());
    ASSERT_NE(pool, nullptr);
    EXPECT_GT(Shown(*pool), 0);
}

} // namespace
} // namespace game::test
