/*
 * Runs a small world of entities, components and systems through simulated frames and compares the
 * ordered log of hook calls with the expected one. Components set bits on their entity, and at the
 * late step changed entities are matched against what each system asks for, then reported to it
 * from the last entry to the first. Switching off or destroying an entity acts at once instead. A
 * test therefore makes its changes, steps the app and reads gCalls, clearing it where earlier
 * entries would get in the way. Further tests cover pass order, the catalogue, initialization
 * waits and quitting.
 */
#include "framework/core/EcsWorld.h"
#include "framework/core/Entity.h"
#include "framework/core/EntityComponent.h"
#include "framework/core/OnComponentSystem.h"
#include "framework/core/OnEntitySystem.h"
#include "framework/core/Systems.h"
#include "framework/core/SystemsEntityDisposableExtension.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Subject.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace tessmark {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Task;
using engine::Tasks;
using engine::test::TestApp;

// Shared by the hooks of the systems below, which append in call order, so a single comparison
// checks both what was called and in which order.
std::vector<std::string> gCalls;

class CCity : public EntityComponent<CCity> {};
class CRoad : public EntityComponent<CRoad> {};
class CHidden : public EntityComponent<CHidden> {};
// Used by one test alone, so no other test here can have given it an id before that test's
// archetype does.
class CNumberedLate : public EntityComponent<CNumberedLate> {};

// Each entry starts with the name of the system's own object, so a test with two of these can tell
// which one was called.
class ESCities : public OnEntitySystem, OnEntitiesWithComponents<CCity> {
public:
    engine::Subject<int> Ping;

protected:
    void OnEntityRegistered(Entity* e) override { gCalls.push_back(GetGameObject()->GetName() + "+" + e->GetGameObject()->GetName()); }
    void OnEntityUnregistered(Entity* e) override { gCalls.push_back(GetGameObject()->GetName() + "-" + e->GetGameObject()->GetName()); }
};

class ESVisibleCities : public OnEntitySystem, OnEntitiesWithComponents<CCity>, OnEntitiesWithoutComponents<CHidden> {
protected:
    void OnEntityRegistered(Entity* e) override { gCalls.push_back("visible+" + e->GetGameObject()->GetName()); }
    void OnEntityUnregistered(Entity* e) override { gCalls.push_back("visible-" + e->GetGameObject()->GetName()); }
};

// Names no component classes, so its set takes in every entity, including one whose bits are all
// clear.
class ESEverything : public OnEntitySystem {
protected:
    void OnEntityRegistered(Entity* e) override { gCalls.push_back("all+" + e->GetGameObject()->GetName()); }
    void OnEntityUnregistered(Entity* e) override { gCalls.push_back("all-" + e->GetGameObject()->GetName()); }
};

class ESLateNumbered : public OnEntitySystem, OnEntitiesWithComponents<CNumberedLate> {};

// Binds one subscription per city, as game systems do, and records when it ends.
class ESBinding : public OnEntitySystem, OnEntitiesWithComponents<CCity> {
public:
    engine::Subject<int> Source;
    int Received = 0;

protected:
    void OnEntityRegistered(Entity* e) override {
        // This one only logs the moment at which the entity's subscriptions end, which lets a test
        // place that moment before or after the unregistered hook. The second one counts values
        // for as long as the binding lives.
        SystemsEntityDisposableExtension::AddToEntityDisposable(
            engine::Disposable::Create([this, e] { gCalls.push_back("ended " + e->GetGameObject()->GetName()); }), this, e);
        SystemsEntityDisposableExtension::AddToEntityDisposable(Source.Subscribe([this](int) { ++Received; }), this, e);
    }
    void OnEntityUnregistered(Entity* e) override { gCalls.push_back("binding-" + e->GetGameObject()->GetName()); }
};

// Logs how many members the system has while it is being enabled.
class ESOrderProbe : public OnEntitySystem, OnEntitiesWithComponents<CCity> {
protected:
    Task<void> OnSystemEnable() override {
        gCalls.push_back("enable sees " + std::to_string(AffectedEntities().Count()));
        return Tasks::CompletedTask();
    }
};

