/*
 * Checks when components receive their callbacks, and how objects, handles and searches react to
 * activation, parenting and destruction. A Recorder appends "tag:callback" to the fixture's
 * Journal, and tests compare the whole list, so a missing, extra or misplaced call fails.
 * AddComponent, SetActive, SetEnabled and DestroyImmediate send their callbacks before they
 * return, while Start and the updates wait for App.Step, and Destroy waits for the end of that
 * frame.
 */
#include "engine/core/Component.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Writes each callback it receives into a shared journal, tagged with its name.
struct Recorder : Component {
    // Not owned; the list has to stay alive until the last OnDisable and OnDestroy have been
    // noted.
    std::vector<std::string>* Journal = nullptr;
    std::string Tag;
    Recorder(std::vector<std::string>* journal, std::string tag) : Journal(journal), Tag(std::move(tag)) {}
    void Note(const char* what) { Journal->push_back(Tag + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }
    void OnApplicationQuit() override { Note("Quit"); }
};

// Overrides no callback, which is what the update list test needs.
struct Idle : Component {};

struct Other : Component {};

class GameObjectTest : public ::testing::Test {
protected:
    // Declared first so it outlives the app, whose shutdown still sends OnDisable.
    std::vector<std::string> Journal;
    test::TestApp App;
};

} // namespace

TEST_F(GameObjectTest, CallbacksRunInEngineOrderAcrossTheFirstFrames) {
    Time::SetFixedDeltaTime(0.02f);
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&Journal, "a");
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    Journal.clear();
    // 0.025 s holds one fixed step of 0.02 s and leaves 0.005 s. The next frame brings that to
    // 0.015 s, still too little for another step.
    App.Step(0.025); // one fixed step fits
    // Start comes before the first FixedUpdate, not merely before the first Update.
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
    Journal.clear();
    App.Step(0.01); // no fixed step this frame
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectTest, InactiveObjectDefersAwakeUntilActivated) {
    auto* go = GameObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>(&Journal, "a");
    App.Step();
    EXPECT_TRUE(Journal.empty());
    go->SetActive(true);
    // Activation runs both at once, without waiting for a frame; Start would follow in the next
    // Step.
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
}

TEST_F(GameObjectTest, ParentActivityReachesChildrenButNotInactiveOnes) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    auto* hidden = GameObject::Create("hidden", parent);
    child->AddComponent<Recorder>(&Journal, "child");
    hidden->SetActive(false);
    // Added to an inactive object, so this recorder is never woken and must not appear in the
    // lists below.
    hidden->AddComponent<Recorder>(&Journal, "hidden");
    Journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(Journal, (std::vector<std::string>{"child:OnDisable"}));
    EXPECT_FALSE(child->IsActiveInHierarchy());
    // The child's own flag is untouched by its parent, which is how it can come back on when the
    // parent does.
    EXPECT_TRUE(child->IsActiveSelf());
    Journal.clear();
    parent->SetActive(true);
    // OnEnable alone: Awake is not repeated, and the hidden child stays off because its own flag
    // is false.
    EXPECT_EQ(Journal, (std::vector<std::string>{"child:OnEnable"}));
}

TEST_F(GameObjectTest, DisabledComponentGetsNoUpdateAndStartsWhenEnabled) {
    auto* go = GameObject::Create("a");
    auto* recorder = go->AddComponent<Recorder>(&Journal, "a");
    // Comes before the first frame, so Start is still due; it is held back until the component is
    // enabled again.
    recorder->SetEnabled(false);
    App.Step();
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:Awake", "a:OnEnable", "a:OnDisable"}));
    Journal.clear();
    recorder->SetEnabled(true);
    // A frame of 1 ms is kept too short for a fixed step, so the expected list has no FixedUpdate.
    App.Step(0.001);
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:OnEnable", "a:Start", "a:Update", "a:LateUpdate"}));
}

TEST_F(GameObjectTest, DestroyWaitsForTheEndOfTheFrameAndHandlesSeeIt) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&Journal, "a");
    Handle<GameObject> handle(go);
    // Taken on the component separately, to show that it ends together with its object.
    Handle<Recorder> component(go->GetComponent<Recorder>());
    Object::Destroy(go);
    // Destroy only marks the object. Handles stay valid until the frame ends, so code that runs
    // later in the frame can still use it.
    EXPECT_TRUE(handle);
    EXPECT_TRUE(go->IsDestroyPending());
    Journal.clear();
    App.Step(0.001);
    // Still alive during the frame in which it was destroyed, so it updated once more.
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(component);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(GameObjectTest, DestroyingAParentEndsChildrenFirst) {
    auto* parent = GameObject::Create("parent");
    parent->AddComponent<Recorder>(&Journal, "parent");
    auto* child = GameObject::Create("child", parent);
    child->AddComponent<Recorder>(&Journal, "child");
    Handle<GameObject> childHandle(child);
    Journal.clear();
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(childHandle);
    // OnDisable runs from the parent down, then OnDestroy from the child up, so a parent's
    // OnDestroy comes after its children have ended.
    EXPECT_EQ(Journal, (std::vector<std::string>{"parent:OnDisable", "child:OnDisable", "child:OnDestroy",
                                                 "parent:OnDestroy"}));
}

