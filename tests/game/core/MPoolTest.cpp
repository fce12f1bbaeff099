/*
 * Spawns and despawns objects through a pool manager and through the static facade that finds the
 * registered manager. An instance is created on demand, placed, then enabled; on despawn it is
 * disabled, parked under its pool and kept for the next spawn of the same template. The manager
 * needs two frames before it is registered, so tests step the app before they use it. The last
 * tests cover components that send their own object back after a delay.
 */
#include "game/core/MPool.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/Managers.h"
#include "game/core/DespawnInTime.h"
#include "game/core/Pool.h"
#include "game/core/PoolParticleReturner.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;
using engine::test::TestApp;

// Counts its enables and disables, to show what a pooled object lives through, and where it stood
// when it was last enabled.
class Lifecycle : public engine::Component {
public:
    int Enables = 0;
    int Disables = 0;
    Vector3 PositionAtEnable;
    void OnEnable() override {
        ++Enables;
        // Read inside OnEnable, so it shows whether the pool placed the object before enabling it
        // or only afterwards.
        PositionAtEnable = GetTransform()->GetPosition();
    }
    void OnDisable() override { ++Disables; }
};

class Pools : public ::testing::Test {
protected:
    // The position is captured by value because the builder runs later, when an instance is
    // created, and by then this call has returned.
    static tessmark::ObjectTemplate Template(std::string name, Vector3 ownPosition = {}) {
        return {std::move(name), [ownPosition](engine::GameObject& root) {
                    root.GetTransform()->SetLocalPosition(ownPosition);
                    root.AddComponent<Lifecycle>();
                }};
    }
    MPool* SpawnManager(bool withMainPool = true, std::vector<tessmark::ObjectTemplate> warmUp = {}) {
        engine::GameObject* object = engine::GameObject::Create("MPool");
        // The manager is enabled only after SetUp has handed it its pools and warm-up list.
        object->SetActive(false);
        // Without a main pool the member stays null and that null goes into SetUp, which is how
        // the failing start is produced.
        if (withMainPool) mainPool = engine::GameObject::Create("MainPool", object)->AddComponent<ObjectPool>();
        roadsPool = engine::GameObject::Create("RoadsPool", object)->AddComponent<ObjectPool>();
        auto* manager = object->AddComponent<MPool>();
        manager->SetUp(mainPool, roadsPool, nullptr, std::move(warmUp));
        object->SetActive(true);
        return manager;
    }

    TestApp app;
    ObjectPool* mainPool = nullptr;
    ObjectPool* roadsPool = nullptr;
};

