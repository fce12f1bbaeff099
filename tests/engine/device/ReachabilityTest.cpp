/*
 * Checks how the network status is decided: an override comes first, then the
 * TESSMARK_REACHABILITY variable, then the machine's own interfaces. The classification is tested
 * on made-up interface lists, so it does not depend on the host. Tests that do read the host
 * compare Get with Classify over the same machine's interfaces, since the right answer differs
 * between machines. The variable belongs to the whole process, so the fixture clears it on both
 * sides of each test.
 */
#include "engine/device/Device.h"
#include "engine/device/Reachability.h"

#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace engine;

namespace {

class ReachabilityTest : public ::testing::Test {
protected:
    // A value already set in the environment that starts the tests would otherwise decide the
    // results.
    ReachabilityTest() {
        Device::Reset();
        unsetenv("TESSMARK_REACHABILITY");
    }
    ~ReachabilityTest() override {
        Device::Reset();
        unsetenv("TESSMARK_REACHABILITY");
    }
    test::TestApp App;
};

constexpr auto Not = NetworkReachability::NotReachable;
constexpr auto Carrier = NetworkReachability::ReachableViaCarrierDataNetwork;
constexpr auto Lan = NetworkReachability::ReachableViaLocalAreaNetwork;

} // namespace

TEST_F(ReachabilityTest, ClassifiesInterfaceSets) {
    // After the name come three flags: whether the interface is up, whether it is loopback, and
    // whether it has an address usable beyond the local link.
    NetworkInterface lo{"lo", true, true, true};
    NetworkInterface eth{"eth0", true, false, true};
    NetworkInterface ethDown{"eth0", false, false, true};
    NetworkInterface ethLinkLocal{"eth0", true, false, false};
    NetworkInterface wwan{"wwan0", true, false, true};
    NetworkInterface rmnet{"rmnet_data0", true, false, true};
    NetworkInterface wlan{"wlan0", true, false, true};
    struct Case {
        const char* What;
        std::vector<NetworkInterface> Interfaces;
        NetworkReachability Expected;
    } cases[] = {
        {"nothing", {}, Not},
        {"loopback only", {lo}, Not},
        {"wired", {lo, eth}, Lan},
        {"cable pulled", {lo, ethDown}, Not},
        {"no DHCP answer", {lo, ethLinkLocal}, Not},
        {"modem", {lo, wwan}, Carrier},
        {"android cellular", {rmnet}, Carrier},
        {"wifi beats cellular", {rmnet, wlan}, Lan},
        {"wifi beats cellular listed after", {wlan, wwan}, Lan},
    };
    // The local network wins over the carrier in either list order, so Classify may not stop at
    // the first interface that is up.
    for (const Case& c : cases) EXPECT_EQ(Reachability::Classify(c.Interfaces), c.Expected) << c.What;
}

TEST_F(ReachabilityTest, OverrideWinsOverEnvironmentWhichWinsOverTheMachine) {
    setenv("TESSMARK_REACHABILITY", "carrier", 1);
    EXPECT_EQ(Reachability::Get(), Carrier);
    setenv("TESSMARK_REACHABILITY", "none", 1);
    EXPECT_EQ(Reachability::Get(), Not);
    // The variable still says none during this loop, so the carrier and local network answers can
    // only come from the override.
    for (NetworkReachability forced : {Not, Carrier, Lan}) {
        Reachability::SetOverride(forced);
        EXPECT_EQ(Reachability::Get(), forced) << ToString(forced);
    }
    Reachability::SetOverride(std::nullopt);
    // Clearing the override brings the variable back into effect, not the machine's state.
    EXPECT_EQ(Reachability::Get(), Not);
}

TEST_F(ReachabilityTest, ABadEnvironmentValueIsReportedOnceAndTheMachineDecides) {
    setenv("TESSMARK_REACHABILITY", "maybe", 1);
    // An unknown value is treated as if the variable were unset.
    EXPECT_EQ(Reachability::Get(), Reachability::Classify(Reachability::ReadInterfaces()));
    // Asks again with the same bad value; the error count below must stay at one.
    Reachability::Get();
    EXPECT_EQ(App.CountLogs(LogLevel::Error), 1u);
    EXPECT_TRUE(App.HasLog(LogLevel::Error, "TESSMARK_REACHABILITY=maybe"));
}

TEST_F(ReachabilityTest, TheMachineCheckSeesTheLoopbackInterfaceAndIgnoresIt) {
    auto interfaces = Reachability::ReadInterfaces();
    bool sawLoopback = false;
    // Keeps a true once found, whatever interfaces follow.
    for (const auto& nic : interfaces) sawLoopback = sawLoopback || nic.Loopback;
    EXPECT_TRUE(sawLoopback);
    EXPECT_EQ(Reachability::Get(), Reachability::Classify(interfaces));
}
