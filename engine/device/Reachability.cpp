/*
 * Get answers from the first source that has one: the forced value, then the environment variable,
 * then the machine's interfaces. For the last, ReadInterfaces folds the system's address list into
 * one entry per interface and Classify turns those entries into an answer, which is cached in
 * machineCheck. The forced value and the cache are plain globals without a lock, so calls must
 * come from one thread.
 */
#include "engine/device/Reachability.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

constexpr LogCategory kLog{"Reachability"};

std::optional<NetworkReachability> forced;

// Reading the interfaces is a system call that allocates, and the game asks every frame. Phones
// report the state from change events; once a second of real time is as fresh as that feels.
constexpr double kMachineCheckSeconds = 1.0;
struct MachineCheck {
    bool Valid = false;
    double ReadAt = 0.0;
    NetworkReachability Answer = NetworkReachability::NotReachable;
};
MachineCheck machineCheck;

// Null is a normal input: getifaddrs lists interfaces that have no address. Families other than
// IPv4 and IPv6, such as link-layer entries, count as not routable.
bool IsRoutable(const sockaddr* address) {
    if (address == nullptr) return false;
    if (address->sa_family == AF_INET) {
        uint32_t ip = ntohl(reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr);
        // 169.254/16 is what a host gives itself when no network answered DHCP.
        return ip != 0 && (ip >> 16) != 0xA9FE && (ip >> 24) != 127;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return !IN6_IS_ADDR_LINKLOCAL(&ip) && !IN6_IS_ADDR_LOOPBACK(&ip) && !IN6_IS_ADDR_UNSPECIFIED(&ip);
    }
    return false;
}

std::optional<NetworkReachability> FromEnvironment() {
    const char* value = std::getenv("TESSMARK_REACHABILITY");
    // A variable that is set but empty counts as unset and logs nothing.
    if (value == nullptr || *value == '\0') return std::nullopt;
    auto parsed = Reachability::Parse(value);
    if (!parsed) {
        // Once per bad value: the game may ask every frame.
        static std::string warned;
        if (warned != value) {
            warned = value;
            Log::Error(kLog, std::string("TESSMARK_REACHABILITY=") + value +
                       " is not none, carrier or lan; using the real network state");
        }
    }
    return parsed;
}

} // namespace

NetworkReachability Reachability::Get() {
    if (forced) return *forced;
    if (auto fromEnvironment = FromEnvironment()) return *fromEnvironment;
    // A reading taken at 10.0 s still answers at 10.4 s and is replaced at 11.0 s. A failed read
    // is cached the same way, as NotReachable, so its error is logged at most once per interval.
    const double now = Time::RealtimeSinceStartup();
    // A clock that went back (a test's new clock) reads again too.
    if (!machineCheck.Valid || now - machineCheck.ReadAt >= kMachineCheckSeconds || now < machineCheck.ReadAt) {
        machineCheck = {true, now, Classify(ReadInterfaces())};
    }
    return machineCheck.Answer;
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) { forced = reachability; }

// Matches by prefix, so ppp0 is a carrier and wlan0 is not. A name shorter than the prefix yields
// a shorter piece that cannot match.
bool Reachability::IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"wwan", "rmnet", "ccmni", "ppp", "pdp"})
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

// The first usable interface that is not a carrier settles the answer, whatever the list order; a
// carrier is only remembered until the end. Any unknown name therefore counts as LAN. With
// rmnet_data0 usable and wlan0 up but without a routable address, the answer is carrier.
NetworkReachability Reachability::Classify(const std::vector<NetworkInterface>& interfaces) {
    bool carrier = false;
    for (const NetworkInterface& nic : interfaces) {
        if (!nic.Up || nic.Loopback || !nic.HasRoutableAddress) continue;
        if (!IsCarrierInterface(nic.Name)) return NetworkReachability::ReachableViaLocalAreaNetwork;
        carrier = true;
    }
    return carrier ? NetworkReachability::ReachableViaCarrierDataNetwork : NetworkReachability::NotReachable;
}

std::vector<NetworkInterface> Reachability::ReadInterfaces() {
    std::vector<NetworkInterface> result;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        Log::Error(kLog, std::string("cannot read the network interfaces: ") + std::strerror(errno));
        return result;
    }
    // getifaddrs lists an interface once per address; fold them into one entry per name.
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        // Looked up afresh for each entry, because push_back may move the elements and leave an
        // older pointer dangling.
        NetworkInterface* nic = nullptr;
        for (NetworkInterface& known : result)
            if (known.Name == entry->ifa_name) nic = &known;
        if (nic == nullptr) {
            result.push_back({entry->ifa_name});
            nic = &result.back();
        }
        nic->Up = nic->Up || ((entry->ifa_flags & IFF_UP) != 0 && (entry->ifa_flags & IFF_RUNNING) != 0);
        nic->Loopback = nic->Loopback || (entry->ifa_flags & IFF_LOOPBACK) != 0;
        nic->HasRoutableAddress = nic->HasRoutableAddress || IsRoutable(entry->ifa_addr);
    }
    freeifaddrs(list);
    return result;
}

// The match is exact and case-sensitive: "LAN" gives nullopt, which FromEnvironment reports as a
// bad value.
std::optional<NetworkReachability> Reachability::Parse(std::string_view text) {
    if (text == "none" || text == "off") return NetworkReachability::NotReachable;
    if (text == "carrier") return NetworkReachability::ReachableViaCarrierDataNetwork;
    if (text == "lan" || text == "on") return NetworkReachability::ReachableViaLocalAreaNetwork;
    return std::nullopt;
}

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
    case NetworkReachability::NotReachable: return "NotReachable";
    case NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
    }
    // Reached only by a value outside the enum, for example one made by a cast.
    return "NotReachable";
}

} // namespace engine
