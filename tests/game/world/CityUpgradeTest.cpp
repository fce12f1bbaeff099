/*
 * Checks upgrading a city from the map: a tap opens a popup over the city, and one of its buttons
 * raises the grade for money or for a watched rewarded ad. PlayWith starts the game from a written
 * record and waits until the road and the ads are ready; Tap then clicks the city and lets the
 * camera settle. From there the tests read the popup, the city's observable values, the saved
 * record and the pixels on screen. The ad settings are shared static state, so a test changes them
 * before PlayWith and the fixture resets them around each test.
 */
#include "engine/render/Screen.h"
#include "engine/render/SpriteCatalogue.h"
#include "engine/ui/Text.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "game/config/MConfig.h"
#include "game/config/SkinsConfig.h"
#include "game/core/UtilityCalculations.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/world/ESCityView.h"
#include "game/world/LCCityView.h"
#include "game/world/MFastWorld.h"
#include "game/world/MMeta.h"
#include "tests/game/world/PlayFixture.h"
#include "platform/ads/RewardedAds.h"
#include "framework/ui/UIManager.h"
#include "framework/utilities/TaskExtension.h"
#include "game/progression/MMissions.h"
#include "game/screens/UIPDailyRewards.h"
#include "game/screens/UIPChoiceEventPopup.h"
#include "game/screens/UIPConnectionProblemBlock.h"
#include "game/screens/UIPInGameTopPanel.h"
#include "game/screens/UIPNoConnectionBlock.h"
#include "game/screens/UIPRateUsPopup.h"
#include "game/screens/UIPSettingsPopUp.h"

#include <fmt/format.h>

#include <filesystem>

namespace game::test {
namespace {

// Continent 0's start area: cities 0 and 1 joined by a road, city 2 with a grade but no road, city
// 3 not connected.
std::string Record(double money, int grade0 = 1) {
    // The placeholders are filled in order: money, then the grade of city 0. All other grades are
    // fixed, which the tests for cities 2 and 3 rely on.
    return fmt::format(R"({{"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{{"Unlocked":true}}],)"
                       R"("Money":{},"CurrentLevelProgress":0,"ConnectedCitiesCount":2,)"
                       R"("CitiesData":[{{"Grade":{}}},{{"Grade":1}},{{"Grade":1}},{{"Grade":0}}],)"
                       R"("RoadsData":[{{"Grade":1,"City1":0,"City2":1}}]}})",
                       money, grade0);
}

class CityUpgrade : public PlayFixture {
protected:
    // Reset on both sides of a test: here so that nothing left over changes its ads, and in
    // TearDown so that its own changes do not leak out.
    void SetUp() override {
        PlayFixture::SetUp();
        platform::RewardedAds::ResetSettings();
        std::filesystem::create_directories("screenshots");
    }
    void TearDown() override {
        platform::RewardedAds::ResetSettings();
        PlayFixture::TearDown();
    }
    // Starts play from the given record. It returns false when play does not start, the popup is
    // missing or one of the two waits runs out, so use it inside ASSERT_TRUE. Ad settings must be
    // made before the call, because it also waits for the ads to settle.
    bool PlayWith(const std::string& record) {
        StoreRecord(0, record);
        if (!Play()) return false;
        Popup = tessmark::UIM::ResolveUIEntity<UIPCityUpgradePopup>();
        // The stored road stands one frame after the continent became active; the city waits for it.
        // The mediation stand-in loads its first rewarded advertisement a moment after start-up.
        return Popup != nullptr && StepUntil([&] { return City(0) != nullptr && !City(0)->ConnectedRoads.empty(); }, 2.0) &&
               StepUntil([] { return RewardedSettled(); }, 10.0);
    }
    // Says nothing about whether a popup opened; the tests check that themselves, as for some
    // cities none may open.
    void Tap(const CCity* city) {
        Click(ScreenOf(city));
        App.StepFor(0.6); // the camera's move to bring the popup into view
    }
    // The index is the grade minus one: after an upgrade to grade 2 the expected picture is index
    // 1. The skin is the one selected in the player's data.
    std::string SpriteName(const CCity& city, int gradeIndex) const {
        const SkinsConfig* skins = tessmark::Managers::Resolve<MConfig>()->Skins();
        return skins->FindCitySkin(Data->CurrentCitySkinId.Value())->GetCityGradeSprite(city.SetColor, city.SpriteSetNum, gradeIndex);
    }
    static float CircleScale(const CCity& city) { return city.WhiteCircleParent.Get()->GetLocalScale().x; }