TEST_F(GameObjectTest, ComponentDestroyedDuringUpdateOfAnotherIsNotCalledAgain) {
    struct Killer : Component {
        Component* Victim = nullptr;
        void Update() override { Object::DestroyImmediate(Victim); }
    };
    auto* go = GameObject::Create("a");
    auto* killer = go->AddComponent<Killer>();
    // Added after the killer, so the killer's Update comes first in the frame and the victim loses
    // its own.
    auto* victim = go->AddComponent<Recorder>(&Journal, "v");
    killer->Victim = victim;
    Journal.clear();
    // One frame only: Victim is a plain pointer and is not cleared when the component it points to
    // is destroyed.
    App.Step();
    // Start ran for both components before any Update, so it still shows; Update and LateUpdate do
    // not.
    EXPECT_EQ(Journal, (std::vector<std::string>{"v:Start", "v:OnDisable", "v:OnDestroy"}));
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
}

TEST_F(GameObjectTest, ComponentWithoutUpdateLeavesTheUpdateList) {
    for (int i = 0; i < 5; ++i) GameObject::Create("idle")->AddComponent<Idle>();
    GameObject::Create("busy")->AddComponent<Recorder>(&Journal, "b");
    App.Step();
    // Read after a frame has run. Of all the components created, only the recorder overrides
    // Update, so it alone remains.
    EXPECT_EQ(PlayerLoop::UpdateCount(), 1u);
}

TEST_F(GameObjectTest, ComponentsAreFoundByTypeOnObjectsChildrenAndParents) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", root);
    auto* grandchild = GameObject::Create("grandchild", child);
    auto* other = grandchild->AddComponent<Other>();
    root->AddComponent<Idle>();
    // The match sits two levels down, so the search has to go deeper than direct children.
    EXPECT_EQ(root->GetComponentInChildren<Other>(), other);
    EXPECT_NE(grandchild->GetComponentInParent<Idle>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Other>(), other);
    child->SetActive(false);
    // The grandchild's own flag is still on, but its parent is inactive. Such objects are skipped
    // unless the search is given true.
    EXPECT_EQ(FindObjectOfType<Other>(), nullptr);
    EXPECT_EQ(FindObjectOfType<Other>(true), other);
    // Every object has a Transform of its own, so the count equals the three objects, inactive
    // ones included.
    EXPECT_EQ(FindObjectsOfType<Transform>(true).size(), 3u);
    EXPECT_EQ(FindGameObject("root"), root);
}

TEST_F(GameObjectTest, ReparentingUnderAnInactiveParentDisables) {
    auto* inactive = GameObject::Create("inactive");
    inactive->SetActive(false);
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>(&Journal, "a");
    Journal.clear();
    go->SetParent(inactive);
    // The object's own flag is still on; the inactive parent alone turns it off, and detaching it
    // turns it on again.
    EXPECT_EQ(Journal, (std::vector<std::string>{"a:OnDisable"}));
    EXPECT_EQ(go->GetParent(), inactive);
    go->SetParent(nullptr);
    EXPECT_EQ(Journal.back(), "a:OnEnable");
}

TEST_F(GameObjectTest, ParentingUnderOwnChildIsRefused) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    parent->SetParent(child);
    // The refused call leaves the old parent in place. Accepting it would close a loop in which a
    // walk up the parents never ends.
    EXPECT_EQ(parent->GetParent(), nullptr);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "cannot parent"));
}

TEST_F(GameObjectTest, SiblingIndexMovesAmongSiblings) {
    auto* parent = GameObject::Create("parent");
    auto* a = GameObject::Create("a", parent);
    auto* b = GameObject::Create("b", parent);
    auto* c = GameObject::Create("c", parent);
    // The order a, b, c becomes c, a, b: the others move back by one, and b goes from 1 to 2.
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), c);
    EXPECT_EQ(parent->GetChild(1), a);
    EXPECT_EQ(b->GetSiblingIndex(), 2u);
}

TEST_F(GameObjectTest, ApplicationEventsReachRunningComponentsOnly) {
    auto* on = GameObject::Create("on");
    on->AddComponent<Recorder>(&Journal, "on");
    auto* off = GameObject::Create("off");
    off->AddComponent<Recorder>(&Journal, "off");
    off->SetActive(false);
    Journal.clear();
    PlayerLoop::SendApplicationPause(true);
    PlayerLoop::SendApplicationFocus(false);
    PlayerLoop::SendApplicationQuit();
    // The events are delivered inside the calls, without a Step, and the inactive object gets none
    // of them.
    EXPECT_EQ(Journal, (std::vector<std::string>{"on:Pause", "on:Blur", "on:Quit"}));
}

TEST_F(GameObjectTest, TypeNamesAreReadable) {
    auto* go = GameObject::Create("a");
    auto* other = go->AddComponent<Other>();
    // The name comes without its namespace, although Other is declared in an unnamed one.
    EXPECT_EQ(other->GetTypeName(), "Other");
    EXPECT_EQ(go->GetTransform()->GetTypeName(), "Transform");
}