template <int8_t Order>
class SPasses : public BaseSystem, SystemExecutionOrder<Order> {
protected:
    // Order is promoted to int by to_string, so it prints as a number and not as a character: -3
    // with "pre" gives "-3pre".
    void Note(const char* hook) { gCalls.push_back(std::to_string(Order) + hook); }
    void OnSystemPreUpdate() override { Note("pre"); }
    void OnSystemUpdate() override { Note("upd"); }
    void OnSystemPostUpdate() override { Note("post"); }
    void OnSystemPreFixedUpdate() override { Note("pref"); }
    void OnSystemFixedUpdate() override { Note("fix"); }
    void OnSystemPostFixedUpdate() override { Note("postf"); }
    void OnSystemPreLateUpdate() override { Note("prel"); }
    void OnSystemLateUpdate() override { Note("late"); }
    void OnSystemPostLateUpdate() override { Note("postl"); }
};

class SSlow : public BaseSystem, SystemTags<"Slow", "Start"> {
public:
    bool Release = false;

protected:
    // Keeps the enable step pending until a test sets Release, so initialization can be held open
    // for as many frames as the test wants.
    Task<void> OnSystemEnable() override { co_await Tasks::WaitUntil([this] { return Release; }); }
};

class SFailing : public BaseSystem {
protected:
    Task<void> OnSystemEnable() override {
        // The co_await makes this a coroutine, so the exception below goes to the task's promise
        // instead of straight out of the call.
        co_await Tasks::CompletedTask();
        throw std::runtime_error("panel missing");
    }
};

class SSelfDisabling : public BaseSystem, SystemExecutionOrder<1> {
protected:
    void OnSystemUpdate() override {
        gCalls.push_back("self");
        // Takes the system out of the pass that is calling it, while SAfterSelfDisabling at order
        // 2 is still to come.
        SetEnabled(false);
    }
};

class SAfterSelfDisabling : public BaseSystem, SystemExecutionOrder<2> {
protected:
    void OnSystemUpdate() override { gCalls.push_back("after"); }
};

class SEarly : public BaseSystem, SystemExecutionOrder<-1> {
protected:
    void OnSystemUpdate() override { gCalls.push_back("early"); }
};

class SEnablesEarly : public BaseSystem, SystemExecutionOrder<3> {
public:
    BaseSystem* Early = nullptr;

protected:
    void OnSystemUpdate() override {
        gCalls.push_back("enabler");
        // The exchange clears Early before enabling it, so the enabling happens in one update
        // only.
        if (Early != nullptr) std::exchange(Early, nullptr)->SetEnabled(true);
    }
};

class SNeedsOthers : public BaseSystem, RequireAnotherSystems<ESCities, SSlow> {};

template <class T>
T* AddTo(const std::string& name) {
    GameObject* object = engine::FindGameObject(name);
    // An object is made only when none has the name, so repeated calls with one name put their
    // components on the same object. AddTo<CHidden>("A") after City("A") hides that very city.
    if (object == nullptr) object = GameObject::Create(name);
    return object->AddComponent<T>();
}

class EcsWorldTest : public ::testing::Test {
protected:
    void SetUp() override { gCalls.clear(); }
    // The entity is asked from the component, so adding CCity is enough to have one.
    Entity* City(const std::string& name) { return AddTo<CCity>(name)->GetEntity(); }
    TestApp app;
};

TEST_F(EcsWorldTest, SystemHearsOfExistingMembersAtTheNextLateStepFromLastToFirst) {
    City("A");
    City("B");
    City("C");
    AddTo<ESOrderProbe>("Probe");
    AddTo<ESCities>("S");
    // Enabling has already run inside AddTo, but members come only with the late step, so the
    // probe counts 0 although three cities exist.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"enable sees 0"}));
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"enable sees 0", "S+C", "S+B", "S+A"}));
}

