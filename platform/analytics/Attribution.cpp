/*
 * Records two independent starts and writes ad revenue as JSON lines once both have happened.
 * Start and StartAdRevenueConnector may come in either order, and each writes its line once until
 * Reset clears its flag.
 */
#include "platform/analytics/Attribution.h"

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsFile.h"
#include "platform/analytics/JsonText.h"

#include <string>

namespace platform {
namespace {
constexpr engine::LogCategory kLog{"Attribution"};

void WriteLine(std::string_view event, const std::string& params) { AnalyticsFile::AppendEvent("attribution", event, params, "sent"); }
} // namespace

void Attribution::Reset() {
    _started = false;
    _connectorStarted = false;
}

void Attribution::Start() {
    if (_started) return;
    _started = true;
    WriteLine("start", "{}");
}

void Attribution::StartAdRevenueConnector() {
    if (_connectorStarted) return;
    _connectorStarted = true;
    WriteLine("ad_revenue_connector_start", "{}");
}

void Attribution::LogAdRevenue(std::string_view networkName, MediationNetwork network, double revenue, std::string_view currency) {
    // Revenue refused here is not kept, so starting both afterwards does not bring it back.
    if (!_started || !_connectorStarted) {
        engine::Log::Warning(kLog, "ad revenue before the SDK and its connector started is dropped");
        return;
    }
    std::string params = "{\"network\":";
    JsonText::AppendString(params, networkName);
    params += ",\"mediation\":";
    // The network is written as its enum number, 0 for ApplovinMax, so renumbering the enum would
    // change the meaning of the written data.
    JsonText::AppendInt(params, static_cast<int>(network));
    params += ",\"revenue\":";
    JsonText::AppendDouble(params, revenue);
    params += ",\"currency\":";
    JsonText::AppendString(params, currency);
    params += '}';
    WriteLine("ad_revenue", params);
}

} // namespace platform
