#pragma once
// Whether the internet can be reached, in the three answers game code is written against.
// The answer comes from the machine's network interfaces (one that is up, not loopback, with a
// routable address), never from a network request, so it is cheap and never blocks; like the
// engines' own check it says a network is there, not that a server answers.
// Tests and the debug panel force an answer with SetOverride; TESSMARK_REACHABILITY=none, carrier
// or lan forces one from outside. The override wins over the environment, which wins over the check.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

struct NetworkInterface {
    std::string Name;
    bool Up = false;
    bool Loopback = false;
    // True when the interface has an address other hosts can route to (not link-local).
    bool HasRoutableAddress = false;
};

class Reachability {
public:
    static NetworkReachability Get();
    static void SetOverride(std::optional<NetworkReachability> reachability);

    // The decision on its own: a usable LAN interface wins over a carrier one (as phones prefer Wi-Fi).
    static NetworkReachability Classify(const std::vector<NetworkInterface>& interfaces);
    // Cellular modems by their usual Linux and Android names (wwan0, rmnet_data0, ccmni1, ppp0...).
    static bool IsCarrierInterface(std::string_view name);
    // The machine's interfaces now (empty when they cannot be read; logged).
    static std::vector<NetworkInterface> ReadInterfaces();
    // The same into a list kept by the caller: once its capacity is reached, a read allocates
    // nothing (the kernel is asked with ioctl and /proc, not getifaddrs, which mallocs every time).
    static void ReadInterfacesInto(std::vector<NetworkInterface>& interfaces);
    // How many times Get has read the machine's interfaces since the program started.
    static long MachineReads();
    static std::optional<NetworkReachability> Parse(std::string_view text);
};

std::string_view ToString(NetworkReachability reachability);

} // namespace engine