TEST_F(EcsWorldTest, ComponentChangesAreMatchedOnceAtTheLateStepWithTheFinalBits) {
    AddTo<ESCities>("S");
    Entity* a = City("A");
    app.Step();
    gCalls.clear();

    // The bits end up as they were, so the late step finds no change of membership and neither
    // hook runs.
    a->DisableComponent<CCity>();
    a->EnableComponent<CCity>();
    app.Step();
    EXPECT_TRUE(gCalls.empty());

    a->DisableComponent<CCity>();
    EXPECT_TRUE(gCalls.empty()); // not before the late step
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"S-A"}));
}

TEST_F(EcsWorldTest, EntitiesChangedInOneFrameAreMatchedInEntityListOrderWhateverOrderTheyChanged) {
    AddTo<ESCities>("S");
    Entity* a = City("A");
    Entity* b = City("B");
    Entity* c = City("C");
    app.Step();
    // Changed as C, A, B on purpose: the order expected below differs from this one, so it cannot
    // come from the order of the changes.
    for (Entity* e : {c, a, b}) e->DisableComponent<CCity>();
    gCalls.clear();
    app.Step();
    // The removed buffer fills in list order (A, B, C) and is delivered from its last entry.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"S-C", "S-B", "S-A"}));

    for (Entity* e : {b, c, a}) e->EnableComponent<CCity>();
    gCalls.clear();
    app.Step();
    // Joining follows the same rule as leaving: the changes came as B, C, A, yet the list is still
    // delivered from its end.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"S+C", "S+B", "S+A"}));
}

TEST_F(EcsWorldTest, EntityDestroyedWhileWaitingForTheLateStepIsNeverMatched) {
    AddTo<ESCities>("S");
    Entity* a = City("A");
    City("B");
    // A is still waiting to be matched here, so it has to be dropped from that queue too, or the
    // step would reach a destroyed entity.
    engine::Object::DestroyImmediate(a->GetGameObject());
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"S+B"}));
}

TEST_F(EcsWorldTest, DisabledEntityLeavesAtOnceInArchetypeCreationOrderAndRejoinsAtTheLateStep) {
    AddTo<ESCities>("First");
    AddTo<ESVisibleCities>("Second");
    Entity* a = City("A");
    app.Step();
    gCalls.clear();

    // No step is needed for the removal. First comes before Second because its archetype was
    // created first.
    a->GetGameObject()->SetActive(false);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"First-A", "visible-A"}));
    gCalls.clear();
    // Coming back only queues the entity, in contrast to leaving.
    a->GetGameObject()->SetActive(true);
    EXPECT_TRUE(gCalls.empty());
    app.Step();
    EXPECT_EQ(gCalls.size(), 2u);
}

