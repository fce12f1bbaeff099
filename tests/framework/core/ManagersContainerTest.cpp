/*
 * Exercises manager registration end to end: a manager component is spawned on a game object, its
 * awake step catalogues its class, and its enable step runs ManagerInitialization and then
 * registers it unless that step aborted, failed or became stale. The tests look at the outcome
 * through the plain lookup, the asynchronous wait, the catalogue and the log. Time is driven by
 * hand: AdvanceRealTime moves the real clock, and the Step after it lets pending waits notice. The
 * managers declared first are minimal, one for each way a registration can go, and each test
 * builds its own TestApp before touching the registry.
 */
#include "framework/core/Managers.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tasks/Tasks.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace tessmark {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Task;
using engine::Tasks;
using engine::test::TestApp;

class MFirst : public Manager<MFirst> {};
class MSecond : public Manager<MSecond> {};
// Inherits Manager<MFirst> through MFirst, so it registers under the key of MFirst and has no key
// of its own.
class MDerivedFirst : public MFirst {};

// Waits for MFirst before registering, as real managers wait for the ones they need.
class MWaiting : public Manager<MWaiting> {
public:
    MFirst* Found = nullptr;
    bool Resumed = false;

protected:
    Task<void> ManagerInitialization() override {
        // The wait can end in three ways: with the manager, with null after the time-out, or
        // canceled. After a cancel the lines below do not run, so Resumed tells a canceled wait
        // from one that came back.
        Found = co_await Managers::ResolveAsync<MFirst>();
        Resumed = true;
    }
};

// Initialises until it is let through.
class MGated : public Manager<MGated> {
public:
    bool Open = false;
    // Counts the enable steps begun, since disabling and enabling again starts
    // ManagerInitialization afresh while the earlier call may still be suspended.
    int Inits = 0;

protected:
    Task<void> ManagerInitialization() override {
        ++Inits;
        co_await Tasks::WaitUntil([this] { return Open; });
    }
};

class MAborting : public Manager<MAborting> {
protected:
    Task<void> ManagerInitialization() override {
        AbortRegistration();
        return Tasks::CompletedTask();
    }
};

// A second class and not a second object, because the catalogue holds one entry for a class and
// the start-up test needs two missing ones.
class MAbortingToo : public Manager<MAbortingToo> {
protected:
    Task<void> ManagerInitialization() override {
        AbortRegistration();
        return Tasks::CompletedTask();
    }
};

class MFailing : public Manager<MFailing> {
protected:
    Task<void> ManagerInitialization() override {
        // Makes this function a coroutine, so the throw below is kept in the returned task.
        // Without a co_await the exception would leave the call itself.
        co_await Tasks::CompletedTask();
        throw std::runtime_error("config asset missing");
    }
};

class MProhibited : public Manager<MProhibited> {
public:
    // The empty body is enough: the report is about declaring the name, not about what the
    // callback does.
    void Start() override {}
};

// Declared out of public sight: still the class's own, still reported.
class MProhibitedProtected : public Manager<MProhibitedProtected> {
protected:
    void Start() override {}
};

// Nothing can derive from a final class, so this covers a manager that a check built on a helper
// subclass could not handle.
class MProhibitedFinal final : public Manager<MProhibitedFinal> {
public:
    void Start() override {}
};

// The registry's own callbacks are final, so a manager can only declare the names with other
// parameters; those hide nothing from the engine, which calls through the base, but are reported.
class MProhibitedMany : public Manager<MProhibitedMany> {
public:
    // The four names are declared in another order than the one expected in the log, so a report
    // that followed the declarations would fail the order test.
    void OnDestroy(int) {}
    void Awake(bool) {}
    void Start() override {}
    void OnEnable(int) {}
};

template <class T>
T* Spawn(const std::string& name, bool active = true) {
    // The active state is set before the component is added. On an active object the awake and
    // enable steps therefore run inside AddComponent, and a manager that waits for nothing is
    // registered when this returns; on an inactive one neither step has run.
    GameObject* object = GameObject::Create(name);
    object->SetActive(active);
    return object->AddComponent<T>();
}

// The optional keeps two outcomes apart: empty means the wait has not finished, while a held null
// means it finished without finding a manager.
template <class T>
struct Captured {
    std::optional<T> value;
};

// The task is taken by value so that it lives in this coroutine's frame while suspended. The
// output is a reference, so the Captured object must still exist when the awaited task ends.
template <class T>
Task<void> Capture(Task<T> task, Captured<T>& out) {
    out.value = co_await task;
}

std::string Full(const char* shortName) {
    return std::string("tessmark::(anonymous namespace)::") + shortName;
}