TEST_F(Pools, AReturnedInstanceIsReusedInactiveUnderThePoolAndEnabledAgainOnSpawn) {
    MPool* manager = SpawnManager();
    app.StepFrames(2);
    const tessmark::ObjectTemplate road = Template("Road");
    engine::Transform* first = manager->Spawn(road, roadsPool);
    ASSERT_NE(first, nullptr);
    engine::GameObject* object = first->GetGameObject();
    EXPECT_EQ(object->GetParent(), nullptr);
    EXPECT_TRUE(object->IsActiveInHierarchy());
    manager->Despawn(object, roadsPool);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(object->GetParent(), roadsPool->GetGameObject());
    EXPECT_EQ(roadsPool->CountFree("Road"), 1u);

    // The same transform comes back, so the count of created instances stays at 1 while the
    // enables rise to 2.
    EXPECT_EQ(manager->Spawn(road, roadsPool), first);
    EXPECT_EQ(roadsPool->CountCreated(), 1u);
    EXPECT_EQ(object->GetComponent<Lifecycle>()->Enables, 2);
    EXPECT_EQ(object->GetComponent<Lifecycle>()->Disables, 1);
    // A second instance while the first is out; other templates never share instances.
    EXPECT_NE(manager->Spawn(road, roadsPool), first);
    EXPECT_NE(manager->Spawn(Template("Bridge"), roadsPool), first);
    // Two roads, since the first was still out, and one bridge.
    EXPECT_EQ(roadsPool->CountCreated(), 3u);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(Pools, EverySpawnOverloadPlacesTheInstanceAsAsked) {
    MPool* manager = SpawnManager();
    app.StepFrames(2);
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 20, 0});
    // The quarter turn makes local and world coordinates differ, so an overload that mixes them up
    // fails the checks below.
    parent->GetTransform()->SetEulerAngles({0, 0, 90});
    const tessmark::ObjectTemplate label = Template("Label", {5, 5, 0});

    engine::Transform* plain = manager->Spawn(label);
    // With no position given, the template's own one is kept.
    EXPECT_EQ(plain->GetLocalPosition(), (Vector3{5, 5, 0}));

    engine::Transform* world = manager->Spawn(label, Vector3{1, 2, 3}, Quaternion::Euler(0, 0, 45), parent->GetTransform());
    EXPECT_EQ(world->GetParent(), parent->GetTransform());
    EXPECT_NEAR((world->GetPosition() - Vector3{1, 2, 3}).Magnitude(), 0.0f, 1e-4f);
    // The instance is already in place when its components are enabled (an effect starting there).
    EXPECT_NEAR((world->GetComponent<Lifecycle>()->PositionAtEnable - Vector3{1, 2, 3}).Magnitude(), 0.0f, 1e-4f);
    engine::Transform* facade = Pool::Spawn(label, Vector3{-4, 0, 0}, Quaternion::Identity());
    ASSERT_NE(facade, nullptr);
    EXPECT_EQ(facade->GetComponent<Lifecycle>()->PositionAtEnable, (Vector3{-4, 0, 0}));

    // Local coordinates count from the parent, whatever the template's own position.
    engine::Transform* local = manager->Spawn(label, parent->GetTransform(), Vector3{1, 0, 0}, Quaternion::Identity());
    EXPECT_EQ(local->GetLocalPosition(), (Vector3{1, 0, 0}));
    // The parent's 90 degree turn maps local (1, 0, 0) to (0, 1, 0), and adding (10, 20, 0) gives
    // (10, 21, 0).
    EXPECT_NEAR((local->GetPosition() - Vector3{10, 21, 0}).Magnitude(), 0.0f, 1e-4f);

    // A reused instance starts from the template's pose again, not from where it was last.
    manager->Despawn(local);
    // Both free labels were last placed elsewhere, so whichever one is reused shows whether the
    // pose was restored.
    manager->Despawn(world);
    EXPECT_EQ(manager->Spawn(label, parent->GetTransform())->GetLocalPosition(), (Vector3{5, 5, 0}));
}

TEST_F(Pools, ObjectsThatAreNotSpawnedInstancesOfThePoolAreRefusedAndLeftAlone) {
    MPool* manager = SpawnManager();
    app.StepFrames(2);
    engine::GameObject* stranger = engine::GameObject::Create("Stranger");
    manager->Despawn(stranger);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Stranger was not spawned from the pool MainPool"));
    EXPECT_TRUE(stranger->IsActiveSelf());

    engine::Transform* road = manager->Spawn(Template("Road"), roadsPool);
    manager->Despawn(road->GetGameObject()); // the main pool is not the roads' pool
    EXPECT_TRUE(road->GetGameObject()->IsActiveSelf());
    manager->Despawn(road->GetGameObject(), roadsPool);
    app.ClearLogs();
    manager->Despawn(road->GetGameObject(), roadsPool);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "already back in the pool"));
    // The second return must not list the road twice, or two later spawns could hand out the same
    // object.
    EXPECT_EQ(roadsPool->CountFree("Road"), 1u);

    // An empty template gives null, and so does the pool asked for in the next line, which the
    // fixture never sets up.
    EXPECT_EQ(manager->Spawn(tessmark::ObjectTemplate{}), nullptr);
    EXPECT_EQ(manager->Spawn(Template("Text"), manager->IncomeTextPool()), nullptr);
    // An instance destroyed while it sat in the pool is replaced by a new one.
    engine::Object::Destroy(road->GetGameObject());
    // A frame passes so that the destroy is carried out before the pool is asked for a road again.
    app.Step();
    EXPECT_NE(manager->Spawn(Template("Road"), roadsPool), nullptr);
}

TEST_F(Pools, WithoutAMainPoolTheManagerNeverRegistersAndTheFacadeDoesNothing) {
    SpawnManager(false);
    app.StepFrames(3);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Main pool is not set"));
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "Initialization failed!"));
    EXPECT_EQ(tessmark::Managers::Resolve<MPool>(), nullptr);
    app.ClearLogs();
    EXPECT_EQ(Pool::Spawn(Template("Fx"), {}, Quaternion::Identity()), nullptr);
    // The cast picks the overload that takes a game object. With no manager registered, the call
    // logs the facade's error whatever the argument.
    Pool::Despawn(static_cast<engine::GameObject*>(nullptr));
    // One error from the spawn and one from the despawn.
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 2u);
    EXPECT_TRUE(app.HasLog(LogLevel::Error, "[Pool]: Action failed. MPool is not initialized."));
}