TEST_F(EcsWorldTest, EntitySwitchedOffByItselfTakesItsComponentsBitsBackAndRejoinsAtTheLateStep) {
    AddTo<ESCities>("First");
    AddTo<ESVisibleCities>("Second");
    Entity* a = City("A");
    app.Step();
    gCalls.clear();

    a->SetEnabled(false); // the entity alone: its components stay enabled
    EXPECT_EQ(gCalls, (std::vector<std::string>{"First-A", "visible-A"}));
    // The component itself is still enabled; only its bit on the entity is withdrawn.
    EXPECT_FALSE(a->ComponentsBitSet.HasBit(CCity::ID()));
    gCalls.clear();
    a->SetEnabled(true);
    // The bit returns at once while membership waits for the step, so the two can differ within a
    // frame.
    EXPECT_TRUE(a->ComponentsBitSet.HasBit(CCity::ID()));
    EXPECT_TRUE(gCalls.empty()); // not before the late step
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"First+A", "visible+A"}));

    // A component switched off while the entity was off does not come back with it.
    a->SetEnabled(false);
    // The entity is off and its bit already cleared, so the change has to be remembered by the
    // component for the next line to leave the bit clear.
    a->DisableComponent<CCity>();
    a->SetEnabled(true);
    gCalls.clear();
    app.Step();
    EXPECT_FALSE(a->ComponentsBitSet.HasBit(CCity::ID()));
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(EcsWorldTest, MemberIdsStaySlotForSlotBesideTheMembersAndTheRematchFlagIsReadByIdAsWell) {
    ESCities* system = AddTo<ESCities>("S");
    std::vector<Entity*> cities;
    for (int i = 0; i < 12; ++i) {
        std::string name = "C"; // step by step: GCC 12 at -O3 warns falsely on "literal" + std::to_string(n)
        name += std::to_string(i);
        cities.push_back(City(name));
    }
    app.Step();
    // The ids form a second list that must match the members slot for slot. The size is asserted
    // first, and a mismatch ends the lambda before the loop could read past the end of ids.
    auto expectIdsBesideMembers = [&] {
        const EcsReadOnlyList<Entity*>& members = system->AffectedEntities();
        const std::vector<int>& ids = system->AffectedEntityIds();
        ASSERT_EQ(ids.size(), static_cast<size_t>(members.Count()));
        for (int i = 0; i < members.Count(); ++i) EXPECT_EQ(ids[static_cast<size_t>(i)], members[i]->EntityId());
    };
    expectIdsBesideMembers();
    // First, middle and last member leave together, so gaps are filled at both ends of the list
    // and inside it.
    for (int i : {0, 5, 11}) cities[static_cast<size_t>(i)]->DisableComponent<CCity>();
    EXPECT_TRUE(cities[5]->NeedToUpdateRegistration());
    // The same flag read without the entity, from a table indexed by entity id.
    EXPECT_TRUE(Entity::NeedToUpdateRegistrationById()[static_cast<size_t>(cities[5]->EntityId())]);
    EXPECT_FALSE(cities[4]->NeedToUpdateRegistration());
    app.Step();
    // The late step clears the flag once the entity has been matched.
    EXPECT_FALSE(cities[5]->NeedToUpdateRegistration());
    EXPECT_EQ(system->AffectedEntities().Count(), 9);
    expectIdsBesideMembers();
    cities[3]->GetGameObject()->SetActive(false); // a forced removal
    engine::Object::DestroyImmediate(cities[7]->GetGameObject());
    cities[0]->EnableComponent<CCity>();
    app.Step();
    // From 9: one switched off, one destroyed and one back again, so 9 - 1 - 1 + 1 = 8.
    EXPECT_EQ(system->AffectedEntities().Count(), 8);
    expectIdsBesideMembers();
}

TEST_F(EcsWorldTest, EntityThatLeavesBeforeDeliveryIsNeverRegistered) {
    AddTo<ESCities>("S");
    app.Step();
    struct Case {
        const char* name;
        bool forced;
    };
    for (const Case& c : {Case{"forced", true}, Case{"late", false}}) {
        gCalls.clear();
        Entity* e = City(c.name);
        app.Step(); // it joins at this late step ...
        gCalls.clear();
        // ... so a fresh one: it joins the set and leaves before the delivery
        Entity* f = City(std::string(c.name) + "2");
        (void)e;
        if (c.forced) {
            // Matching is run by hand without a whole frame, so f is already in the set while its
            // registered hook has not been called yet. Switching its object off then forces it out
            // at once.
            EcsWorld::Instance()->CheckEntitiesRegistrationUpdates();
            f->GetGameObject()->SetActive(false);
        } else {
            EcsWorld::Instance()->CheckEntitiesRegistrationUpdates();
            // Here the leaving waits for the matching of the next step.
            f->DisableComponent<CCity>();
        }
        app.Step();
        // No "S+" entry appears for f in either case, though the unregistered hook still runs for
        // it.
        EXPECT_EQ(gCalls, (std::vector<std::string>{"S-" + std::string(c.name) + "2"})) << c.name;
    }
}

TEST_F(EcsWorldTest, ExcludedComponentKeepsTheEntityOut) {
    AddTo<ESVisibleCities>("S");
    Entity* a = City("A");
    // Added before the first late step, so A is matched with both bits and never joins.
    AddTo<CHidden>("A");
    City("B");
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"visible+B"}));
    gCalls.clear();
    // Losing an excluded component admits an entity just as gaining a required one does.
    a->DisableComponent<CHidden>();
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"visible+A"}));
}

