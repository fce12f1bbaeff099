#include "engine/device/Reachability.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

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
long machineReads = 0;
// Kept between reads so that a read past the first allocates nothing.
std::vector<NetworkInterface> machineInterfaces;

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
    const double now = Time::RealtimeSinceStartup();
    // A clock that went back (a test's new clock) reads again too.
    if (!machineCheck.Valid || now - machineCheck.ReadAt >= kMachineCheckSeconds || now < machineCheck.ReadAt) {
        Reachability::ReadInterfacesInto(machineInterfaces);
        ++machineReads;
        machineCheck = {true, now, Classify(machineInterfaces)};
    }
    return machineCheck.Answer;
}

void Reachability::SetOverride(std::optional<NetworkReachability> reachability) { forced = reachability; }

bool Reachability::IsCarrierInterface(std::string_view name) {
    for (std::string_view prefix : {"wwan", "rmnet", "ccmni", "ppp", "pdp"})
        if (name.substr(0, prefix.size()) == prefix) return true;
    return false;
}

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
    ReadInterfacesInto(result);
    return result;
}

namespace {

// One entry per interface name; an interface is listed once per address by the kernel.
NetworkInterface* Entry(std::vector<NetworkInterface>& interfaces, std::string_view name) {
    for (NetworkInterface& known : interfaces)
        if (known.Name == name) return &known;
    interfaces.emplace_back();
    interfaces.back().Name.assign(name); // interface names fit in a short string: no allocation
    return &interfaces.back();
}

void ReadFlags(int socketFd, NetworkInterface& nic) {
    ifreq request{};
    std::strncpy(request.ifr_name, nic.Name.c_str(), IFNAMSIZ - 1);
    if (ioctl(socketFd, SIOCGIFFLAGS, &request) != 0) return;
    nic.Up = (request.ifr_flags & IFF_UP) != 0 && (request.ifr_flags & IFF_RUNNING) != 0;
    nic.Loopback = (request.ifr_flags & IFF_LOOPBACK) != 0;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// /proc/net/if_inet6: "<32 hex digits> <index> <prefix> <scope> <flags> <name>" per IPv6 address.
void ReadIpv6Addresses(std::vector<NetworkInterface>& interfaces) {
    const int fd = open("/proc/net/if_inet6", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return; // no IPv6 on this machine
    char text[8192];
    ssize_t length = 0;
    while (length < static_cast<ssize_t>(sizeof(text)) - 1) {
        const ssize_t got = read(fd, text + length, sizeof(text) - 1 - static_cast<size_t>(length));
        if (got <= 0) break;
        length += got;
    }
    close(fd);
    text[length] = '\0';
    std::string_view rest(text, static_cast<size_t>(length));
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        // Split the six fields on blanks.
        std::string_view fields[6];
        size_t count = 0;
        while (count < 6) {
            const size_t start = line.find_first_not_of(' ');
            if (start == std::string_view::npos) break;
            line = line.substr(start);
            const size_t stop = line.find(' ');
            fields[count++] = line.substr(0, stop);
            line = stop == std::string_view::npos ? std::string_view{} : line.substr(stop);
        }
        if (count < 6 || fields[0].size() != 32 || fields[5].size() >= IFNAMSIZ) continue;
        sockaddr_in6 address{};
        address.sin6_family = AF_INET6;
        bool sound = true;
        for (size_t i = 0; i < 16 && sound; ++i) {
            const int high = HexDigit(fields[0][2 * i]);
            const int low = HexDigit(fields[0][2 * i + 1]);
            sound = high >= 0 && low >= 0;
            address.sin6_addr.s6_addr[i] = static_cast<uint8_t>(high * 16 + low);
        }
        if (!sound) continue;
        NetworkInterface* nic = Entry(interfaces, fields[5]);
        nic->HasRoutableAddress = nic->HasRoutableAddress || IsRoutable(reinterpret_cast<const sockaddr*>(&address));
    }
}

} // namespace

void Reachability::ReadInterfacesInto(std::vector<NetworkInterface>& interfaces) {
    interfaces.clear();
    const int socketFd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        Log::Error(kLog, std::string("cannot read the network interfaces: ") + std::strerror(errno));
        return;
    }
    // The IPv4 addresses, one request per address (64 is far more than a phone or a PC has).
    ifreq requests[64];
    ifconf configuration{};
    configuration.ifc_len = static_cast<int>(sizeof(requests));
    configuration.ifc_req = requests;
    if (ioctl(socketFd, SIOCGIFCONF, &configuration) == 0) {
        const int listed = configuration.ifc_len / static_cast<int>(sizeof(ifreq));
        for (int i = 0; i < listed; ++i) {
            const ifreq& request = requests[i];
            NetworkInterface* nic = Entry(interfaces, std::string_view(request.ifr_name, strnlen(request.ifr_name, IFNAMSIZ)));
            nic->HasRoutableAddress = nic->HasRoutableAddress || IsRoutable(&request.ifr_addr);
        }
    } else {
        Log::Error(kLog, std::string("cannot read the network interfaces: ") + std::strerror(errno));
    }
    ReadIpv6Addresses(interfaces);
    for (NetworkInterface& nic : interfaces) ReadFlags(socketFd, nic);
    close(socketFd);
}

long Reachability::MachineReads() { return machineReads; }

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
    return "NotReachable";
}

} // namespace engine
