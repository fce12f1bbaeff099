// The consent module's own screens in the loading scene, pressed with SDL mouse events on a headless
// 540 x 960 screen: the GDPR dialog before the game loads, and the consent-management screen.
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/app/AppStartFixture.h"
#include "tests/game/world/SdlPointer.h"
#include "tests/support/HeadlessScreen.h"

#include <filesystem>

namespace game::test {
namespace {

// Gives the tests a real player instead of the simulated one that the base fixture switches on, so
// the module's screens stay up until a mouse event reaches a button. The screen is opened once in
// SetUp and keeps its size, which is why fixed pixel positions can be used.
class ConsentDialog : public AppStartFixture {
protected:
    void SetUp() override {
        AppStartFixture::SetUp();
        ASSERT_TRUE(engine::test::OpenHeadlessScreen(Device, 540, 960));
        InitSdlEvents();
        // This has to follow the base SetUp, whose ResetPlatform turns the simulated player on.
        // NewRun() calls ResetPlatform too, so a test must repeat this line after each new run.
        platform::ConsentModule::Config().SimulatedPlayer = false;
    }
    void TearDown() override {
        engine::Input::Reset();
        engine::test::CloseHeadlessScreen(Device);
        AppStartFixture::TearDown();
    }

    // Null while no screen is up. ButtonAt() uses the result unchecked, so a test asserts that a
    // screen is shown before asking for a button.
    static engine::GameObject* Screen() { return platform::ConsentModule::Instance().ScreenShown(); }
    // The centre of a button of the screen now up, in screen pixels.
    static engine::Vector2 ButtonAt(const char* name) {
        engine::GameObject* sheet = Screen()->FindChild("Sheet");
        const engine::Rect r = sheet->FindChild(name)->GetComponent<engine::RectTransform>()->GetScreenRect();
        return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
    }
    // The press and the release are pushed before separate steps, so each is handled in a frame of
    // its own, as with a real finger. The last step gives whatever the release set off one more
    // frame.
    void Click(engine::Vector2 at) {
        PushMouse(SDL_MOUSEMOTION, at);
        PushMouse(SDL_MOUSEBUTTONDOWN, at);
        App.Step();
        PushMouse(SDL_MOUSEBUTTONUP, at);
        App.Step();
        App.Step();
    }

    engine::RenderDevice Device;
};

// Both answers are played through a whole start, then a third start checks that the stored answer
// is used. The table ends with Decline, so that last start also shows that a refusal counts as an
// answer and is not asked again.
TEST_F(ConsentDialog, TheLoadingSceneWaitsForThePlayersAnswerAndGoesOnWithIt) {
    struct Case {
        const char* Button;
        bool Consent;
    } cases[] = {{"Accept", true}, {"Decline", false}};
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            NewRun();
            // NewRun() reloads what was saved, and that includes the answer of the case before.
            // Without deleting it and saving the deletion, the second case would never see the
            // dialog.
            engine::PlayerPrefs::DeleteAll();
            engine::PlayerPrefs::Save();
            platform::ConsentModule::Config().SimulatedPlayer = false;
        }
        first = false;
        Launch();
        ASSERT_TRUE(StepUntil([] { return Screen() != nullptr; }, 3.0)) << c.Button;
        // Time passes with nobody pressing, so a flow that gave up waiting or answered by itself
        // would fail the checks below.
        App.StepFor(3.0);
        EXPECT_TRUE(platform::ConsentModule::Instance().IsFlowRunning()) << c.Button << ": nothing goes on without an answer";
        EXPECT_FALSE(AppCore::APP_INITIALIZED.Value()) << c.Button;
        if (c.Consent) {
            std::filesystem::create_directories("screenshots");
            ASSERT_TRUE(Device.SaveScreenshot("screenshots/consent-dialog.png"));
        }
        Click({270.0f, 900.0f}); // the dimmed cover above the sheet takes the press and does nothing
        EXPECT_NE(Screen(), nullptr) << c.Button;
        Click(ButtonAt(c.Button));
        App.Step();
        EXPECT_EQ(Screen(), nullptr) << c.Button;
        EXPECT_EQ(platform::ConsentModule::Instance().GdprConsent(), c.Consent) << c.Button;
        ASSERT_TRUE(StepUntil([] { return AppCore::APP_INITIALIZED.Value() && LoadingSceneGone(); }, 20.0)) << c.Button;
        EXPECT_EQ(platform::AdMediationSdk::HasUserConsent(), c.Consent) << c.Button << ": handed on to the ad SDK";
    }
    // Asked once: the next start does not show the dialog.
    NewRun();
    platform::ConsentModule::Config().SimulatedPlayer = false;
    Launch();
    ASSERT_TRUE(StepUntil([] { return AppCore::APP_INITIALIZED.Value(); }, 20.0));
    EXPECT_EQ(platform::ConsentModule::Instance().TimesAsked(), 0);
}

TEST_F(ConsentDialog, TheManagementScreenChangesTheAnswerOrClosesWithoutOne) {
    platform::ConsentModule& module = platform::ConsentModule::Instance();
    EXPECT_TRUE(module.IsConsentManagementEntryNeeded());
    platform::ConsentModule::Config().GdprApplies = false;
    EXPECT_FALSE(module.IsConsentManagementEntryNeeded()) << "no entry where GDPR does not apply";
    platform::ConsentModule::Config().GdprApplies = true;
    struct Case {
        // Decline starts from true and Accept from false, so a button that did nothing would fail.
        // Close has to leave the stored answer as it was.
        const char* Button;
        bool Before, After;
    } cases[] = {{"Decline", true, false}, {"Accept", false, true}, {"Close", true, true}};
    for (const Case& c : cases) {
        // The answer is written straight into the prefs, so a case does not depend on the one
        // before: Close needs true here whatever the earlier buttons stored.
        engine::PlayerPrefs::SetInt(platform::ConsentModule::ANSWERED_KEY, 1);
        engine::PlayerPrefs::SetInt(platform::ConsentModule::CONSENT_KEY, c.Before ? 1 : 0);
        int closed = 0;
        // Calls are counted rather than flagged, so a callback that ran twice would fail as well
        // as one that never ran.
        module.ShowConsentManagement([&] { ++closed; });
        App.Step();
        ASSERT_NE(Screen(), nullptr);
        Click(ButtonAt(c.Button));
        App.Step();
        EXPECT_EQ(Screen(), nullptr) << c.Button;
        EXPECT_EQ(closed, 1) << c.Button;
        EXPECT_EQ(module.GdprConsent(), c.After) << c.Button;
    }
}

} // namespace
} // namespace game::test
