/*
 * Drives the settings popup with mouse clicks in the running game and checks what each row
 * changes: the stored switches, the language, the rating popup and the consent screens. Most tests
 * start by playing until the HUD's settings button is open and clicking it, then act on the popup
 * that this leaves in the fixture. The tests about remembered values start a new run and read them
 * back through the game. Settings that shape the popup, such as whether GDPR applies, are put in
 * place before play starts.
 */
#include "game/screens/UIPSettingsPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIM.h"
#include "game/config/CashShopItemType.h"
#include "game/core/Events.h"
#include "game/screens/UIPRateUsPopup.h"
#include "game/screens/UIPSettingsButton.h"
#include "platform/consent/ConsentModule.h"
#include "platform/consent/ConsentSettingsEntries.h"
#include "platform/localization/Localization.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>

namespace game::test {
namespace {

class Settings : public PlayFixture {
protected:
    // Sets Popup as a side effect, so a test that skips this must resolve the popup itself.
    // Returns false, for the caller's ASSERT_TRUE, when play fails, either panel is not found, the
    // button is not open yet, or the popup is still closed 0.3 s after the click.
    bool PlayAndOpen() {
        if (!Play()) return false;
        Popup = tessmark::UIM::ResolveUIEntity<UIPSettingsPopUp>();
        auto* button = tessmark::UIM::ResolveUIEntity<UIPSettingsButton>();
        if (Popup == nullptr || button == nullptr || !button->IsOpen.Value()) return false;
        Tap(button->Button());
        App.StepFor(0.3);
        return Popup->IsOpen.Value();
    }
    void Tap(engine::Button* button) { Click(ScreenOf(button->GetGameObject()->GetComponent<engine::RectTransform>())); }

    // Not owned. After NewRun the first test resolves it again rather than using the earlier
    // pointer.
    UIPSettingsPopUp* Popup = nullptr;
};

TEST_F(Settings, SoundAndVibrationSwitchesPersistAcrossARestartAndTheIconsFollow) {
    ASSERT_TRUE(PlayAndOpen());
    // The starting values are read, not assumed, so the expectations below hold whichever way the
    // defaults are set.
    const bool sound = Data->SoundEnabled.Value();
    const bool vibration = Data->VibrationEnabled.Value();
    EXPECT_EQ(Popup->SoundIconShowsOn(), sound);
    Tap(Popup->SoundButton());
    EXPECT_EQ(Data->SoundEnabled.Value(), !sound);
    EXPECT_EQ(Popup->SoundIconShowsOn(), !sound);
    // An odd number of taps ends on the opposite value: starting from true it goes false, true,
    // false.
    Tap(Popup->VibrationButton());
    Tap(Popup->VibrationButton());
    Tap(Popup->VibrationButton());
    EXPECT_EQ(Data->VibrationEnabled.Value(), !vibration);
    EXPECT_EQ(Popup->VibrationIconShowsOn(), !vibration);
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/settings.png"));
    Tap(Popup->CloseButton());
    App.StepFor(0.3);
    EXPECT_FALSE(Popup->IsOpen.Value());

    Data->OnApplicationQuit(); // the player quits: what the host runs on the way out
    NewRun();
    ASSERT_TRUE(Play());
    EXPECT_EQ(Data->SoundEnabled.Value(), !sound);
    EXPECT_EQ(Data->VibrationEnabled.Value(), !vibration);
    // The icons follow the stored values from creation, before the popup ever shows.
    Popup = tessmark::UIM::ResolveUIEntity<UIPSettingsPopUp>();
    ASSERT_NE(Popup, nullptr);
    EXPECT_FALSE(Popup->IsOpen.Value());
    EXPECT_EQ(Popup->SoundIconShowsOn(), !sound);
    EXPECT_EQ(Popup->VibrationIconShowsOn(), !vibration);
}

TEST_F(Settings, LanguagesStepWithWrapAnnounceEachChangeOnceAndAreRemembered) {
    ASSERT_TRUE(PlayAndOpen());
    // The exact list and order matter: with two entries, the second step forward and the step back
    // from the first both have to wrap.
    ASSERT_EQ(Popup->Languages(), (std::vector<std::string>{"en", "de"}));
    int changes = 0;
    // The handler holds a reference to the local counter, so the subscription is disposed before
    // the new run below starts.
    engine::Disposable watch = Events::LocalizationLanguageChanged().Subscribe([&] { ++changes; });
    Tap(Popup->NextLanguage());
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "de");
    EXPECT_EQ(Popup->CurrentLanguage()->GetText(), "Deutsch");
    Tap(Popup->NextLanguage()); // past the end: the first again
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "en");
    Tap(Popup->PrevLanguage()); // before the first: the last
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "de");
    // Three taps went en to de, de to en, en to de; announcing each change twice would give 6.
    EXPECT_EQ(changes, 3);
    watch.Dispose();
    App.Step();

    // Unlike the switches' test, this one does not call OnApplicationQuit first.
    NewRun();
    ASSERT_TRUE(Play());
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "de");
}

