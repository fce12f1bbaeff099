/*
 * Prepares the stored tutorial flags and the feature configuration before the game starts, then
 * offers the steps a test goes through: start at a level, wait for the popup, answer it.
 * Configuration changes go into Options, so tests make them before PlayAtLevel. The static
 * accessors look their object up again on each call.
 */
#pragma once
// The real game with choice events switched on and a short interval, played by a player who did
// every tutorial, with the choice popup's answers pressed by the mouse.
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "game/config/ConfigAssets.h"
#include "game/core/MGameplayTime.h"
#include "game/progression/SChoiceEvents.h"
#include "game/screens/UIEEventChoice.h"
#include "game/screens/UIPChoiceEventPopup.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "tests/game/world/PlayFixture.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace game::test {

class ChoiceEventsFixture : public PlayFixture {
protected:
    static constexpr int kInterval = 5;

    void SetUp() override {
        PlayFixture::SetUp();
        for (const char* key : {"RoadTutorialCompleted", "OnTapSpeedUpTutorialCompleted", "UpgradeTutorialCompleted",
                                "RoadsUpgradeTutorialCompleted"})
            engine::PlayerPrefs::SetInt(key, 1);
        engine::PlayerPrefs::Save();
        SetFeatures([](FeaturesConfig& f) {
            f.EnableChoiceEvents = true;
            f.ChoiceEventsInterval = kInterval;
        });
    }

    // Edits a copy, because the loaded configuration is const; without a loaded one the struct's
    // defaults are used. Each call starts from the shipped values again, so a later call drops the
    // changes of an earlier one and has to set every field it needs.
    void SetFeatures(const std::function<void(FeaturesConfig&)>& change) {
        const std::shared_ptr<const FeaturesConfig> shipped = ConfigAssets::Load<FeaturesConfig>("FeaturesConfig");
        auto features = std::make_shared<FeaturesConfig>(shipped ? *shipped : FeaturesConfig{});
        change(*features);
        Options.Features = features;
    }
    void SetChoiceEvents(const std::function<void(ChoiceEventsConfig&)>& change) {
        const std::shared_ptr<const ChoiceEventsConfig> shipped = ConfigAssets::Load<ChoiceEventsConfig>("ChoiceEventsConfig");
        auto events = std::make_shared<ChoiceEventsConfig>(shipped ? *shipped : ChoiceEventsConfig{});
        change(*events);
        Options.ChoiceEvents = events;
    }

    // Plays the start continent at the given level (counted from 0); one frame lets the level mirror follow.
    bool PlayAtLevel(int level) {
        // Level is written into the loaded record, so the game must already be playing. The result
        // is false when the mirror does not show the level after the two frames.
        if (!Play()) return false;
        Data->CCData->Level = level;
        App.StepFrames(2);
        return Meta->CCLevelRx.Value() == level;
    }

    static UIPChoiceEventPopup* Popup() { return tessmark::UIM::ResolveUIEntity<UIPChoiceEventPopup>(); }
    static bool PopupOpen() { return Popup() != nullptr && Popup()->IsOpen.Value(); }
    static SChoiceEvents* Schedule() { return engine::FindObjectOfType<SChoiceEvents>(); }
    static MAds* Ads() { return tessmark::Managers::Resolve<MAds>(); }
    static MGameplayTime* Clock() { return tessmark::Managers::Resolve<MGameplayTime>(); }
    static bool Blocked() { return Ads()->IsInterstitialAdsTemporaryDisabled().Value(); }

    // Until the popup is open and its answers react.
    bool UntilAnswersActive(double seconds) {
        // The order of the test matters: PopupOpen also rules out a null popup before
        // AnswersActive is called.
        return StepUntil([] { return PopupOpen() && Popup()->AnswersActive(); }, seconds);
    }
    // Needs an open popup with active answers and an index within Choices(); neither is checked
    // here.
    void Answer(int index) {
        Click(ScreenOf(Popup()->Choices()[static_cast<size_t>(index)]->SelectButton()->GetGameObject()->GetComponent<engine::RectTransform>()));
    }

    static std::filesystem::path Shot(const std::string& name) {
        std::filesystem::create_directories("screenshots");
        return std::filesystem::path("screenshots") / (name + ".png");
    }
};

} // namespace game::test
