/*
 * Loads and unloads small scenes registered by name and checks where their objects live and when
 * they end. A scene's builder runs during LoadScene, and what it creates lands in that scene.
 * Unloading takes the scene off the list but leaves its objects alive until the frame ends, so the
 * tests step the app before they expect objects to be gone. The fixture counts destroyed markers
 * in scene A.
 */
#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts its own destruction through a pointer to a counter held elsewhere; with no counter set it
// does nothing.
struct Marker : Component {
    int* Destroyed = nullptr;
    void OnDestroy() override {
        if (Destroyed) ++*Destroyed;
    }
};

// Unloads the scene it lives in from its own Update, as a loading screen does.
struct SelfUnloader : Component {
    // The component is still running inside Update when its scene is unloaded, which works only
    // because destruction waits for the end of the frame.
    void Update() override { SceneManager::UnloadScene(GetGameObject()->GetScene()->GetName()); }
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The builder is stored here and runs later, at load, so the captured fixture must outlive
        // the scene manager's use of it.
        SceneManager::RegisterScene("A", [this](Scene&) { GameObject::Create("inA")->AddComponent<Marker>()->Destroyed = &DestroyedInA; });
        SceneManager::RegisterScene("B", [](Scene&) { GameObject::Create("inB"); });
    }
    int DestroyedInA = 0; // outlives the app, whose shutdown destroys scene A
    test::TestApp App;
};

} // namespace

TEST_F(SceneManagerTest, BuilderObjectsLandInTheSceneBeingLoaded) {
    Scene* a = SceneManager::LoadScene("A");
    Scene* b = SceneManager::LoadScene("B", LoadSceneMode::Additive);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(FindGameObject("inA")->GetScene(), a);
    EXPECT_EQ(FindGameObject("inB")->GetScene(), b);
    // Additive loads keep the active scene.
    EXPECT_EQ(SceneManager::GetActiveScene(), a);
    EXPECT_EQ(SceneManager::GetSceneCount(), 2u);
}

TEST_F(SceneManagerTest, SingleLoadUnloadsOthersButKeepsPersistentObjects) {
    SceneManager::LoadScene("A");
    GameObject* keeper = GameObject::Create("keeper");
    SceneManager::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("B");
    // The single load has already unloaded A, but OnDestroy runs at the end of a frame, so the
    // count needs this step.
    App.Step();
    EXPECT_EQ(DestroyedInA, 1);
    EXPECT_EQ(FindGameObject("inA"), nullptr);
    EXPECT_EQ(FindGameObject("keeper"), keeper);
    EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr);
}

TEST_F(SceneManagerTest, UnloadingEndsObjectsAtTheEndOfTheFrame) {
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B", LoadSceneMode::Additive);
    // The handle turns false once its object is destroyed, so it can be tested after the frame,
    // when a raw pointer would dangle.
    Handle<GameObject> inA(FindGameObject("inA"));
    EXPECT_TRUE(SceneManager::UnloadScene("A"));
    EXPECT_TRUE(inA);
    App.Step();
    EXPECT_FALSE(inA);
    // A was the active scene, so the remaining scene B takes over that role.
    EXPECT_EQ(SceneManager::GetActiveScene()->GetName(), "B");
    // A scene that is no longer loaded cannot be unloaded again; the call answers false.
    EXPECT_FALSE(SceneManager::UnloadScene("A"));
}

TEST_F(SceneManagerTest, AComponentMayUnloadItsOwnScene) {
    SceneManager::RegisterScene("Loading", [](Scene&) { GameObject::Create("loader")->AddComponent<SelfUnloader>(); });
    SceneManager::LoadScene("B");
    SceneManager::LoadScene("Loading", LoadSceneMode::Additive);
    // The first frame runs the Update that unloads the scene; the second shows that the loop
    // carries on without it.
    App.StepFrames(2);
    EXPECT_EQ(FindGameObject("loader"), nullptr);
    EXPECT_EQ(SceneManager::GetSceneCount(), 1u);
}

TEST_F(SceneManagerTest, UnknownSceneIsAnErrorNotACrash) {
    EXPECT_EQ(SceneManager::LoadScene("Nowhere"), nullptr);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "no scene named \"Nowhere\""));
}

TEST_F(SceneManagerTest, LoadAndUnloadCallbacksFire) {
    std::vector<std::string> events;
    SceneManager::AddSceneLoaded([&](Scene& s) { events.push_back("loaded " + s.GetName()); });
    SceneManager::AddSceneUnloaded([&](Scene& s) { events.push_back("unloaded " + s.GetName()); });
    SceneManager::LoadScene("A");
    SceneManager::LoadScene("B");
    // No frame is stepped here: the events fire inside LoadScene, and a single load reports the
    // old scene unloaded before the new one loaded.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded A", "unloaded A", "loaded B"}));
}