TEST_F(EcsWorldTest, ArchetypeWithoutRequiredClassesHoldsEveryEntityEvenWithNoBits) {
    AddTo<ESEverything>("S");
    // An entity with no component classes on it, so its bits stay empty.
    AddTo<Entity>("Bare");
    City("A");
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"all+A", "all+Bare"}));
    gCalls.clear();
    // This would remove A at once from a set that requires CCity. Here it clears the bits, which
    // still satisfy a system that asks for nothing.
    engine::FindGameObject("A")->SetActive(false);
    EXPECT_TRUE(gCalls.empty()); // empty bits still suit it
}

TEST_F(EcsWorldTest, DestroyedEntityLeavesEverySetAtOnceAndOneReusingItsNumberJoinsAfresh) {
    ESEverything* everything = AddTo<ESEverything>("S");
    Entity* a = City("A");
    app.Step();
    const int number = a->EntityId();
    a->GetGameObject()->SetActive(false); // still in the set without requirements
    gCalls.clear();
    // Unlike DestroyImmediate, this leaves the object in place until the step ends the frame.
    engine::Object::Destroy(a->GetGameObject());
    app.Step(); // destruction happens at the end of the frame
    EXPECT_EQ(gCalls, (std::vector<std::string>{"all-A"}));
    EXPECT_EQ(everything->AffectedEntities().Count(), 0);

    gCalls.clear();
    Entity* b = City("B");
    // B takes over the number of the destroyed A. Anything still kept under that number would make
    // B look like a member already, and its registered hook would not run.
    EXPECT_EQ(b->EntityId(), number);
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"all+B"}));
    ASSERT_EQ(everything->AffectedEntities().Count(), 1);
    EXPECT_EQ(everything->AffectedEntities()[0], b);
}

TEST_F(EcsWorldTest, EntityBoundSubscriptionEndsBeforeUnregisteredAndNeverPilesUpInTheSystemBag) {
    ESBinding* system = AddTo<ESBinding>("S");
    for (int round = 0; round < 3; ++round) {
        // Built step by step: GCC 12 at -O3 warns falsely on "literal" + std::to_string(n).
        std::string name = "A";
        name += std::to_string(round);
        Entity* a = City(name);
        app.Step();
        // Counted once per round, since only the current round's city is bound.
        system->Source.OnNext(1);
        gCalls.clear();
        a->DisableComponent<CCity>();
        app.Step();
        EXPECT_EQ(gCalls, (std::vector<std::string>{"ended A" + std::to_string(round), "binding-A" + std::to_string(round)}));
    }
    // All three cities have left, so this value reaches nobody and Received stays at one per
    // round.
    system->Source.OnNext(1);
    EXPECT_EQ(system->Received, 3);
    EXPECT_EQ(system->LifetimeDisposables.Count(), 3u); // only the archetype's three signals
}

TEST_F(EcsWorldTest, DisablingTheSystemEndsEntityBoundSubscriptionsWithoutUnregistered) {
    ESBinding* system = AddTo<ESBinding>("S");
    City("A");
    app.Step();
    gCalls.clear();
    system->SetEnabled(false);
    // The bound subscription ends within SetEnabled, but there is no "binding-A" entry: a system
    // being disabled is not told that its members leave.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"ended A"}));
    system->Source.OnNext(1);
    EXPECT_EQ(system->Received, 0);
    // Being disabled does not undo initialization.
    EXPECT_TRUE(system->Initialized.Value());
}

