// The no-ads offer in the real game, pressed with the mouse: the HUD button opens the popup, buying
// sets the stored flag at once, hides the button and opens the success popup a quarter second after
// the popup starts to hide; closing changes nothing; interstitials are held back while the popup is
// up; the subtitle's highlight in its colour; a player who bought it before never sees the button; showing the
// popup closes a popup over the map. Pictures of the HUD button and of the popup.
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/screens/UIPCashShopSuccess.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPNoAdsButton.h"
#include "game/screens/UIPNoAdsPopup.h"
#include "game/services/MAds.h"
#include "platform/localization/Localization.h"
#include "tests/game/map/WorldFixture.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>

namespace game::test {
namespace {

class NoAdsOffer : public PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        std::filesystem::create_directories("screenshots");
    }
    // Plays until the gameplay window has brought the no-ads button and its show has ended.
    bool PlayWithButton() {
        if (!Play()) return false;
        App.StepFor(1.2);
        return Button() != nullptr && Popup() != nullptr && Button()->IsOpen.Value();
    }
    static UIPNoAdsButton* Button() { return tessmark::UIM::ResolveUIEntity<UIPNoAdsButton>(); }
    static UIPNoAdsPopup* Popup() { return tessmark::UIM::ResolveUIEntity<UIPNoAdsPopup>(); }
    static UIPCashShopSuccess* Success() { return tessmark::UIM::ResolveUIEntity<UIPCashShopSuccess>(); }
    static bool AdsHeldBack() { return tessmark::Managers::Resolve<MAds>()->IsInterstitialAdsTemporaryDisabled().Value(); }
    void Press(const engine::Button* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }
    bool OpenByTheButton() {
        Press(Button()->Button());
        return StepUntil([] { return Popup()->IsOpen.Value(); }, 1.0) && (App.StepFor(0.5), true);
    }
    engine::Color32 PixelAt(engine::Vector2 screen) {
        return Device.ReadPixel(static_cast<int>(screen.x), static_cast<int>(engine::Screen::DeviceY(screen.y)));
    }
    // Pixels of the label's rect close to the colour, on the screen as drawn.
    int PixelsNear(const engine::Text* label, engine::Color32 colour) {
        const engine::Rect r = label->GetGameObject()->GetComponent<engine::RectTransform>()->GetScreenRect();
        int count = 0;
        for (float y = r.y; y < r.y + r.height; y += 1.0f)
            for (float x = r.x; x < r.x + r.width; x += 1.0f) count += Near(PixelAt({x, y}), colour, 16) ? 1 : 0;
        return count;
    }
};

TEST_F(NoAdsOffer, BuyingFromTheButtonsPopupStoresTheFlagHidesTheButtonAndOpensTheSuccessPopupAQuarterSecondLater) {
    ASSERT_TRUE(PlayWithButton());
    ASSERT_TRUE(Button()->ButtonGO()->IsActiveSelf());
    EXPECT_FALSE(AdsHeldBack());
    ASSERT_TRUE(OpenByTheButton());
    EXPECT_TRUE(AdsHeldBack());

    // Press and release by hand, so the frame of the click is known.
    const engine::Vector2 at = ScreenOf(Popup()->BuyButton()->GetGameObject()->GetComponent<engine::RectTransform>());
    PushMouse(SDL_MOUSEMOTION, at);
    PushMouse(SDL_MOUSEBUTTONDOWN, at);
    App.Step();
    PushMouse(SDL_MOUSEBUTTONUP, at);
    App.Step();
    EXPECT_TRUE(Data->NoAdsPurchased.Value());
    EXPECT_FALSE(Button()->ButtonGO()->IsActiveSelf()) << "the button's face goes in the frame of the purchase";
    EXPECT_FALSE(Popup()->IsOpen.Value()) << "the popup's hide has begun";
    // Stored at once: a kill now keeps the purchase.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NoAdsPurchased", 0), 1);

    App.StepFor(0.2);
    EXPECT_FALSE(Success()->IsOpen.Value()) << "not before a quarter second";
    App.StepFor(0.1);
    EXPECT_TRUE(Success()->IsOpen.Value());
    App.StepFor(1.0);
    EXPECT_FALSE(Button()->IsOpen.Value()) << "the button panel hid itself";
    EXPECT_FALSE(AdsHeldBack()) << "the popup's hide has ended";
    Press(Success()->CloseButton());
    EXPECT_TRUE(StepUntil([] { return !Success()->IsOpen.Value(); }, 1.0));
}

TEST_F(NoAdsOffer, TheCloseButtonOnlyClosesAndLetsInterstitialsBackWhenTheHideEnds) {
    ASSERT_TRUE(PlayWithButton());
    ASSERT_TRUE(OpenByTheButton());
    Press(Popup()->CloseButton());
    EXPECT_FALSE(Popup()->IsOpen.Value());
    App.StepFor(1.0);
    EXPECT_FALSE(AdsHeldBack());
    EXPECT_FALSE(Data->NoAdsPurchased.Value());
    EXPECT_FALSE(Success()->IsOpen.Value());
    EXPECT_TRUE(Button()->IsOpen.Value());
    EXPECT_TRUE(Button()->ButtonGO()->IsActiveSelf());
    // And the button opens it again.
    EXPECT_TRUE(OpenByTheButton());
}

