/*
 * Teaches the player four actions with an animated finger: connecting cities, tapping to speed up,
 * upgrading a city and upgrading a road. Shortly after continent gameplay starts, the unfinished
 * tutorials are launched together as cancellable coroutines, and their start rules line them up by
 * waiting for the completion flags in MData. A running step starts a looping finger script beside
 * itself and polls the game state until the player has acted. All of them share one finger, so a
 * step cancels its script and hides the finger before it sets its flag. Leaving gameplay cancels
 * the launched tutorials, and an upgrade popup closed without an upgrade launches its tutorial
 * again.
 */
#include "game/progression/STutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reactive/Disposable.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/Routine.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/core/MGameplayTime.h"
#include "game/map/CCity.h"
#include "game/map/CPairedRoad.h"
#include "game/save/MData.h"
#include "game/screens/UIPCityUpgradePopup.h"
#include "game/screens/UIPRoadManagePopup.h"
#include "game/screens/UIPSpeedUpTutorText.h"
#include "game/screens/UIPTutorFinger.h"
#include "game/world/MMeta.h"

#include <memory>
#include <utility>

namespace game {
namespace {

using Token = engine::CancellationToken;
using engine::Tasks;

// The time after the gameplay start at which the tutorials bind: the launch's camera move is over.
constexpr double kBindDelay = 1.5;
// Counted after kBindDelay, so the road finger starts about 1.5 + 2.0 = 3.5 scaled seconds after
// the gameplay start.
constexpr double kRoadTutorialDelay = 2.0;
// Counted from the moment a second road exists, not from the gameplay start.
constexpr double kTapTutorialDelay = 3.0;
constexpr double kCityTutorialDelayAfterTap = 1.0;
// The tap tutorial passes over the first two speed-ups, which the player makes while reading.
constexpr int kTapsToComplete = 3;

// Runs a finger script beside the step that started it; a cancelled script ends silently.
void RunScript(engine::Task<void> script) { Tasks::SuppressCancellation(std::move(script)).Forget(); }

// A stage of a running tutorial: its token ends with the tutorial's, or by Cancel.
struct Stage {
    // The link works one way: cancelling the tutorial's token cancels the stage, while cancelling
    // the stage leaves the tutorial running.
    explicit Stage(const Token& parent) : Source(engine::CancellationTokenSource::CreateLinked({parent})) {}
    // Runs also when a cancelled wait unwinds the coroutine, so a script started beside a step
    // cannot outlive that step.
    ~Stage() { Source.Cancel(); }
    // A copy would cancel the source in its own destructor and end the script of the stage it was
    // copied from.
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    void Cancel() { Source.Cancel(); }
    // The old source is cancelled before it is replaced; otherwise its script would keep a token
    // that this stage can no longer cancel. Tokens taken earlier belong to the old source, so call
    // Get() again after a restart.
    void Restart(const Token& parent) {
        Source.Cancel();
        Source = engine::CancellationTokenSource::CreateLinked({parent});
    }
    Token Get() const { return Source.Token(); }
    engine::CancellationTokenSource Source;
};

// Ends a subscription when the step that made it ends, canceled or not.
struct SubscriptionGuard {
    engine::Disposable Subscription;
    ~SubscriptionGuard() { Subscription.Dispose(); }
};

// The comparison is strict: a grade of 1 as argument asks for a city at grade 2 or higher. Any
// city counts, not just the one the finger pointed at.
bool AnyCityAboveGrade(int grade) {
    for (CCity* city : CCity::GetAllComponents())
        if (city->Grade.Value() > grade) return true;
    return false;
}

bool AnyRoadAboveGrade(int grade) {
    for (CPairedRoad* road : CPairedRoad::GetAllComponents())
        if (road->Grade.Value() > grade) return true;
    return false;
}

// The screen point a popup's button is pressed at: the middle of its rect.
engine::Vector2 ScreenCentre(const engine::RectTransform* rect) {
    // The rect must not be null; the callers test it first. A rect at x 100 with width 40 gives x
    // 120.
    const engine::Rect r = rect->GetScreenRect();
    return {r.x + r.width / 2.0f, r.y + r.height / 2.0f};
}

} // namespace

engine::Task<void> STutorial::OnSystemEnable() {
    engine::Handle<STutorial> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MGameplayTime* time = co_await tessmark::Managers::ResolveAsync<MGameplayTime>();
    UIPTutorFinger* finger = co_await tessmark::UIM::ResolveUIEntityAsync<UIPTutorFinger>(30.0f);
    UIPCityUpgradePopup* cityPopup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPCityUpgradePopup>(30.0f);
    UIPRoadManagePopup* roadPopup = co_await tessmark::UIM::ResolveUIEntityAsync<UIPRoadManagePopup>(30.0f);
    UIPSpeedUpTutorText* text = co_await tessmark::UIM::ResolveUIEntityAsync<UIPSpeedUpTutorText>(30.0f);
    if (!self) co_return;
    _mData = data;
    _mMeta = meta;
    _mConfig = config;
    _mGameplayTime = time;
    _uipFinger = finger;
    _uipCityUpgrade = cityPopup;
    _uipRoadManage = roadPopup;
    _uipSpeedUpTutorText = text;
    // Just these two stop the whole system. A missing panel, MMeta or MGameplayTime is reported
    // later by the tutorial that needs it, and the others still run.
    if (!_mData || !_mConfig) {
        LogError("MData or MConfig did not come; the tutorials stay off");
        co_return;
    }

    const DevConfig* dev = _mConfig->Dev();
    // Setting the flags makes the Finished() test below succeed, so skipping needs no path of its
    // own.
    if (dev != nullptr && dev->SkipTutorial) {
        _mData->RoadTutorialCompleted.SetValue(true);
        _mData->UpgradeTutorialCompleted.SetValue(true);
        _mData->RoadsUpgradeTutorialCompleted.SetValue(true);
        _mData->OnTapSpeedUpTutorialCompleted.SetValue(true);
    }
    // With nothing left to teach, no gameplay event is subscribed at all.
    if (Finished()) co_return;

    Events::ContinentGameplayStarted()
        .Subscribe([this] {
            LifetimeDisposables.Add(
                tessmark::Routine([this](Token token) -> engine::Task<void> {
                    {
                        // The awaited object lives in its own block and is destroyed before the
                        // next step begins; the coroutines below keep the same form.
                        auto wait = Tasks::Delay(kBindDelay, engine::DelayType::Scaled, token);
                        co_await wait;
                    }
                    BindTutorials();
                }).StartOn(this));
        })
        .AddTo(LifetimeDisposables);
    Events::ContinentGameplayFinished()
        .Subscribe([this] {
            // Clearing cancels the running tutorials inside their waits, so they never reach their
            // own HideFinger calls; the finger therefore has to be hidden here.
            _tutorDisposable.Clear();
            HideFinger();
        })
        .AddTo(LifetimeDisposables);
}

// Reads _mData without a test, so it may be called only once the manager is known to be there. It
// wants all four flags, including that of a tutorial which FeaturesConfig has turned off.
bool STutorial::Finished() const {
    return _mData->RoadTutorialCompleted.Value() && _mData->UpgradeTutorialCompleted.Value() &&
           _mData->RoadsUpgradeTutorialCompleted.Value() && _mData->OnTapSpeedUpTutorialCompleted.Value();
}

// The routine goes into two bags: clearing _tutorDisposable ends it on leaving gameplay or on a
// new bind, and LifetimeDisposables ends it with the system. Nothing is cleared here, so
// relaunching one tutorial leaves the others running.
void STutorial::Launch(std::function<engine::Task<void>(Token)> body) {
    const engine::Disposable running = tessmark::Routine(std::move(body)).StartOn(this);
    _tutorDisposable.Add(running);
    LifetimeDisposables.Add(running);
}

// Does not wait for the panel's Show, so the caller's next finger moves run beside it. Callers
// bring the scale to 0 first, which keeps the finger from appearing at its previous place.
void STutorial::ShowFinger() {
    if (_uipFinger) tessmark::TaskExtension::RunParallel(_uipFinger->Show(true));
}

void STutorial::HideFinger() {
    if (_uipFinger) tessmark::TaskExtension::RunParallel(_uipFinger->Hide(true));
}

void STutorial::BindTutorials() {
    // A second gameplay start would otherwise run a second copy of each unfinished tutorial on the
    // same finger.
    _tutorDisposable.Clear();
    if (!_mData->RoadTutorialCompleted.Value()) BindRoadsConnectionTutorial();
    if (!_mData->OnTapSpeedUpTutorialCompleted.Value()) BindOnTapSpeedUpTutorial();
    if (!_mData->UpgradeTutorialCompleted.Value()) BindCitiesUpgradeTutorial();
    if (!_mData->RoadsUpgradeTutorialCompleted.Value()) BindRoadsUpgradeTutorial();
}

void STutorial::BindRoadsConnectionTutorial() {
    if (_mData->RoadTutorialCompleted.Value()) return;
    // The lambda itself is no coroutine; it returns the task of a member coroutine, whose frame
    // holds its own copy of this and of the token and so does not depend on the lambda's captures.
    Launch([this](Token token) { return RoadsConnectionTutorial(std::move(token)); });
}

void STutorial::BindOnTapSpeedUpTutorial() {
    const FeaturesConfig* features = _mConfig->Features();
    // A missing FeaturesConfig counts as switched off. CitiesUpgradeTutorial uses the same test,
    // so it does not wait for a flag that nobody will set.
    if (_mData->OnTapSpeedUpTutorialCompleted.Value() || features == nullptr || !features->EnableOnTapSpeedUp) return;
    Launch([this](Token token) { return OnTapSpeedUpTutorial(std::move(token)); });
}

void STutorial::BindCitiesUpgradeTutorial() {
    if (_mData->UpgradeTutorialCompleted.Value()) return;
    Launch([this](Token token) { return CitiesUpgradeTutorial(std::move(token)); });
}

void STutorial::BindRoadsUpgradeTutorial() {
    const FeaturesConfig* features = _mConfig->Features();
    if (_mData->RoadsUpgradeTutorialCompleted.Value() || features == nullptr || !features->EnableRoadsManagement) return;
    Launch([this](Token token) { return RoadsUpgradeTutorial(std::move(token)); });
}

// Counts roads of any grade, whereas ConnectedRoad wants a grade above 0; this count can be 1
// while that one still finds nothing.
int STutorial::ActiveRoadsCount() { return CPairedRoad::GetAllComponents().Count(); }

// ---- start rules ----------------------------------------------------------------------------

engine::Task<void> STutorial::RoadsConnectionTutorial(Token token) {
    {
        auto wait = Tasks::Delay(kRoadTutorialDelay, engine::DelayType::Scaled, token);
        co_await wait;
    }
    {
        engine::Task<void> step = StartRoadsConnectionTutorial(token);
        co_await step;
    }
}

engine::Task<void> STutorial::OnTapSpeedUpTutorial(Token token) {
    {
        // The predicate is polled over many frames, so it tests the handle each time; if MData
        // goes away the wait simply lasts until the token is cancelled.
        auto wait = Tasks::WaitUntil([this] { return _mData && _mData->RoadTutorialCompleted.Value(); }, token);
        co_await wait;
    }
    {
        auto wait = Tasks::WaitUntil([] { return ActiveRoadsCount() > 1; }, token);
        co_await wait;
    }
    {
        auto wait = Tasks::Delay(kTapTutorialDelay, engine::DelayType::Scaled, token);
        co_await wait;
    }
    {
        engine::Task<void> step = StartOnTapSpeedUpTutorial(token);
        co_await step;
    }
}

engine::Task<void> STutorial::CitiesUpgradeTutorial(Token token) {
    const FeaturesConfig* features = _mConfig->Features();
    // Read once at the start; a later change of the setting is not noticed until the tutorial is
    // launched again.
    const bool withTap = features != nullptr && features->EnableOnTapSpeedUp;
    {
        auto wait = Tasks::WaitUntil([this] { return _mData && _mData->RoadTutorialCompleted.Value(); }, token);
        co_await wait;
    }
    // With taps enabled the road count is not tested, because the tap tutorial has already waited
    // for a second road before it could complete. Without taps that condition is tested here
    // directly.
    if (withTap) {
        {
            auto wait = Tasks::WaitUntil([this] { return _mData && _mData->OnTapSpeedUpTutorialCompleted.Value(); }, token);
            co_await wait;
        }
        {
            auto wait = Tasks::Delay(kCityTutorialDelayAfterTap, engine::DelayType::Scaled, token);
            co_await wait;
        }
    } else {
        {
            auto wait = Tasks::WaitUntil([] { return ActiveRoadsCount() > 1; }, token);
            co_await wait;
        }
    }
    {
        engine::Task<void> step = StartCitiesUpgradeTutorial(token);
        co_await step;
    }
}

engine::Task<void> STutorial::RoadsUpgradeTutorial(Token token) {
    {
        auto wait = Tasks::WaitUntil([this] { return _mData && _mData->RoadTutorialCompleted.Value(); }, token);
        co_await wait;
    }
    {
        // This also puts the tutorial behind the tap one, since the city tutorial waits for taps
        // where they are enabled.
        auto wait = Tasks::WaitUntil([this] { return _mData && _mData->UpgradeTutorialCompleted.Value(); }, token);
        co_await wait;
    }
    {
        engine::Task<void> step = StartRoadsUpgradeTutorial(token);
        co_await step;
    }
}

// ---- road connection ------------------------------------------------------------------------

engine::Task<void> STutorial::StartRoadsConnectionTutorial(Token token) {
    const auto& cities = CCity::GetAllComponents();
    if (cities.Count() < 2) {
        // A continent always has two cities; without them there is nothing to point between.
        LogError("The road tutorial needs two active cities and found " + std::to_string(cities.Count()) + "; it waits");
        {
            auto wait = Tasks::WaitUntil([] { return CCity::GetAllComponents().Count() >= 2; }, token);
            co_await wait;
        }
    }
    CCity* city1 = nullptr;
    CCity* city2 = nullptr;
    for (CCity* city : cities) {
        if (city1 == nullptr && city->UniqueID == _city1id) city1 = city;
        if (city2 == nullptr && city->UniqueID == _city2id) city2 = city;
    }
    // An id that no active city carries falls back on a list position, so the finger has something
    // to point at whatever the ids are.
    if (city1 == nullptr) city1 = cities[0];
    if (city2 == nullptr) city2 = cities[1];

    Stage stage(token);
    RunScript(RoadFingerLoop(city1, city2, stage.Get()));
    {
        // Any road ends the step, not just one between the two cities shown. A player who already
        // has a road completes the tutorial here without drawing another.
        auto wait = Tasks::WaitUntil([] { return ActiveRoadsCount() > 0; }, token);
        co_await wait;
    }
    // The loop calls ShowFinger at the start of each round and would bring the finger back if it
    // went on.
    stage.Cancel();
    HideFinger();
    // Set last, because it releases the tap and city tutorials, which use the same finger.
    _mData->RoadTutorialCompleted.SetValue(true);
}

engine::Task<void> STutorial::RoadFingerLoop(CCity* city1, CCity* city2, Token token) {
    // Handles instead of the raw pointers, since a city may be destroyed during one of the awaits
    // below.
    engine::Handle<CCity> from(city1);
    engine::Handle<CCity> to(city2);
    // One round takes about 2.7 s: 0.35 to grow on the first city, 1.0 to drag, 0.35 to shrink on
    // the second and 1.0 of pause. The loop has no end of its own while finger and cities exist;
    // the stage's token stops it.
    while (_uipFinger && from && to) {
        UIPTutorFinger* f = _uipFinger.Get();
        {
            engine::Task<void> step = f->Scale(0.0f, 0.0f, token);
            co_await step;
        }
        ShowFinger();
        {
            engine::Task<void> step = f->Move(from->GetTransform(), 0.0f, true, token);
            co_await step;
        }
        {
            // Moving from a city to itself holds the finger on that city while it grows.
            engine::Task<void> first = f->MoveFromTo(from->GetTransform(), from->GetTransform(), 0.35f, token);
            engine::Task<void> second = f->Scale(1.0f, 0.35f, token);
            engine::Task<void> both = Tasks::WhenAll(std::move(first), std::move(second));
            co_await both;
        }
        if (!from || !to) break;
        {
            engine::Task<void> step = f->MoveFromTo(from->GetTransform(), to->GetTransform(), 1.0f, token);
            co_await step;
        }
        // From here on just the target city is used, so the first one may already be gone.
        if (!to) break;
        {
            engine::Task<void> first = f->MoveFromTo(to->GetTransform(), to->GetTransform(), 0.35f, token);
            engine::Task<void> second = f->Scale(0.0f, 0.35f, token);
            engine::Task<void> both = Tasks::WhenAll(std::move(first), std::move(second));
            co_await both;
        }
        {
            engine::Task<void> step = f->Delay(1.0f, token);
            co_await step;
        }
    }
}

// ---- tap speed-up ---------------------------------------------------------------------------

engine::Task<void> STutorial::StartOnTapSpeedUpTutorial(Token token) {
    // Returning leaves the flag unset, so the next gameplay start tries again. Until then a city
    // tutorial that waits for the tap flag keeps waiting.
    if (!_uipFinger || !_uipSpeedUpTutorText || !_mGameplayTime) {
        LogError("The tap tutorial needs its finger, its text and MGameplayTime; it is skipped for now");
        co_return;
    }
    tessmark::TaskExtension::RunParallel(_uipSpeedUpTutorText->Show(true));
    _uipFinger->SetScale(0.0f);
    ShowFinger();
    if (engine::RectTransform* point = _uipSpeedUpTutorText->FingerTapPoint()) _uipFinger->Move(ScreenCentre(point));

    int taps = 0;
    // The callback writes to a local of this coroutine. The guard is declared after taps and is
    // therefore destroyed before it, so the subscription is disposed while the counter still
    // exists, on cancellation too.
    SubscriptionGuard counting{_mGameplayTime->SpeedUpActivated.Subscribe([&taps] { ++taps; })};
    Stage stage(token);
    RunScript(TapFingerLoop(stage.Get()));
    {
        // Counts activations from this subscription on: the first and second keep the wait going,
        // the third ends it.
        auto wait = Tasks::WaitUntil([&taps] { return taps >= kTapsToComplete; }, token);
        co_await wait;
    }
    HideFinger();
    tessmark::TaskExtension::RunParallel(_uipSpeedUpTutorText->Hide(true));
    stage.Cancel();
    _mData->OnTapSpeedUpTutorialCompleted.SetValue(true);
}

engine::Task<void> STutorial::TapFingerLoop(Token token) {
    if (!_uipFinger) co_return;
    {
        engine::Task<void> step = _uipFinger->Scale(1.0f, 0.5f, token);
        co_await step;
    }
    // A press lasts 0.05 + 0.25 + 0.25 = 0.55 s and repeats until the token is cancelled or the
    // finger is gone.
    while (_uipFinger) {
        {
            engine::Task<void> step = _uipFinger->Delay(0.05f, token);
            co_await step;
        }
        {
            engine::Task<void> step = _uipFinger->Scale(0.75f, 0.25f, token);
            co_await step;
        }
        {
            engine::Task<void> step = _uipFinger->Scale(1.0f, 0.25f, token);
            co_await step;
        }
    }
}

// ---- the upgrade tutorials' stages ----------------------------------------------------------

engine::Task<void> STutorial::ClickStageScript(engine::Transform* target, Token token) {
    if (!_uipFinger) co_return;
    // The finger is attached once and then just scaled. The caller has set its scale to 0, so it
    // grows in place on the target.
    _uipFinger->AttachTo(target);
    {
        engine::Task<void> step = _uipFinger->Scale(1.0f, 0.5f, token);
        co_await step;
    }
    // One press takes 0.5 + 0.35 + 0.35 = 1.2 s, a slower beat than the tap tutorial's.
    while (_uipFinger) {
        {
            engine::Task<void> step = _uipFinger->Delay(0.5f, token);
            co_await step;
        }
        {
            engine::Task<void> step = _uipFinger->Scale(0.75f, 0.35f, token);
            co_await step;
        }
        {
            engine::Task<void> step = _uipFinger->Scale(1.0f, 0.35f, token);
            co_await step;
        }
    }
}

engine::Task<void> STutorial::LeaveClickStageScript(Token token) {
    if (!_uipFinger) co_return;
    {
        engine::Task<void> step = _uipFinger->Scale(0.0f, 0.5f, token);
        co_await step;
    }
    // Reached only when the shrinking ran to its end. If money returns within that half second,
    // the restarted stage cancels this script and the finger is not hidden under the new click
    // script.
    HideFinger();
}

engine::Task<void> STutorial::PushStageScript(Token token) {
    if (!_uipFinger) co_return;
    {
        // Both callers have just hidden the finger, so it returns 0.7 s later. This script never
        // moves it; PushStage places it on the button meanwhile.
        engine::Task<void> step = _uipFinger->Delay(0.7f, token);
        co_await step;
    }
    _uipFinger->SetScale(0.0f);
    ShowFinger();
    {
        engine::Task<void> step = _uipFinger->Scale(1.0f, 0.35f, token);
        co_await step;
    }
    while (_uipFinger) {
        {
            engine::Task<void> step = _uipFinger->Delay(0.25f, token);
            co_await step;
        }
        {
            engine::Task<void> step = _uipFinger->Scale(0.75f, 0.35f, token);
            co_await step;
        }
        {
            engine::Task<void> step = _uipFinger->Scale(1.0f, 0.35f, token);
            co_await step;
        }
        {
            engine::Task<void> step = _uipFinger->Delay(0.25f, token);
            co_await step;
        }
    }
}

// Treats a grade above 0 as connected. The city with _city1id wins wherever it stands in the list;
// otherwise the first connected one is taken, and null is returned when there is none.
CCity* STutorial::ConnectedCity() const {
    CCity* first = nullptr;
    for (CCity* city : CCity::GetAllComponents()) {
        if (city->Grade.Value() <= 0) continue;
        if (city->UniqueID == _city1id) return city;
        if (first == nullptr) first = city;
    }
    return first;
}

CPairedRoad* STutorial::ConnectedRoad() {
    for (CPairedRoad* road : CPairedRoad::GetAllComponents())
        if (road->Grade.Value() > 0) return road;
    return nullptr;
}

// ---- city upgrade ---------------------------------------------------------------------------

engine::Task<void> STutorial::StartCitiesUpgradeTutorial(Token token) {
    if (!_uipFinger || !_uipCityUpgrade || !_mMeta) {
        LogError("The city upgrade tutorial needs its finger, the city popup and MMeta; it is skipped for now");
        co_return;
    }
    const CoreConfig* core = _mConfig->Core();
    // Twice the upgrade cost: with a cost of 50 the finger comes at 100 money. Without a
    // CoreConfig the default of a freshly built one is used.
    const double threshold = 2.0 * (core != nullptr ? core->CostToUpgradeCity : CoreConfig{}.CostToUpgradeCity);
    // The lambda below copies this handle, so it stays valid when it is passed on to PushStage.
    engine::Handle<UIPCityUpgradePopup> popup = _uipCityUpgrade;
    auto enough = [this, threshold] { return _mMeta && _mMeta->CCMoneyRx.Value() >= threshold; };
    auto opened = [popup] { return popup && popup->IsOpen.Value(); };

    // Money stage and click stage, by the money, until a city popup opens.
    Stage click(token);
    // Each round first waits for enough money, then for the money to drop again. With a threshold
    // of 100 the finger comes at 100, leaves at 99 and returns at 100. An open popup ends the loop
    // from either wait.
    while (true) {
        {
            auto wait = Tasks::WaitUntil([&] { return enough() || opened(); }, token);
            co_await wait;
        }
        if (opened()) break;
        // Ends a leave script that may still be shrinking the finger; both scripts scale the same
        // finger and would work against each other.
        click.Restart(token);
        _uipFinger->SetScale(0.0f);
        ShowFinger();
        if (CCity* target = ConnectedCity())
            RunScript(ClickStageScript(target->GetTransform(), click.Get()));
        else
            LogError("Could not find any connected city");
        {
            auto wait = Tasks::WaitUntil([&] { return !enough() || opened(); }, token);
            co_await wait;
        }
        if (opened()) break;
        click.Restart(token);
        RunScript(LeaveClickStageScript(click.Get()));
    }
    click.Cancel();
    HideFinger();

    // Push stage: the finger on the popup's buy button until a city reaches grade 2.
    bool upgraded = false;
    {
        // The test covers all cities, so a city that already stands at grade 2 completes the
        // tutorial as soon as a popup is opened.
        auto push = PushStage(_uipCityUpgrade->BuyButton(), [] { return AnyCityAboveGrade(1); }, opened, token);
        upgraded = co_await push;
    }
    if (upgraded) {
        // Releases the road upgrade tutorial, which waits for this flag.
        _mData->UpgradeTutorialCompleted.SetValue(true);
        co_return;
    }
    // Closed without an upgrade: start over by the start rule.
    BindCitiesUpgradeTutorial();
}

// ---- road upgrade ---------------------------------------------------------------------------

engine::Task<void> STutorial::StartRoadsUpgradeTutorial(Token token) {
    if (!_uipFinger || !_uipRoadManage || !_mMeta) {
        LogError("The road upgrade tutorial needs its finger, the road popup and MMeta; it is skipped for now");
        co_return;
    }
    const FeaturesConfig* features = _mConfig->Features();
    // The road cost comes from FeaturesConfig, unlike the city cost, which CoreConfig holds; the
    // factor of two is the same.
    const double threshold = 2.0 * (features != nullptr ? features->CostToUpgradeRoad : FeaturesConfig{}.CostToUpgradeRoad);
    engine::Handle<UIPRoadManagePopup> popup = _uipRoadManage;
    auto enough = [this, threshold] { return _mMeta && _mMeta->CCMoneyRx.Value() >= threshold; };
    auto opened = [popup] { return popup && popup->IsOpen.Value(); };

    Stage click(token);
    // A handle, because the road pointed at may be removed while the finger is on it.
    engine::Handle<CPairedRoad> pointed;
    while (true) {
        {
            auto wait = Tasks::WaitUntil([&] { return enough() || opened(); }, token);
            co_await wait;
        }
        if (opened()) break;
        click.Restart(token);
        _uipFinger->SetScale(0.0f);
        ShowFinger();
        pointed = ConnectedRoad();
        if (!pointed) {
            // No road yet: the finger waits unseen; the first road found starts the tutorial anew.
            {
                auto wait = Tasks::WaitUntil([] { return ConnectedRoad() != nullptr; }, token);
                co_await wait;
            }
            // The restart goes through the whole start rule, so the money is checked again before
            // the finger points at the road just found.
            HideFinger();
            click.Cancel();
            BindRoadsUpgradeTutorial();
            co_return;
        }
        // A road without a SelectionT gets no script: the finger stays at scale 0 while the waits
        // below go on as usual.
        if (pointed->SelectionT) RunScript(ClickStageScript(pointed->SelectionT.Get(), click.Get()));
        {
            auto wait = Tasks::WaitUntil([&] {
            // The handle is tested before it is used, and the order matters: a destroyed road must
            // end the wait before its game object is asked for.
            return !enough() || opened() || !pointed || !pointed->GetGameObject()->IsActiveInHierarchy();
        }, token);
            co_await wait;
        }
        // Tested before the road, so a popup that opens in the same frame in which the road
        // vanishes still leads to the push stage.
        if (opened()) break;
        if (!pointed || !pointed->GetGameObject()->IsActiveInHierarchy()) {
            // The road was removed: start again a frame later, pointing at another road.
            {
                auto wait = Tasks::NextFrame(token);
                co_await wait;
            }
            HideFinger();
            click.Cancel();
            BindRoadsUpgradeTutorial();
            co_return;
        }
        click.Restart(token);
        RunScript(LeaveClickStageScript(click.Get()));
    }
    click.Cancel();
    HideFinger();

    bool upgraded = false;
    {
        // As with the cities, any road at grade 2 or higher completes the step.
        auto push = PushStage(_uipRoadManage->UpgradeButtonEnough(), [] { return AnyRoadAboveGrade(1); }, opened, token);
        upgraded = co_await push;
    }
    if (upgraded) {
        _mData->RoadsUpgradeTutorialCompleted.SetValue(true);
        co_return;
    }
    // The flags the start rule waits for are already set, so the relaunched tutorial goes straight
    // back to watching the money.
    BindRoadsUpgradeTutorial();
}

// Returns true once done() holds and false when the popup closes first. The popup must already be
// open on the call, because a false opened() ends the first poll as a closed popup.
engine::Task<bool> STutorial::PushStage(tessmark::PIButton* button, std::function<bool()> done, std::function<bool()> opened, Token token) {
    Stage push(token);
    RunScript(PushStageScript(push.Get()));
    // A null button leaves this handle empty; place() then does nothing and the finger stays where
    // it was, but the stage still waits for its result.
    engine::Handle<engine::RectTransform> buttonRect(button != nullptr ? button->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr);
    auto place = [this, buttonRect] {
        if (buttonRect && _uipFinger) _uipFinger->Move(ScreenCentre(buttonRect.Get()));
    };
    place();
    {
        auto wait = Tasks::WaitUntil([&] {
            // Repeated with each poll, so the finger follows the button if the popup moves on the
            // screen.
            place();
            return done() || !opened();
        }, token);
        co_await wait;
    }
    // The result is asked for again instead of remembering what ended the wait, and it comes
    // before the closed case: an upgrade that closes the popup in the same frame counts as
    // success.
    if (done()) {
        push.Cancel();
        HideFinger();
        co_return true;
    }
    // Closed without it: the finger goes a frame later.
    {
        auto wait = Tasks::NextFrame(token);
        co_await wait;
    }
    HideFinger();
    // If the token is cancelled during the frame above, this line is not reached and the stage's
    // destructor ends the script instead.
    push.Cancel();
    co_return false;
}

} // namespace game