TEST(ManagersContainer, ManagerThatWaitsForNothingRegistersInsideItsEnable) {
    TestApp app;
    EXPECT_EQ(Managers::Resolve<MFirst>(), nullptr);
    MFirst* first = Spawn<MFirst>("First");
    EXPECT_EQ(Managers::Resolve<MFirst>(), first);
    EXPECT_EQ(MFirst::Resolve(), first);
    // Being catalogued and being registered are separate states; this manager reaches both without
    // a single Step.
    EXPECT_TRUE(ManagersContainer::Instance()->IsCataloged(TypeKey::Of<MFirst>()));
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST(ManagersContainer, WaitingManagerRegistersWhenWhatItNeedsAppears) {
    TestApp app;
    MWaiting* waiting = Spawn<MWaiting>("Waiting");
    EXPECT_EQ(Managers::Resolve<MWaiting>(), nullptr);
    app.Step();
    EXPECT_FALSE(waiting->Resumed);
    MFirst* first = Spawn<MFirst>("First");
    // No Step lies between the spawn and this check: registering MFirst resumes the waiting
    // coroutine directly, and MWaiting is registered in the same call.
    EXPECT_TRUE(waiting->Resumed);
    EXPECT_EQ(waiting->Found, first);
    EXPECT_EQ(Managers::Resolve<MWaiting>(), waiting);
}

TEST(ManagersContainer, OnlyTheNewestEnableStepOfAManagerThatIsEnabledRegisters) {
    TestApp app;
    MWaiting* waiting = Spawn<MWaiting>("Waiting");
    waiting->SetEnabled(false);
    Spawn<MFirst>("First");
    // Disabling does not cancel the wait. The coroutine runs to its end, and it is the
    // registration after it that is skipped.
    EXPECT_TRUE(waiting->Resumed);
    EXPECT_EQ(Managers::Resolve<MWaiting>(), nullptr) << "a disabled manager must not become resolvable";
    // Enabling starts a new initialization. MFirst is already there, so its wait completes at once
    // and the manager registers inside this call.
    waiting->SetEnabled(true);
    EXPECT_EQ(Managers::Resolve<MWaiting>(), waiting);

    // Disabled and enabled again while initialising: two steps resume, one registers, no error.
    MGated* gated = Spawn<MGated>("Gated");
    gated->SetEnabled(false);
    gated->SetEnabled(true);
    gated->Open = true;
    app.Step();
    // Both suspended initializations finish in the one Step above. Had the stale one registered
    // too, the duplicate would have logged an error, which the last check of this test rules out.
    EXPECT_EQ(gated->Inits, 2);
    EXPECT_EQ(Managers::Resolve<MGated>(), gated);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST(ManagersContainer, WaitTimesOutAfterThirtySecondsOfRealTimeWithNoManager) {
    TestApp app;
    Captured<MFirst*> result;
    Capture(Managers::ResolveAsync<MFirst>(), result).Forget();
    // 29.9 seconds stay under the limit of 30, and the further 0.2 make 30.1. Step gets zero game
    // time, so the real clock alone can end the wait.
    app.AdvanceRealTime(29.9);
    app.Step(0.0);
    EXPECT_FALSE(result.value.has_value());
    app.AdvanceRealTime(0.2);
    app.Step(0.0);
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(*result.value, nullptr);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[ManagersContainer]: Awaiting for " + Full("MFirst") + " Manager timed out!"));
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
}

TEST(ManagersContainer, WaitsStillPendingWhenTheContainerGoesEndCanceledSoTheirCoroutinesAreFreed) {
    TestApp app;
    MWaiting* waiting = Spawn<MWaiting>("Waiting"); // waits for an MFirst that never comes
    // A second wait held directly by the test, next to the one inside MWaiting, so that the
    // canceled state can be read from the task itself.
    Task<MFirst*> direct = Managers::ResolveAsync<MFirst>();
    ASSERT_FALSE(direct.IsCompleted());
    engine::Object::DestroyImmediate(ManagersContainer::Instance()->GetGameObject());
    EXPECT_TRUE(direct.IsCanceled()) << "a shutdown must not leave the wait suspended for good";
    EXPECT_FALSE(waiting->Resumed);
    EXPECT_EQ(Managers::Resolve<MWaiting>(), nullptr);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u) << "a canceled wait is no time-out";
}

TEST(ManagersContainer, TimeOutIgnoresTheTimeScale) {
    TestApp app;
    engine::Time::SetTimeScale(0.0f);
    Captured<MFirst*> result;
    Capture(Managers::ResolveAsync<MFirst>(), result).Forget();
    app.AdvanceRealTime(31.0);
    app.Step(0.0);
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(*result.value, nullptr);
    // The time scale is set through a static call and outlasts the local objects here, so it is
    // put back to normal speed.
    engine::Time::SetTimeScale(1.0f);
}

TEST(ManagersContainer, WaitIsNotSatisfiedByADerivedClass) {
    TestApp app;
    Captured<MFirst*> result;
    Capture(Managers::ResolveAsync<MFirst>(), result).Forget();
    MDerivedFirst* derived = Spawn<MDerivedFirst>("Derived");
    EXPECT_FALSE(result.value.has_value());
    // Registered under MFirst all the same, so the plain lookup finds it.
    EXPECT_EQ(Managers::Resolve<MFirst>(), derived);
    // The wait began at 0, so 30.5 seconds end it with null although the plain lookup has been
    // answering with the derived object all along.
    app.AdvanceRealTime(30.5);
    app.Step(0.0);
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(*result.value, nullptr);
}

TEST(ManagersContainer, SecondObjectOfAClassIsRefusedTwiceAndTheFirstStays) {
    TestApp app;
    MFirst* first = Spawn<MFirst>("First");
    MFirst* second = Spawn<MFirst>("Second");
    // Two refusals, one from the catalogue and one from the registration. The second names the
    // object as well, which tells the duplicate from the first.
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[ManagersContainer]: Couldn't add " + Full("MFirst") +
                                                " manager to catalog Another instance of this manager is already added."));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[ManagersContainer]: Couldn't register manager " + Full("MFirst") +
                                                " -> Second! Another instance of this manager is already registered."));
    EXPECT_EQ(Managers::Resolve<MFirst>(), first);

    // Disabling the refused one still removes the class's entry, and destroying it empties the catalogue entry.
    second->GetGameObject()->SetActive(false);
    // The first object is still active here. Removal goes by class, not by object, so disabling
    // the refused duplicate takes the first one's entry away.
    EXPECT_EQ(Managers::Resolve<MFirst>(), nullptr);
    engine::Object::DestroyImmediate(second->GetGameObject());
    EXPECT_FALSE(ManagersContainer::Instance()->IsCataloged(TypeKey::Of<MFirst>()));
    // Turning the first object off and on runs its enable step again, which registers it even
    // though the catalogue entry of its class is gone.
    first->GetGameObject()->SetActive(false);
    first->GetGameObject()->SetActive(true);
    EXPECT_EQ(Managers::Resolve<MFirst>(), first);
}

