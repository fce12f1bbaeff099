#pragma once
// The real main scene with its ads manager and mediation wrapper over the ad-mediation stand-in,
// started without the game's launch. The stand-in's settings can be forced before Start (the
// shipped settings file is read first); Answer() runs an ad request to its end and keeps the answer.
#include "engine/core/Time.h"
#include "framework/core/Managers.h"
#include "game/core/MGameMode.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "game/services/ApplovinMaxController.h"
#include "game/services/MAds.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/AdsLog.h"
#include "tests/game/world/MainSceneFixture.h"

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace game::test {

// An ad request's answer once it has come.
struct AdAnswer {
    std::optional<bool> Value;
};

inline engine::Task<void> KeepAnswer(engine::Task<bool> request, std::shared_ptr<AdAnswer> answer) {
    const bool value = co_await request;
    answer->Value = value;
}

class AdsFixture : public MainSceneFixture {
protected:
    void TearDown() override {
        Bag.Clear();
        MainSceneFixture::TearDown();
    }

    static platform::AdMediationSettings& Sdk() { return platform::AdMediationSdk::Config(); }

    bool StartAds() {
        if (!Start()) return false;
        Ads = tessmark::Managers::Resolve<MAds>();
        if (Ads == nullptr || Ads->Controller() == nullptr) return false;
        Ads->AdStarted.Subscribe([this](const AdType& type) { Started.push_back(type); }).AddTo(Bag);
        Ads->AdShowedSuccessfully.Subscribe([this](const ShowedAdData& data) { Succeeded.push_back(data); }).AddTo(Bag);
        Ads->AdFailedToShow.Subscribe([this](const AdType& type) { Failed.push_back(type); }).AddTo(Bag);
        // The sound and vibration managers follow the player's settings once they are up; the
        // player has switched vibration on.
        Data->VibrationEnabled.SetValue(true);
        return StepUntil(
            [] {
                return MAds::MaxSdkInitialised.Value() && Sound() != nullptr && Sound()->SoundEnabled.Value() &&
                       Vibrations() != nullptr && Vibrations()->VibrationsEnabled.Value();
            },
            5.0);
    }
    bool WaitForLoads() {
        return StepUntil([this] { return Ads->RewardedAvailable() && Ads->InterstitialAvailable(); }, 5.0);
    }

    std::shared_ptr<AdAnswer> Request(engine::Task<bool> request) {
        auto answer = std::make_shared<AdAnswer>();
        KeepAnswer(std::move(request), answer).Forget();
        return answer;
    }
    // Steps until the answer has come or seconds of game time passed.
    bool Await(const std::shared_ptr<AdAnswer>& answer, double seconds = 20.0) {
        return StepUntil([answer] { return answer->Value.has_value(); }, seconds);
    }

    static MSound* Sound() { return tessmark::Managers::Resolve<MSound>(); }
    static MVibrations* Vibrations() { return tessmark::Managers::Resolve<MVibrations>(); }

    // The lines of ads.log in the data folder.
    std::vector<std::string> AdsLogLines() const {
        std::ifstream in(platform::AdsLog::FilePath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string AdsLogText() const {
        std::ifstream in(platform::AdsLog::FilePath());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    MAds* Ads = nullptr;
    std::vector<AdType> Started;
    std::vector<ShowedAdData> Succeeded;
    std::vector<AdType> Failed;
    engine::CompositeDisposable Bag;
};

} // namespace game::test
