/*
 * Feeds MNetwork a scripted device reading through the static Reachability override and checks the
 * status it publishes. A changed reading is picked up when a frame is stepped, or at once when the
 * component is enabled. Subscribers first hear the current value and then only real changes, so
 * several readings can lead to a single notification.
 */
#include "framework/modules/MNetwork.h"

#include "engine/core/GameObject.h"
#include "engine/device/Reachability.h"
#include "engine/tasks/TaskScheduler.h"
#include "framework/core/Managers.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessmark {
namespace {

using engine::NetworkReachability;
using engine::Reachability;
using Status = MNetwork::InternetStatus;

class MNetworkTest : public ::testing::Test {
public:
    // Set before a component exists, so that the connection of the machine running the tests has
    // no influence. Passing no value in TearDown lifts the override again.
    void SetUp() override { Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork); }
    void TearDown() override {
        engine::TaskScheduler::CancelAll();
        Reachability::SetOverride(std::nullopt);
    }

    // The new object is active, so the component is enabled within this call and needs no frame
    // before it can be used.
    MNetwork* Create() { return engine::GameObject::Create("Network")->AddComponent<MNetwork>(); }

    engine::test::TestApp App;
};

TEST_F(MNetworkTest, FollowsReachabilityWithinAFrameAndNotifiesOnlyOnChanges) {
    MNetwork* network = Create();
    EXPECT_EQ(Managers::Resolve<MNetwork>(), network) << "registers in the frame it is enabled";
    std::vector<Status> heard;
    network->Status.Subscribe([&](Status status) { heard.push_back(status); }).AddTo(network->LifetimeDisposables);

    struct Step {
        NetworkReachability Device;
        Status Expected;
    };
    // Four readings but only two changes of status: the repeated one and the move from mobile data
    // to Wi-Fi must stay silent. With the value heard on subscribing this makes three entries.
    const Step steps[] = {
        {NetworkReachability::NotReachable, Status::NotReachable},        // flight mode
        {NetworkReachability::NotReachable, Status::NotReachable},
        {NetworkReachability::ReachableViaCarrierDataNetwork, Status::Reachable},
        {NetworkReachability::ReachableViaLocalAreaNetwork, Status::Reachable}, // Wi-Fi from mobile data
    };
    for (const Step& step : steps) {
        Reachability::SetOverride(step.Device);
        App.Step();
        EXPECT_EQ(network->Status.Value(), step.Expected);
    }
    EXPECT_EQ(heard, (std::vector<Status>{Status::Reachable, Status::NotReachable, Status::Reachable}));
}

TEST_F(MNetworkTest, StartsReachableAndKeepsItsLastValueWhileDisabled) {
    Reachability::SetOverride(NetworkReachability::NotReachable);
    engine::GameObject* object = engine::GameObject::Create("Network");
    // An inactive object keeps the component from reading the device, so the first value heard is
    // its default, although the device is already offline.
    object->SetActive(false);
    MNetwork* network = object->AddComponent<MNetwork>();
    std::vector<Status> heard;
    engine::Disposable subscription = network->Status.Subscribe([&](Status status) { heard.push_back(status); });
    EXPECT_EQ(heard, std::vector<Status>{Status::Reachable}) << "the value it is created with";

    object->SetActive(true);
    EXPECT_EQ(network->Status.Value(), Status::NotReachable) << "the initialisation reads the device at once";
    object->SetActive(false);
    Reachability::SetOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    // The device is back online, yet three frames change nothing while the object is inactive. The
    // old value stays readable.
    App.StepFrames(3);
    EXPECT_EQ(network->Status.Value(), Status::NotReachable);
    object->SetActive(true);
    App.Step();
    EXPECT_EQ(network->Status.Value(), Status::Reachable);
    // Ends the subscription while the vector that its callback writes to still exists.
    subscription.Dispose();
}

} // namespace
} // namespace tessmark