TEST(ManagersContainer, WaitBeginningAfterDisableCompletesWithTheNewestRegistration) {
    TestApp app;
    MFirst* first = Spawn<MFirst>("First");
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Managers::Resolve<MFirst>(), nullptr);
    Captured<MFirst*> result;
    Capture(Managers::ResolveAsync<MFirst>(), result).Forget();
    // The wait has finished without a Step and holds the disabled object, while the plain lookup
    // just above answered null. The two lookups differ on purpose of this test: a disable hides
    // the manager from one but not from the other.
    ASSERT_TRUE(result.value.has_value());
    EXPECT_EQ(*result.value, first);
}

TEST(ManagersContainer, AbortedManagerStaysCataloguedAndTheStartUpWaitRunsItsFullTime) {
    TestApp app;
    Spawn<MAborting>("Aborting");
    Spawn<MFirst>("First");
    // Spawned after MFirst, so its wait is met at once and it registers. That leaves MAborting as
    // the one catalogued class without a manager, hence the single error expected below.
    Spawn<MWaiting>("Waiting");
    EXPECT_EQ(Managers::Resolve<MAborting>(), nullptr);
    EXPECT_TRUE(ManagersContainer::Instance()->IsCataloged(TypeKey::Of<MAborting>()));

    bool done = false;
    // The flag is a parameter and not a capture. Captures live in the lambda object, a temporary
    // that is gone after this statement while the coroutine is still suspended; a reference
    // parameter is held in the coroutine's own frame.
    [](bool& flag) -> Task<void> {
        co_await Managers::AllManagersRegistration();
        flag = true;
    }(done).Forget();
    app.AdvanceRealTime(29.0);
    app.Step(0.0);
    EXPECT_FALSE(done);
    app.AdvanceRealTime(1.5);
    app.Step(0.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
    EXPECT_TRUE(app.HasLog("Awaiting for " + Full("MAborting") + " Manager timed out!"));
}

TEST(ManagersContainer, StartUpWaitsDoNotOverlapSoTwoMissingClassesTakeSixtySeconds) {
    TestApp app;
    Spawn<MAborting>("Aborting");
    Spawn<MAbortingToo>("AbortingToo");
    bool done = false;
    [](bool& flag) -> Task<void> {
        co_await Managers::AllManagersRegistration();
        flag = true;
    }(done).Forget();
    // At 30.5 seconds the first wait times out and the second one starts. Another 30.0 bring the
    // clock to 60.5, exactly one full limit later, which already counts as timed out. Overlapping
    // waits would both have ended here.
    app.AdvanceRealTime(30.5);
    app.Step(0.0);
    EXPECT_FALSE(done);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
    app.AdvanceRealTime(30.0);
    app.Step(0.0);
    EXPECT_TRUE(done);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 2u);
}