TEST_F(NoAdsOffer, APlayerWhoBoughtItInAnEarlierRunNeverSeesTheButton) {
    ASSERT_TRUE(PlayWithButton());
    ASSERT_TRUE(OpenByTheButton());
    Press(Popup()->BuyButton());
    NewRun();
    ASSERT_TRUE(Play());
    EXPECT_FALSE(Button()->ButtonGO()->IsActiveSelf());
    App.StepFor(1.2);
    EXPECT_FALSE(Button()->IsOpen.Value());
    EXPECT_FALSE(Button()->ButtonGO()->IsActiveSelf());
}

TEST_F(NoAdsOffer, TheSubtitleHighlightsTheSecondTermInItsColourAndFollowsTheLanguageAtTheNextShow) {
    ASSERT_TRUE(PlayWithButton());
    ASSERT_TRUE(OpenByTheButton());
    const std::string colour = Popup()->SubtitleColorString();
    EXPECT_EQ(Popup()->SubTitleText()->GetText(),
              "Play on with no <color=" + colour + ">forced ads</color>, for good");
    EXPECT_EQ(Popup()->SubTitleText()->DrawnText(), "Play on with no forced ads, for good") << "the tags are not drawn";
    // The highlighted words are drawn in the accent orange, the rest in the body colour.
    EXPECT_GT(PixelsNear(Popup()->SubTitleText(), engine::Color::FromBytes(245, 164, 66).ToColor32()), 40);
    EXPECT_GT(PixelsNear(Popup()->SubTitleText(), engine::Color::FromBytes(32, 36, 42).ToColor32()), 40);
    Press(Popup()->CloseButton());
    App.StepFor(1.0);
    ASSERT_TRUE(platform::Localization::SetLanguage("de"));
    ASSERT_TRUE(OpenByTheButton());
    EXPECT_EQ(Popup()->SubTitleText()->GetText(), "Spiel weiter, für immer ohne <color=" + colour + ">Zwangswerbung</color>");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/no-ads-popup-de.png"));
}

TEST(NoAdsSubtitle, EveryMarkerBecomesTheHighlightAndATextWithoutOneStaysAsItIs) {
    struct Case {
        const char* main;
        const char* expected;
    } cases[] = {
        {"No {theAds} here", "No <color=red>ads</color> here"},
        {"Plain text", "Plain text"},
        {"{theAds} and {theAds}", "<color=red>ads</color> and <color=red>ads</color>"},
        {"{theAds}", "<color=red>ads</color>"},
        {"", ""},
        {"{theAd} {theads}", "{theAd} {theads}"},
    };
    for (const Case& c : cases) EXPECT_EQ(UIPNoAdsPopup::ComposeSubTitle(c.main, "ads", "red"), c.expected) << c.main;
}

TEST_F(NoAdsOffer, ShowingThePopupClosesACityPopupOverTheMap) {
    // The start area's first two cities joined by a road, money for an upgrade.
    StoreRecord(0, R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],)"
                   R"("Money":1000000,"ConnectedCitiesCount":2,"CitiesData":[{"Grade":1},{"Grade":1}],)"
                   R"("RoadsData":[{"Grade":1,"City1":0,"City2":1}]})");
    ASSERT_TRUE(Play());
    App.StepFor(1.2);
    auto* cityPopup = tessmark::UIM::ResolveUIEntity<UIPCityUpgradePopup>();
    ASSERT_NE(cityPopup, nullptr);
    ASSERT_TRUE(StepUntil([&] { return City(0) != nullptr && !City(0)->ConnectedRoads.empty(); }, 2.0));
    Click(ScreenOf(City(0)));
    App.StepFor(0.6);
    ASSERT_TRUE(cityPopup->IsOpen.Value());
    tessmark::TaskExtension::RunParallel(Popup()->Show(true));
    App.Step();
    EXPECT_FALSE(cityPopup->IsOpen.Value());
}

TEST_F(NoAdsOffer, PicturesOfTheHudButtonAndOfThePopup) {
    ASSERT_TRUE(PlayWithButton());
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/no-ads-button.png"));
    // The white face of the button with its red tag at the bottom.
    const engine::Rect face = Button()->ButtonGO()->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_TRUE(Near(PixelAt({face.x + 8.0f, face.y + face.height - 8.0f}), engine::Color::White().ToColor32(), 24));
    // With the whole HUD open: the daily-rewards button above it, the mission cards below.
    Data->TotalLevelsGained.SetValue(89);
    App.StepFor(2.0);
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/no-ads-button-full-hud.png"));
    ASSERT_TRUE(OpenByTheButton());
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/no-ads-popup.png"));
    const engine::Rect buy = Popup()->BuyButton()->GetGameObject()->GetComponent<engine::RectTransform>()->GetScreenRect();
    EXPECT_TRUE(Near(PixelAt({buy.x + 20.0f, buy.y + buy.height / 2.0f}), engine::Color::FromBytes(63, 178, 79).ToColor32(), 30));
}

} // namespace
} // namespace game::test