TEST_F(Pools, WarmUpEffectsAreSpawnedOutOfSightForOneFrameThenTheManagerRegisters) {
    MPool* manager = SpawnManager(true, {Template("Sparks"), Template("Confetti")});
    EXPECT_EQ(mainPool->CountCreated(), 0u);
    app.Step();
    EXPECT_EQ(mainPool->CountCreated(), 2u);
    // After the first frame both effects are created and still out, so none is free and the
    // manager is not registered yet.
    EXPECT_EQ(mainPool->CountFree("Sparks"), 0u);
    EXPECT_EQ(tessmark::Managers::Resolve<MPool>(), nullptr);
    // The second frame returns the effects to the pool and registers the manager.
    app.Step();
    EXPECT_EQ(mainPool->CountFree("Sparks"), 1u);
    EXPECT_EQ(mainPool->CountFree("Confetti"), 1u);
    EXPECT_EQ(tessmark::Managers::Resolve<MPool>(), manager);
    engine::Transform* sparks = Pool::Spawn(Template("Sparks"), {1, 1, 0}, Quaternion::Identity());
    EXPECT_EQ(sparks->GetPosition(), (Vector3{1, 1, 0}));
    // Still 2: the warmed instance was reused although this call built a new template object, so
    // templates with the same name share instances.
    EXPECT_EQ(mainPool->CountCreated(), 2u);
}

TEST_F(Pools, DespawnInTimeCountsItsFullTimeFromTheLatestEnable) {
    SpawnManager();
    app.StepFrames(2);
    const tessmark::ObjectTemplate popup{"Popup", [](engine::GameObject& root) { root.AddComponent<DespawnInTime>(); }};
    engine::GameObject* object = Pool::Spawn(popup, {}, Quaternion::Identity())->GetGameObject();
    app.StepFor(0.5);
    // Switched off directly and not through the pool, so the object is not returned, but its
    // running timer must be dropped.
    object->SetActive(false);
    app.StepFor(0.2);
    object->SetActive(true);
    // 1.65 s after the first enable but only 0.95 s after the second. A timer left from the first
    // would have fired during this wait.
    app.StepFor(0.95);
    EXPECT_TRUE(object->IsActiveSelf()) << "the first enable's timer must not fire";
    // Now 1.05 s after the latest enable, which is past the full time.
    app.StepFor(0.1);
    EXPECT_FALSE(object->IsActiveSelf());
    EXPECT_EQ(mainPool->CountFree("Popup"), 1u);
    EXPECT_EQ(app.CountLogs(LogLevel::Error), 0u);
}

TEST_F(Pools, AnEffectReturnsAfterItsParticlesPlayedAndARespawnGetsAFreshDelay) {
    SpawnManager();
    app.StepFrames(2);
    const tessmark::ObjectTemplate fx{"Fx", [](engine::GameObject& root) {
                                root.AddComponent<PoolParticleReturner>()->SetParticleTiming(0.5f, 0.3f);
                            }};
    engine::GameObject* object = Pool::Spawn(fx, {}, Quaternion::Identity())->GetGameObject();
    // The delay is the sum of the two timings, 0.5 + 0.3.
    EXPECT_FLOAT_EQ(object->GetComponent<PoolParticleReturner>()->ReturnDelay(), 0.8f);
    app.StepFor(0.4);
    // Returned early and spawned again: only the new delay counts.
    Pool::Despawn(object);
    // The checks that follow watch this object, so the respawn has to hand back the same one.
    ASSERT_EQ(Pool::Spawn(fx, {}, Quaternion::Identity())->GetGameObject(), object);
    // One second after the first spawn, when its 0.8 s delay would have run out, but only 0.6 s
    // into the second.
    app.StepFor(0.6);
    EXPECT_TRUE(object->IsActiveSelf());
    app.StepFor(0.3);
    EXPECT_FALSE(object->IsActiveSelf());

    // Set while the object is back in the pool. The 2 s take the place of the 0.8 s from the next
    // spawn on.
    object->GetComponent<PoolParticleReturner>()->SetReturnTime(true, 2.0f);
    Pool::Spawn(fx, {}, Quaternion::Identity());
    app.StepFor(1.9);
    EXPECT_TRUE(object->IsActiveSelf());
    app.StepFor(0.2);
    EXPECT_FALSE(object->IsActiveSelf());
}

} // namespace
} // namespace game
