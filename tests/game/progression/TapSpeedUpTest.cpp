// A tap on the map speeds the game up: real mouse presses and drags on the map's input catcher,
// the 30 px limit of the summed drag, the game mode, the feature switch and a gift name that is
// missing or unknown.
#include "game/config/ConfigAssets.h"
#include "game/core/MGameplayTime.h"
#include "tests/game/progression/TutorialFixture.h"

namespace game::test {
namespace {

using engine::Vector2;

class TapSpeedUp : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        StoreFlags({"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                    "RoadsUpgradeTutorialCompleted"});
    }
    void PlayWith(const std::function<void(FeaturesConfig&)>& change) {
        const std::shared_ptr<const FeaturesConfig> shipped = ConfigAssets::Load<FeaturesConfig>("FeaturesConfig");
        auto features = std::make_shared<FeaturesConfig>(shipped ? *shipped : FeaturesConfig{});
        change(features.get()[0]);
        Options.Features = features;
        ASSERT_TRUE(Play());
        Clock = tessmark::Managers::Resolve<MGameplayTime>();
        ASSERT_NE(Clock, nullptr);
        Clock->SpeedUpActivated.Subscribe([this] { ++Granted; });
    }
    // A press on open map, one mouse move per step (one frame each) and the release. The event
    // system starts a drag at the move that passes its threshold, so each step here is counted whole.
    void Gesture(const std::vector<Vector2>& steps) {
        Vector2 at = kOpenMap;
        PushMouse(SDL_MOUSEMOTION, at);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        App.Step();
        for (Vector2 step : steps) {
            at = at + step;
            PushMouse(SDL_MOUSEMOTION, at);
            App.Step();
        }
        MouseUp(at);
    }
    static constexpr Vector2 kOpenMap{270.0f, 560.0f};
    MGameplayTime* Clock = nullptr;
    int Granted = 0;
};

TEST_F(TapSpeedUp, AReleaseGrantsWhenTheSummedDragStaysUnderThirtyPixels) {
    PlayWith([](FeaturesConfig& f) { f.EnableOnTapSpeedUp = true; });
    struct Case {
        const char* Name;
        std::vector<Vector2> Steps;
        bool Grants;
    };
    const std::vector<Case> cases{
        {"a tap", {}, true},
        {"29 px", {{29.0f, 0.0f}}, true},
        {"30 px", {{30.0f, 0.0f}}, false},
        {"21 + 21 px on a diagonal (29.7)", {{21.0f, 21.0f}}, true},
        {"22 + 22 px on a diagonal (31.1)", {{22.0f, 22.0f}}, false},
        {"80 px out and back", {{40.0f, 0.0f}, {40.0f, 0.0f}, {-40.0f, 0.0f}, {-40.0f, 0.0f}}, true},
    };
    for (const Case& c : cases) {
        const int before = Granted;
        Gesture(c.Steps);
        App.StepFor(0.1);
        EXPECT_EQ(Granted - before, c.Grants ? 1 : 0) << c.Name;
    }
    // A long press without movement is a tap too.
    const int before = Granted;
    PushMouse(SDL_MOUSEMOTION, kOpenMap);
    PushMouse(SDL_MOUSEBUTTONDOWN, kOpenMap);
    App.StepFor(3.0);
    MouseUp(kOpenMap);
    EXPECT_EQ(Granted - before, 1);
    EXPECT_FALSE(Clock->ActiveMultipliers().empty()) << "the gift's speed-up runs";
}

TEST_F(TapSpeedUp, NoGrantOutsideGameplayOrWithTheFeatureOff) {
    PlayWith([](FeaturesConfig& f) { f.EnableOnTapSpeedUp = true; });
    tessmark::Managers::Resolve<MGameMode>()->CurrentGameMode.SetValue(GameMode::ContinentSelection);
    Gesture({});
    App.StepFor(0.1);
    EXPECT_EQ(Granted, 0);
}

TEST_F(TapSpeedUp, WithTheFeatureOffNoTapGrants) {
    PlayWith([](FeaturesConfig& f) { f.EnableOnTapSpeedUp = false; });
    Gesture({});
    Gesture({{5.0f, 5.0f}});
    App.StepFor(0.1);
    EXPECT_EQ(Granted, 0);
}

TEST_F(TapSpeedUp, AnEmptyOrUnknownGiftIsLoggedWithTheFileAndFieldAndGrantsNothing) {
    for (const char* name : {"", "GiftThatIsNotThere"}) {
        PlayWith([name](FeaturesConfig& f) {
            f.EnableOnTapSpeedUp = true;
            f.OnTapSpeedUpGift = name;
        });
        App.ClearLogs();
        Gesture({});
        App.StepFor(0.1);
        EXPECT_EQ(Granted, 0) << name;
        EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "FeaturesConfig.json: OnTapSpeedUpGift")) << name;
        NewRun();
        Granted = 0;
    }
}

TEST_F(TapSpeedUp, TheTutorialTapsUnderItsTextAndEndsOnTheThirdSpeedUp) {
    engine::PlayerPrefs::DeleteKey("OnTapSpeedUpTutorialCompleted");
    engine::PlayerPrefs::DeleteKey("UpgradeTutorialCompleted");
    engine::PlayerPrefs::DeleteKey("RoadsUpgradeTutorialCompleted");
    PlayWith([](FeaturesConfig& f) { f.EnableOnTapSpeedUp = true; });
    // It waits for a second road the player builds unprompted.
    ASSERT_TRUE(DragFirstRoad());
    Data->CCData->Money = 10000.0;
    App.StepFor(5.0);
    EXPECT_FALSE(TapText()->IsOpen.Value());
    MouseDrag({ScreenOf(City(1)), ScreenOf(City(2))});
    ASSERT_TRUE(StepUntil([] { return CPairedRoad::GetAllComponents().Count() > 1; }, 2.0));
    ASSERT_TRUE(StepUntil([] { return TapText()->IsOpen.Value() && FingerShown(); }, 4.0));
    App.StepFor(0.6);
    const Vector2 tap = ScreenOf(TapText()->FingerTapPoint());
    EXPECT_LT((Finger()->ScreenPoint() - tap).Magnitude(), 3.0f);
    ASSERT_TRUE(Device.SaveScreenshot(Shot("tutorial_tap_speed_up")));
    for (int i = 0; i < 2; ++i) {
        Click(tap);
        App.StepFor(0.2);
        EXPECT_TRUE(TapText()->IsOpen.Value()) << "tap " << i + 1;
    }
    Click(tap);
    ASSERT_TRUE(StepUntil([&] { return Data->OnTapSpeedUpTutorialCompleted.Value(); }, 1.0));
    ASSERT_TRUE(StepUntil([] { return !TapText()->IsOpen.Value(); }, 1.0));
    EXPECT_EQ(Granted, 3);
}

} // namespace
} // namespace game::test