    UIPCityUpgradePopup* Popup = nullptr;
};

// Follows one purchase from grade 1 to 2 in three stages: the popup before it, the data right
// after the click, and the animation as time is stepped.
TEST_F(CityUpgrade, ATapOnAConnectedCityOpensThePopupAndBuyingPlaysTheUpgrade) {
    ASSERT_TRUE(PlayWith(Record(1e6)));
    CCity* city = City(0);
    Tap(city);
    ASSERT_TRUE(Popup->IsOpen.Value());
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/city-upgrade-popup.png"));
    // The popup's white body stands over the city, its green button in it.
    const engine::Rect r = Popup->SizeRect()->GetScreenRect();
    EXPECT_GT(r.y, ScreenOf(city).y);
    // Sampled 8 pixels in from the left edge at half height. Screen positions have to go through
    // DeviceY before they can address a pixel of the device.
    const engine::Color32 body = Device.ReadPixel(static_cast<int>(r.x + 8.0f), static_cast<int>(engine::Screen::DeviceY(r.y + r.height * 0.5f)));
    EXPECT_GT(body.r, 230);
    EXPECT_GT(body.b, 230);
    const engine::Vector2 button = ScreenOf(Popup->BuyButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    const engine::Color32 green = Device.ReadPixel(static_cast<int>(button.x), static_cast<int>(engine::Screen::DeviceY(button.y)) + 20);
    // Compares channels rather than one exact colour, so the shade may change as long as the
    // button stays clearly green.
    EXPECT_GT(green.g, green.r + 60);
    EXPECT_EQ(Popup->CurrentCity.Get(), city);
    EXPECT_TRUE(city->Selected.Value());
    EXPECT_EQ(Popup->GradeLabel()->GetText(), "1/3");
    EXPECT_EQ(Popup->CarCountLabel()->GetText(), "x 1");
    // Asked for before the purchase, while the city is still at grade 1; afterwards it would no
    // longer be the price that was paid.
    const double price = tessmark::Managers::Resolve<MMeta>()->CalculateCityUpgradeCost(*city);
    EXPECT_EQ(Popup->CostLabel()->GetText(), UtilityCalculations::FormatDoubleShort(price));
    ASSERT_TRUE(Popup->BuyButton()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(Popup->NotEnoughButton()->GetGameObject()->IsActiveInHierarchy());

    const double before = Money();
    // Kept to tell the old picture from the new one during the shrink.
    const std::shared_ptr<engine::Sprite> grade1 = city->BuildingRenderer.Get()->GetSprite();
    Click(ScreenOf(Popup->BuyButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    // Grade, money and record are checked before any time is stepped by the test: the purchase
    // counts at once and the animation merely follows it.
    EXPECT_EQ(city->Grade.Value(), 2);
    EXPECT_NEAR(Money(), before - price, 1e-6);
    EXPECT_EQ(Data->CCData->CitiesData[0].Grade, 2) << "the grade is written to the record";
    // Shrinking: the picture is still the first grade's, the building smaller than it was.
    EXPECT_LT(city->BuildingTransform.Get()->GetLocalScale().x, 1.0f);
    EXPECT_EQ(city->BuildingRenderer.Get()->GetSprite(), grade1);
    // Enough for the shrink to end and the picture to change, but the building's scale is not
    // checked until it has had time to settle.
    App.StepFor(0.2);
    EXPECT_EQ(city->BuildingRenderer.Get()->GetSprite(), engine::SpriteCatalogue::Get(SpriteName(*city, 1)))
        << "the picture is swapped at the end of the shrink";
    // Grade 2 means a scale of 0.85, up from 0.775 at grade 1.
    EXPECT_NEAR(CircleScale(*city), ESCityView::CircleScaleForGrade(2), 1e-4f);
    App.StepFor(0.55);
    const engine::Vector3 settled = city->BuildingTransform.Get()->GetLocalScale();
    EXPECT_FLOAT_EQ(settled.x, 1.0f);
    EXPECT_FLOAT_EQ(settled.y, 1.0f);
    // The instanced circle follows the bigger white circle.
    const LCCityView& view = tessmark::Managers::Resolve<MFastWorld>()->World()->Get<LCCityView>(city->ViewEntity);
    // Without rotation the first matrix element is the x scale. It is compared with the lossy
    // scale, which includes the parents, and not with the local one.
    EXPECT_NEAR(view.TRSMatrix.m[0][0], city->WhiteCircleT.Get()->GetLossyScale().x, 1e-4f);
    EXPECT_FALSE(Popup->IsOpen.Value()) << "the purchase closes the popup";
    EXPECT_FALSE(city->Selected.Value());
}

TEST_F(CityUpgrade, AGradeZeroCityOrACityWithoutRoadsOpensNothing) {
    ASSERT_TRUE(PlayWith(Record(1e6)));
    // City 2 has a grade but no road, city 3 has grade 0, so each breaks a different condition.
    // The money is ample, so it cannot be the reason that nothing opens.
    for (int id : {2, 3}) {
        Tap(City(id));
        EXPECT_FALSE(Popup->IsOpen.Value()) << "city " << id;
        EXPECT_FALSE(City(id)->Selected.Value()) << "city " << id;
    }
}

// Goes through the popup's other looks in one run: no money and no ad, then money arriving while
// it is open, then a city at the top grade.
TEST_F(CityUpgrade, ShortMoneyShowsTheGreyButtonThatBuysNothingAndTheTopGradeShowsMax) {
    // No advertisement loaded: the grey button stands in for the advertisement one.
    platform::RewardedAds::Settings().Loaded = false;
    ASSERT_TRUE(PlayWith(Record(0.0)));
    CCity* city = City(0);
    Tap(city);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_FALSE(Popup->BuyButton()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(Popup->AdButton()->GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(Popup->NotEnoughButton()->GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/city-upgrade-popup-not-enough.png"));
    Click(ScreenOf(Popup->NotEnoughButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    EXPECT_EQ(city->Grade.Value(), 1);
    // Money that comes while it is open turns the green button on.
    Data->CCData->Money = 1e6;
    App.StepFor(0.1);
    EXPECT_TRUE(Popup->BuyButton()->GetGameObject()->IsActiveInHierarchy());

    // Sets the grade without a purchase. The wait covers the upgrade animation, which the first
    // test finds settled after 0.75 seconds.
    city->Grade.SetValue(3);
    App.StepFor(0.8);
    Tap(city);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_EQ(Popup->GradeLabel()->GetText(), "3/3");
    EXPECT_TRUE(Popup->MaxedPart()->IsActiveInHierarchy());
    EXPECT_FALSE(Popup->NotMaxedPart()->IsActiveInHierarchy());
    EXPECT_NEAR(CircleScale(*city), 1.025f, 1e-4f);
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/city-upgrade-popup-maxed.png"));
}

// One outcome of the advertisement a case, each in a run of its own.
struct AdOutcomeCase {
    platform::RewardedAdOutcome Outcome;
    // Whether the outcome should raise the grade; the expected popup state and the saved grade
    // follow from it.
    bool Upgraded;
};

// Reuses the fixture's setup and helpers and adds the outcome as a parameter.
class CityUpgradeForAnAd : public CityUpgrade, public ::testing::WithParamInterface<AdOutcomeCase> {};

// With no money and an ad loaded, the popup offers the ad button. Just the earned outcome may give
// grade 2; a closed or failed ad leaves grade 1 and the popup open.
TEST_P(CityUpgradeForAnAd, ShortMoneyWithAnAdLoadedBuysTheGradeForAWatchedAdOnlyAndKeepsItAfterAKill) {
    const AdOutcomeCase& c = GetParam();
    // Chosen before play starts; it decides how the ad ends, not whether the button is offered.
    platform::RewardedAds::Settings().Result = c.Outcome;
    ASSERT_TRUE(PlayWith(Record(0.0)));
    CCity* city = City(0);
    Tap(city);
    ASSERT_TRUE(Popup->IsOpen.Value());
    ASSERT_TRUE(Popup->AdButton()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(Popup->NotEnoughButton()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FALSE(Popup->BuyButton()->GetGameObject()->IsActiveInHierarchy());
    // The popup looks alike in all cases up to here and they share the file name, so a single case
    // writes the picture.
    if (c.Upgraded) {
        ASSERT_TRUE(Device.SaveScreenshot("screenshots/city-upgrade-popup-ad.png"));
    }
    // The counter is static, so the test looks at how far it rises and not at its value.
    const int shown = platform::RewardedAds::ShownCount();
    const double money = Money();
    // Taken once, so that both clicks land on the same spot whatever the popup does after the
    // first.
    const engine::Vector2 adButton = ScreenOf(Popup->AdButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    Click(adButton);
    Click(adButton); // while the first advertisement plays
    App.StepFor(2.5);
    // One advertisement asked for per opening at a time (one whose display fails included).
    EXPECT_EQ(platform::RewardedAds::ShownCount(), shown + 1);
    EXPECT_EQ(city->Grade.Value(), c.Upgraded ? 2 : 1);
    // An advertisement takes no money; the ads manager pays its seconds on screen during play.
    EXPECT_GE(Money(), money);
    EXPECT_EQ(Popup->IsOpen.Value(), !c.Upgraded);
    // Killed right away: the watched advertisement's grade was saved with it.
    NewRun();
    ASSERT_TRUE(Play());
    // Read from the loaded record, so it shows what was saved rather than what the map displays.
    EXPECT_EQ(Data->CCData->CitiesData[0].Grade, c.Upgraded ? 2 : 1);
    NewRun();
}

INSTANTIATE_TEST_SUITE_P(Outcomes, CityUpgradeForAnAd,
                         ::testing::Values(AdOutcomeCase{platform::RewardedAdOutcome::Earned, true},
                                           AdOutcomeCase{platform::RewardedAdOutcome::Closed, false},
                                           AdOutcomeCase{platform::RewardedAdOutcome::FailedToShow, false}),
                         [](const ::testing::TestParamInfo<AdOutcomeCase>& outcome) {
                             // Gives each case a readable suffix. Test names must be unique, so a
                             // further outcome needs its own branch: the default would name it
                             // FailedToShow a second time.
                             switch (outcome.param.Outcome) {
                             case platform::RewardedAdOutcome::Earned: return std::string("Earned");
                             case platform::RewardedAdOutcome::Closed: return std::string("Closed");
                             default: return std::string("FailedToShow");
                             }
                         });

TEST_F(CityUpgrade, TheTopGradeBoughtFiresBothMissionCommandsAndATapOnTheOpenCityOpensItAnew) {
    // City 0 starts at grade 2, so a single purchase reaches the top grade of 3 and has to fire
    // both commands.
    ASSERT_TRUE(PlayWith(Record(1e9, 2)));
    auto* missions = tessmark::Managers::Resolve<MMissions>();
    int upgraded = 0, toMax = 0;
    engine::CompositeDisposable bag;
    bag.Add(missions->CityUpgraded.Subscribe([&] { ++upgraded; }));
    bag.Add(missions->CityUpgradedToMax.Subscribe([&] { ++toMax; }));
    auto* ui = tessmark::Managers::Resolve<tessmark::UIManager>();
    int hides = 0, shows = 0;
    // These events come for every screen. The comparison adds 1 for this popup and 0 for any
    // other, and subscribing before the first tap lets that opening count too.
    bag.Add(ui->UiEntityHideBegin.Subscribe([&](tessmark::UIEntity* const& e) { hides += e == Popup; }));
    bag.Add(ui->UiEntityShowBegin.Subscribe([&](tessmark::UIEntity* const& e) { shows += e == Popup; }));
    CCity* city = City(0);
    Tap(city);
    ASSERT_TRUE(Popup->IsOpen.Value());
    Tap(city);
    EXPECT_TRUE(Popup->IsOpen.Value());
    // One show for each tap. The single hide between them proves that the popup was closed and
    // opened anew instead of just staying open.
    EXPECT_EQ(shows, 2);
    EXPECT_EQ(hides, 1) << "the second tap closed it before it opened again";
    EXPECT_EQ(Popup->CurrentCity.Get(), city);
    EXPECT_TRUE(city->Selected.Value());
    EXPECT_EQ(Popup->GradeLabel()->GetText(), "2/3");
    // The car count follows the grade: "x 1" at grade 1 in the first test, "x 2" here.
    EXPECT_EQ(Popup->CarCountLabel()->GetText(), "x 2");
    Click(ScreenOf(Popup->BuyButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    EXPECT_EQ(city->Grade.Value(), 3);
    EXPECT_EQ(upgraded, 1);
    EXPECT_EQ(toMax, 1);
    EXPECT_FALSE(Popup->IsOpen.Value());
}

TEST_F(CityUpgrade, ThePopupFollowsItsCityAsTheCameraMovesAndAClosingPanelClosesIt) {
    ASSERT_TRUE(PlayWith(Record(1e6)));
    CCity* city = City(0);
    Tap(city);
    ASSERT_TRUE(Popup->IsOpen.Value());
    engine::Transform* cam = Camera()->MainCamera()->GetTransform();
    // The shifts add up, since each starts from the camera's last position: after both it stands
    // 0.5 to the left of the start and 1 higher.
    for (const engine::Vector3 shift : {engine::Vector3{1.5f, 0.0f, 0.0f}, engine::Vector3{-2.0f, 1.0f, 0.0f}}) {
        cam->SetPosition(cam->GetPosition() + shift);
        // One frame must be enough for the popup to catch up with the camera.
        App.Step();
        const engine::Rect pivot = Popup->PivotParent()->GetScreenRect();
        const engine::Vector2 at = ScreenOf(city);
        // The pivot is centred on the city horizontally and its y edge lies at the city's height,
        // each within 1.5 pixels.
        EXPECT_NEAR(pivot.x + pivot.width * 0.5f, at.x, 1.5f);
        EXPECT_NEAR(pivot.y, at.y, 1.5f);
    }
    // The top bar is no covering panel; the daily rewards are.
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPInGameTopPanel>(false));
    // Gives a wrong close the chance to happen before the popup is checked.
    App.Step();
    EXPECT_TRUE(Popup->IsOpen.Value());
    tessmark::TaskExtension::RunParallel(tessmark::UIM::ShowPanel<UIPDailyRewards>(false));
    ASSERT_TRUE(StepUntil([&] { return !Popup->IsOpen.Value(); }, 2.0));
    EXPECT_FALSE(city->Selected.Value());
    // Closing must also let go of the city, not just clear its selected mark.
    EXPECT_EQ(Popup->CurrentCity.Get(), nullptr);
}

// The settings, the rate-us question, both connection screens and the choice events cover the map as the daily
// rewards do: each closes a city popup the moment it begins to show.
TEST_F(CityUpgrade, EveryScreenThatCoversTheMapClosesTheCityPopup) {
    ASSERT_TRUE(PlayWith(Record(1e6)));
    CCity* city = City(0);
    // Held as base pointers, so one loop can show and hide screens of different classes. A screen
    // that was not found fails by name in the loop.
    const std::pair<const char*, tessmark::UIEntity*> screens[] = {
        {"settings", tessmark::UIM::ResolveUIEntity<UIPSettingsPopUp>()},
        {"rate us", tessmark::UIM::ResolveUIEntity<UIPRateUsPopup>()},
        {"no connection", tessmark::UIM::ResolveUIEntity<UIPNoConnectionBlock>()},
        {"connection problem", tessmark::UIM::ResolveUIEntity<UIPConnectionProblemBlock>()},
        {"choice event", tessmark::UIM::ResolveUIEntity<UIPChoiceEventPopup>()},
    };
    for (const auto& [name, screen] : screens) {
        ASSERT_NE(screen, nullptr) << name;
        // Opened anew in each round, because the screen of the round before has closed it.
        Tap(city);
        ASSERT_TRUE(StepUntil([&] { return Popup->IsOpen.Value(); }, 2.0)) << name;
        tessmark::TaskExtension::RunParallel(screen->Show(false));
        EXPECT_TRUE(StepUntil([&] { return !Popup->IsOpen.Value(); }, 2.0)) << name;
        EXPECT_FALSE(city->Selected.Value()) << name;
        // The screen must be gone before the next round, where the city has to be tapped on the
        // map again.
        tessmark::TaskExtension::RunParallel(screen->Hide(false));
        ASSERT_TRUE(StepUntil([&] { return !screen->IsOpen.Value(); }, 2.0)) << name;
    }
}

// Needs no fixture, as the scale is a static function of the grade alone.
TEST(CityLook, TheCircleGrowsWithTheGradeClampedToZeroToFive) {
    // Grades 0 and 1 share the smallest circle, and from 2 to 5 each grade adds 0.175. The values
    // -1 and 9 lie outside the range and must give the same as 0 and 5.
    const std::pair<int, float> cases[] = {{-1, 0.775f}, {0, 0.775f}, {1, 0.775f}, {2, 0.85f}, {3, 1.025f}, {4, 1.2f}, {5, 1.375f}, {9, 1.375f}};
    for (const auto& [grade, scale] : cases) EXPECT_NEAR(ESCityView::CircleScaleForGrade(grade), scale, 1e-5f) << grade;
}

} // namespace
} // namespace game::test