TEST_F(EcsWorldTest, BindingRefusesOnlyAMissingArgumentNotASubscriptionThatHasAlreadyEnded) {
    ESCities* system = AddTo<ESCities>("S");
    Entity* a = City("A");
    app.Step();
    engine::Disposable ended = engine::Disposable::Create([] {});
    // A disposed handle still differs from a default-made one: the first is accepted without a
    // log, the second is refused as a missing argument.
    ended.Dispose(); // as a stream that completed at once leaves it
    struct Case {
        const char* Name;
        engine::Disposable Disposable;
        OnEntitySystem* System;
        Entity* Target;
        const char* Refused; // the parameter named in the error, or nullptr
    };
    const Case cases[] = {
        {"ended subscription", ended, system, a, nullptr},
        {"empty handle", engine::Disposable(), system, a, "disposable"},
        {"no system", engine::Disposable::Create([] {}), nullptr, a, "system"},
        {"no entity", engine::Disposable::Create([] {}), system, nullptr, "entity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        app.ClearLogs();
        SystemsEntityDisposableExtension::AddToEntityDisposable(c.Disposable, c.System, c.Target);
        // The accepted case must log nothing at all; each refused one must log a single error that
        // names its parameter.
        if (c.Refused == nullptr) {
            EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
        } else {
            EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
            EXPECT_TRUE(app.HasLog(LogLevel::Error, std::string("Parameter name: ") + c.Refused));
        }
    }
}

TEST_F(EcsWorldTest, ReenabledSystemHearsOfEveryMemberAgainAndOnlyOnce) {
    ESCities* system = AddTo<ESCities>("S");
    City("A");
    City("B");
    // Switched off and on before any delivery, so two enables are pending on one step. Each city
    // must still be reported once.
    system->SetEnabled(false);
    system->SetEnabled(true);
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"S+B", "S+A"}));
    gCalls.clear();
    system->SetEnabled(false);
    system->SetEnabled(true);
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"S+B", "S+A"}));
    // Enabling again finds the archetype by what it asks for and does not add another.
    EXPECT_EQ(EcsWorld::Instance()->ArchetypeCount(), 1u); // the same archetype again
}

TEST_F(EcsWorldTest, PassesRunInOrderAndTheirSystemsByExecutionOrder) {
    // Added in the reverse of their execution order, so the expected list cannot come from the
    // order of adding.
    AddTo<SPasses<5>>("S");
    AddTo<SPasses<-3>>("S");
    engine::Time::SetFixedDeltaTime(0.02f);
    gCalls.clear();
    // One step as long as the fixed delta gives a single round of the three fixed passes, ahead of
    // the update and late ones.
    app.Step(0.02);
    const std::vector<std::string> expected = {"-3pref", "5pref", "-3fix",  "5fix",  "-3postf", "5postf", "-3pre",
                                               "5pre",   "-3upd", "5upd",   "-3post", "5post",  "-3prel", "5prel",
                                               "-3late", "5late", "-3postl", "5postl"};
    EXPECT_EQ(gCalls, expected);
}

TEST_F(EcsWorldTest, SystemsLeavingOrJoiningDuringAPassNeitherSkipNorRepeatAnother) {
    AddTo<SSelfDisabling>("Systems");
    AddTo<SAfterSelfDisabling>("Systems");
    SEnablesEarly* enabler = AddTo<SEnablesEarly>("Systems");
    SEarly* early = AddTo<SEarly>("Systems");
    // Off at the start, so that SEnablesEarly can bring it in while the pass is under way.
    early->SetEnabled(false);
    enabler->Early = early;
    gCalls.clear();
    // Called directly, so only the update pass runs. SEarly joins in the middle of it at order -1,
    // a place already passed, and so waits for the next call.
    EcsWorld::Instance()->Update();
    // The one after the leaver still runs; the one that made an earlier system join runs once.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"self", "after", "enabler"}));
    gCalls.clear();
    EcsWorld::Instance()->Update();
    // The self-disabled system is gone by now, and SEarly runs first because of its order.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"early", "after", "enabler"}));
}

TEST_F(EcsWorldTest, AllSystemsInitializationWaitsForEveryCataloguedSystem) {
    SSlow* slow = AddTo<SSlow>("S");
    AddTo<ESCities>("S");
    Task<void> wait = Systems::AllSystemsInitialization();
    app.StepFrames(3);
    // ESCities has nothing to wait for, so it is SSlow alone that holds the wait open.
    EXPECT_FALSE(wait.IsCompleted());
    EXPECT_FALSE(slow->Initialized.Value());
    slow->Release = true;
    app.StepFrames(2);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(slow->Initialized.Value());
    EXPECT_EQ(slow->Tags(), (std::vector<std::string>{"Slow", "Start"}));
}

