#pragma once
// Stand-in for the attribution SDK and its ad-revenue connector. The SDK starts when its scene
// object is activated (Start, called by that object); the connector starts separately, and ad
// revenue reaches the service only once both have started (before that it is dropped with a
// warning, as the connector would not be listening). Each start and each revenue report is written
// to the analytics file as "sent". Main thread only.
#include <string_view>

namespace platform {

// The mediation networks the connector knows.
enum class AttributionMediationNetwork { ApplovinMax = 0, Other = 1 };

class Attribution {
public:
    using MediationNetwork = AttributionMediationNetwork;

    static void Reset();
    static void Start();
    static void StartAdRevenueConnector();
    static bool IsStarted() { return _started; }
    static bool IsConnectorStarted() { return _connectorStarted; }

    static void LogAdRevenue(std::string_view networkName, MediationNetwork network, double revenue, std::string_view currency);

private:
    static inline bool _started = false;
    static inline bool _connectorStarted = false;
};

} // namespace platform
