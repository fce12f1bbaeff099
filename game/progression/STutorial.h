#pragma once
// The first-steps tutorials, one after another, each with the hand hint (UIPTutorFinger):
//  1. road connection: the finger drags from one city to another until the first road exists;
//  2. tap speed-up (with FeaturesConfig.EnableOnTapSpeedUp): the finger taps the map under its text
//     until the third speed-up since the start;
//  3. city upgrade: with money for two upgrades the finger points at a connected city; once a city
//     popup opens it points at the buy button until a city reaches grade 2;
//  4. road upgrade (with FeaturesConfig.EnableRoadsManagement): the same with a road, the road
//     popup and its upgrade button.
// Each completion sets its flag in MData, stored at once and kept across continents and runs.
// Tutorials bind 1.5 s after each ContinentGameplayStarted and end, hiding the finger, at each
// ContinentGameplayFinished. The waits below run on the scaled clock; the finger's steps on real time.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"
#include "framework/core/BaseSystem.h"

#include <functional>

namespace engine {
class Transform;
}

namespace tessmark {
class PIButton;
}

namespace game {

class CCity;
class CPairedRoad;
class MConfig;
class MData;
class MGameplayTime;
class MMeta;
class UIPCityUpgradePopup;
class UIPRoadManagePopup;
class UIPSpeedUpTutorText;
class UIPTutorFinger;

class STutorial : public tessmark::BaseSystem {
public:
    using Token = engine::CancellationToken;

    // The two cities of the road tutorial (the first also the preferred city of the city tutorial);
    // 0 or an id not found: the first and second active cities.
    void SetCities(int city1Id, int city2Id) {
        _city1id = city1Id;
        _city2id = city2Id;
    }

protected:
    engine::Task<void> OnSystemEnable() override;

private:
    void BindTutorials();
    void BindRoadsConnectionTutorial();
    void BindOnTapSpeedUpTutorial();
    void BindCitiesUpgradeTutorial();
    void BindRoadsUpgradeTutorial();

    engine::Task<void> RoadsConnectionTutorial(Token token);
    engine::Task<void> OnTapSpeedUpTutorial(Token token);
    engine::Task<void> CitiesUpgradeTutorial(Token token);
    engine::Task<void> RoadsUpgradeTutorial(Token token);

    engine::Task<void> StartRoadsConnectionTutorial(Token token);
    engine::Task<void> StartOnTapSpeedUpTutorial(Token token);
    engine::Task<void> StartCitiesUpgradeTutorial(Token token);
    engine::Task<void> StartRoadsUpgradeTutorial(Token token);

    // The finger scripts, each looping until its token ends it.
    engine::Task<void> RoadFingerLoop(CCity* city1, CCity* city2, Token token);
    engine::Task<void> TapFingerLoop(Token token);
    engine::Task<void> ClickStageScript(engine::Transform* target, Token token);
    engine::Task<void> LeaveClickStageScript(Token token);
    engine::Task<void> PushStageScript(Token token);
    // The push stage of an upgrade tutorial: the finger on the open popup's button until done()
    // holds or the popup closes. Answers done(); a close without it ends a frame later.
    engine::Task<bool> PushStage(tessmark::PIButton* button, std::function<bool()> done, std::function<bool()> opened, Token token);

    // Starts a step in _tutorDisposable and LifetimeDisposables.
    void Launch(std::function<engine::Task<void>(Token)> body);
    void ShowFinger();
    void HideFinger();
    bool Finished() const;

    static int ActiveRoadsCount();
    CCity* ConnectedCity() const;
    static CPairedRoad* ConnectedRoad();

    int _city1id = 0;
    int _city2id = 0;
    engine::Handle<MData> _mData;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MGameplayTime> _mGameplayTime;
    engine::Handle<UIPTutorFinger> _uipFinger;
    engine::Handle<UIPCityUpgradePopup> _uipCityUpgrade;
    engine::Handle<UIPRoadManagePopup> _uipRoadManage;
    engine::Handle<UIPSpeedUpTutorText> _uipSpeedUpTutorText;
    engine::CompositeDisposable _tutorDisposable;
};

} // namespace game