TEST_F(EcsWorldTest, AllSystemsInitializationWithAnEmptyCatalogueWaitsOneFrame) {
    EcsWorld::Instance();
    Task<void> wait = Systems::AllSystemsInitialization();
    // Even with no system to wait for, the task is not complete on return; it takes a frame.
    EXPECT_FALSE(wait.IsCompleted());
    app.Step();
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
}

TEST_F(EcsWorldTest, FailingEnableKeepsTheSystemOutAndUninitialised) {
    SFailing* system = AddTo<SFailing>("S");
    EXPECT_FALSE(system->Initialized.Value());
    // The system stays out of the active list, and the exception ends up in the log instead of
    // leaving AddTo.
    EXPECT_TRUE(EcsWorld::Instance()->ActiveSystems().empty());
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "panel missing"));
}

TEST_F(EcsWorldTest, SecondSystemOfAClassRunsButIsNotCatalogued) {
    AddTo<ESCities>("First");
    ESCities* second = AddTo<ESCities>("Second");
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[SystemsContainer]: Couldn't add system to catalog tessmark::(anonymous namespace)::ESCities -> Second! Another instance of this system is already added."));
    // Both instances are active, although the class has a single place in the catalogue.
    EXPECT_EQ(EcsWorld::Instance()->ActiveSystems().size(), 2u);
    engine::Object::DestroyImmediate(second->GetGameObject());
    EXPECT_FALSE(EcsWorld::Instance()->CheckIfSystemCataloged(TypeKey::Of<ESCities>()));
}

TEST_F(EcsWorldTest, TagsSwitchTheirSystemsAndSystemAwaiterReportsUncataloguedClasses) {
    SSlow* slow = AddTo<SSlow>("S");
    EcsWorld* world = EcsWorld::Instance();
    world->DisableSystemsWithTag("Slow");
    EXPECT_FALSE(world->CheckIfSystemEnabled(TypeKey::Of<SSlow>()));
    world->EnableAllRegisteredSystems();
    // Release is never set in this test, so being enabled does not depend on having finished
    // initialization.
    EXPECT_TRUE(slow->IsEnabled());
    EXPECT_FALSE(world->CheckIfSystemEnabled(TypeKey::Of<ESCities>()));

    Task<void> wait = world->SystemInitializationAwaiter<ESCities>();
    app.Step();
    // Waiting for a class that is not in the catalogue ends with an error in the log; it neither
    // fails the task nor waits forever.
    EXPECT_TRUE(wait.IsCompletedSuccessfully());
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "System tessmark::(anonymous namespace)::ESCities is not cataloged."));
}

TEST_F(EcsWorldTest, MissingRequiredSystemIsReportedThroughTheSystemsOwnLog) {
    AddTo<ESCities>("S");
    SNeedsOthers* system = AddTo<SNeedsOthers>("S");
    system->CheckForDependentSystems();
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "<b>[SNeedsOthers]:</b> Missing required system: <b>SSlow</b>"));
    // ESCities is present, so the only complaint is about SSlow.
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 1u);
}

TEST_F(EcsWorldTest, ComponentLookupIsByExactClassAndASecondOfAClassIsRefused) {
    Entity* a = City("A");
    EXPECT_EQ(a->EComponent<CCity>(), CCity::ALL_ACTIVE_COMPONENTS[0]);
    // A base class finds nothing, even though CCity derives from it through
    // EntityComponent<CCity>.
    EXPECT_EQ(a->EComponent<EntityComponent<>>(), nullptr);
    CCity* second = AddTo<CCity>("A");
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "An item with the same key has already been added"));
    // The refused component was never listed on the entity, so its destruction must not take away
    // the entry of the first.
    engine::Object::DestroyImmediate(second);
    EXPECT_NE(a->EComponent<CCity>(), nullptr); // the first stays listed
}