TEST(ManagersContainer, StartUpWaitWithAnEmptyCatalogueEndsAtOnce) {
    TestApp app;
    Spawn<MFirst>("First", false); // never awoken, so never catalogued
    Task<void> wait = Managers::AllManagersRegistration();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST(ManagersContainer, FailedInitializationLeavesTheManagerUnregisteredAndIsLogged) {
    TestApp app;
    Spawn<MFailing>("Failing");
    EXPECT_EQ(Managers::Resolve<MFailing>(), nullptr);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "config asset missing"));
    // Cataloguing comes before initialization, so a failure there leaves the class listed without
    // a registered manager.
    EXPECT_TRUE(ManagersContainer::Instance()->IsCataloged(TypeKey::Of<MFailing>()));
}

TEST(ManagersContainer, ForceRegistrationRegistersOnceAndThenOnlyInforms) {
    TestApp app;
    MFirst* first = Spawn<MFirst>("First");
    // Repeating the registration of the same object is logged as information, unlike a second
    // object of the class, which is an error.
    first->ForceRegistration();
    EXPECT_TRUE(app.HasLog(LogLevel::Info, "[Manager]: Manager " + Full("MFirst") + " is already registered."));
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST(ManagersContainer, ProhibitedCallbackDeclaredByAManagerIsReportedAndTheManagerStillWorks) {
    TestApp app;
    MProhibited* manager = Spawn<MProhibited>("Prohibited");
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Manager]: Prohibited method declared! Manager = " + Full("MProhibited") +
                                                "; methodName = Start"));
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
    EXPECT_EQ(Managers::Resolve<MProhibited>(), manager);
}

TEST(ManagersContainer, ProhibitedCallbackIsReportedWhateverItsAccessAndForAFinalClass) {
    // The spawn calls sit behind std::function because the manager type is a template argument and
    // cannot be stored as data in the table.
    struct Case {
        const char* Name;
        std::function<void()> Spawn;
    };
    const Case cases[] = {
        {"MProhibitedProtected", [] { Spawn<MProhibitedProtected>("Protected"); }},
        {"MProhibitedFinal", [] { Spawn<MProhibitedFinal>("Final"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new application for each case starts with an empty log, so the count of one error
        // belongs to this case alone.
        TestApp app;
        c.Spawn();
        EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
        EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Manager]: Prohibited method declared! Manager = " + Full(c.Name) +
                                                    "; methodName = Start"));
    }
}

TEST(ManagersContainer, EveryProhibitedNameIsReportedInTheEnginesCallbackOrder) {
    TestApp app;
    MProhibitedMany* manager = Spawn<MProhibitedMany>("Many");
    std::vector<std::string> errors;
    for (const auto& log : app.Logs())
        if (log.Level == LogLevel::Error) errors.push_back(log.Message);
    const std::string prefix = "[Manager]: Prohibited method declared! Manager = " + Full("MProhibitedMany") + "; methodName = ";
    EXPECT_EQ(errors, (std::vector<std::string>{prefix + "Start", prefix + "Awake", prefix + "OnEnable", prefix + "OnDestroy"}));
    EXPECT_EQ(Managers::Resolve<MProhibitedMany>(), manager); // the registry's callbacks still ran
}

TEST(ManagersContainer, NullManagerIsAnArgumentErrorAndChangesNothing) {
    TestApp app;
    // The class is spelled out because a bare nullptr gives the template nothing to deduce it
    // from. The error is logged, not thrown, so the second call is reached.
    ManagersContainer::Instance()->RegisterManager<MFirst>(nullptr);
    ManagersContainer::Instance()->UnregisterManager<MFirst>(nullptr);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 2u);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Parameter name: manager"));
}

TEST(ManagersContainer, AfterApplicationQuitEveryAccessAnswersNullWithAWarning) {
    TestApp app;
    Spawn<MFirst>("First");
    engine::Application::NotifyQuitting();
    EXPECT_EQ(Managers::Resolve<MFirst>(), nullptr);
    EXPECT_EQ(Managers::Resolve<MFirst>(), nullptr);
    // Two lookups give two warnings: the message is repeated for each access, not limited to the
    // first.
    EXPECT_EQ(app.CountLogs(LogLevel::Warning), 2u);
    // Full is not used here, since ManagersContainer lives in tessmark itself and not in the
    // anonymous namespace.
    EXPECT_TRUE(app.HasLog(LogLevel::Warning, "[Singleton] Instance '" + std::string("tessmark::ManagersContainer") +
                                                  "' already destroyed. Returning null."));
}

} // namespace
} // namespace tessmark