TEST_F(Settings, ASavedLanguageWithoutTableIsReportedAndEnglishStays) {
    // Written before Play, so the bad value is already stored when the game starts.
    engine::PlayerPrefs::SetString(platform::Localization::kLanguageKey, "xx");
    engine::PlayerPrefs::Save();
    ASSERT_TRUE(Play());
    EXPECT_EQ(platform::Localization::CurrentLanguage(), "en");
    EXPECT_TRUE(App.HasLog(engine::LogLevel::Error, "\"Localization.Language\""));
}

TEST_F(Settings, TheRateUsRowShowsUntilARatingAndOpensTheRatingAsTheSettingsOwn) {
    platform::ConsentModule::Config().GdprApplies = false; // no consent-management row
    ASSERT_TRUE(PlayAndOpen());
    EXPECT_FALSE(Popup->CmpButton()->GetGameObject()->IsActiveInHierarchy());
    ASSERT_TRUE(Popup->RateUsButton()->GetGameObject()->IsActiveInHierarchy());
    // One row is hidden here, the consent one, so the panel is shorter by one step.
    EXPECT_FLOAT_EQ(Popup->PanelHeight(), Popup->_defaultPanelHeight - Popup->_heightReductionPerButton);
    auto* rateUs = tessmark::UIM::ResolveUIEntity<UIPRateUsPopup>();
    ASSERT_NE(rateUs, nullptr);
    // Set to true first, so that finding it false below proves that opening from the settings
    // clears it.
    rateUs->OpenedFromManager = true;
    Tap(Popup->RateUsButton());
    App.StepFor(0.3);
    EXPECT_FALSE(Popup->IsOpen.Value());
    ASSERT_TRUE(rateUs->IsOpen.Value());
    EXPECT_FALSE(rateUs->OpenedFromManager);

    Tap(rateUs->CloseButton());
    App.StepFor(0.3);
    Data->RateUsStatus.SetValue(static_cast<int>(RateUsStatus::RatedLessThan5));
    // The popup is reopened by its button because PlayAndOpen would call Play a second time.
    auto* button = tessmark::UIM::ResolveUIEntity<UIPSettingsButton>();
    Tap(button->Button());
    App.StepFor(0.3);
    ASSERT_TRUE(Popup->IsOpen.Value());
    EXPECT_FALSE(Popup->RateUsButton()->GetGameObject()->IsActiveInHierarchy());
    // Both the consent row and the rating row are now hidden, so the height drops by two steps.
    EXPECT_FLOAT_EQ(Popup->PanelHeight(), Popup->_defaultPanelHeight - 2.0f * Popup->_heightReductionPerButton);
}

TEST_F(Settings, TheConsentEntriesOpenTheModulesScreens) {
    platform::ConsentModule::Config().GdprApplies = true;
    ASSERT_TRUE(PlayAndOpen());
    ASSERT_TRUE(Popup->CmpButton()->GetGameObject()->IsActiveInHierarchy());
    EXPECT_FLOAT_EQ(Popup->PanelHeight(), Popup->_defaultPanelHeight); // every row shown
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(Device.SaveScreenshot("screenshots/settings-with-consent-management.png"));
    Tap(Popup->CmpButton());
    EXPECT_EQ(platform::ConsentSettingsEntries::CmpScreensOpened(), 1);
    EXPECT_NE(platform::ConsentModule::Instance().ScreenShown(), nullptr); // the module's own screen
    platform::ConsentModule::Instance().ResetRunState(); // takes the screen down
    App.StepFor(0.2);
    // The answer is chosen before the tap that opens the dialog. A refusal and no answer could
    // both read as no consent, so HasAnswered is checked as well.
    platform::ConsentModule::Config().PlayerAnswer = false;
    Tap(Popup->GdprButton());
    App.StepFor(0.2);
    EXPECT_EQ(platform::ConsentSettingsEntries::GdprDialogsOpened(), 1);
    EXPECT_FALSE(platform::ConsentModule::Instance().GdprConsent()); // the new answer is stored
    EXPECT_TRUE(platform::ConsentModule::Instance().HasAnswered());
}

} // namespace
} // namespace game::test