TEST_F(EcsWorldTest, ClassNumberedFirstByAnArchetypeKeepsItsIdForTheComponent) {
    AddTo<ESLateNumbered>("S");
    // The archetype has numbered the class by now, before any component of it exists. A second
    // number given to the component would set a bit the archetype does not look for.
    const int id = EcsWorld::GetEntityComponentID<CNumberedLate>();
    EXPECT_EQ(CNumberedLate::ID(), id);
    Entity* e = AddTo<CNumberedLate>("N")->GetEntity();
    EXPECT_TRUE(e->ComponentsBitSet.HasBit(id));
}

TEST_F(EcsWorldTest, ActiveComponentListFollowsEnabledComponents) {
    CCity* a = AddTo<CCity>("A");
    CCity* b = AddTo<CCity>("B");
    CCity* c = AddTo<CCity>("C");
    // The list goes from a, b, c to c, b.
    a->Disable();
    ASSERT_EQ(CCity::ALL_ACTIVE_COMPONENTS.Count(), 2);
    EXPECT_EQ(CCity::ALL_ACTIVE_COMPONENTS[0], c); // the last took the gap
    EXPECT_EQ(CCity::ALL_ACTIVE_COMPONENTS[1], b);

    // Each leaves from the slot it now holds, also after having been moved.
    c->Disable();
    ASSERT_EQ(CCity::ALL_ACTIVE_COMPONENTS.Count(), 1);
    EXPECT_EQ(CCity::ALL_ACTIVE_COMPONENTS[0], b);
    a->Enable();
    // Enabling a appended it, giving b, a. Removing b from slot 0 then moves a there.
    b->Disable();
    ASSERT_EQ(CCity::ALL_ACTIVE_COMPONENTS.Count(), 1);
    EXPECT_EQ(CCity::ALL_ACTIVE_COMPONENTS[0], a);
}

TEST_F(EcsWorldTest, AfterQuitTheWorldIsGoneAndDisablesLeaveItAlone) {
    AddTo<ESCities>("S");
    City("A");
    app.Step();
    gCalls.clear();
    engine::Application::NotifyQuitting();
    // With the world running this would log "S-A" at once.
    engine::FindGameObject("A")->SetActive(false);
    EXPECT_TRUE(gCalls.empty());
    // Asking after quit gives null and a warning; it does not create a new world.
    EXPECT_EQ(EcsWorld::Instance(), nullptr);
    EXPECT_TRUE(app.HasLog(LogLevel::Warning, "[Singleton] Instance 'tessmark::EcsWorld' already destroyed. Returning null."));
}

TEST_F(EcsWorldTest, EntityChangedJustBeforeQuitAndDestroyedAfterIsNotReadByALaterFrame) {
    AddTo<ESCities>("S");
    Entity* a = City("A");
    app.Step();
    a->DisableComponent<CCity>(); // queued for the next late step
    engine::Application::NotifyQuitting();
    engine::Object::DestroyImmediate(a->GetGameObject());
    app.Step(); // must not touch the destroyed entity (ASan would tell)
    // The entry comes from the first step. The queued leave is dropped on quitting and never
    // reported.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"S+A"}));
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// Gets the component itself where the entity systems above get the entity. The timing is the same:
// joins and leaves arrive with the late step.
class CSRoads : public OnComponentSystem<CRoad> {
protected:
    void OnComponentRegistered(CRoad* road) override { gCalls.push_back("road+" + road->GetGameObject()->GetName()); }
    void OnComponentUnregistered(CRoad* road) override { gCalls.push_back("road-" + road->GetGameObject()->GetName()); }
};
#pragma GCC diagnostic pop

TEST_F(EcsWorldTest, ObsoleteComponentSystemDeliversTheComponents) {
    CSRoads* system = AddTo<CSRoads>("S");
    CRoad* road = AddTo<CRoad>("R");
    app.Step();
    EXPECT_EQ(system->AffectedComponents().Count(), 1);
    // The component is switched off but not destroyed, so the unregistered hook can still read its
    // object's name at the next step.
    road->Disable();
    app.Step();
    EXPECT_EQ(gCalls, (std::vector<std::string>{"road+R", "road-R"}));
    EXPECT_EQ(system->AffectedComponents().Count(), 0);
}

} // namespace
} // namespace tessmark
