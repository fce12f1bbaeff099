#pragma once
// Stand-in for the product-analytics SDK. It is activated once with its settings (the API key comes
// from a settings file and is never logged); events are reported as a name and their parameters'
// JSON text and wait in the SDK's buffer until it sends them: on SendEventsBuffer, or by itself
// once MaxBufferedEvents wait. Every event is written to the analytics file twice: as "buffered"
// when reported, and as "sent" when it has gone (in the order reported).
// Switches(), like the real service's conditions: Offline keeps every event waiting (they go, in
// order, with the first send once online again), FailSends makes each send fail (the events stay
// buffered and a warning is logged), SendSeconds makes a send take that long (real time). Before
// activation events wait too. Main thread only.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ProductAnalyticsActivation {
    std::string ApiKey;
    bool CrashReporting = true;
    int SessionTimeoutSeconds = 10;
    bool LocationTracking = true;
    bool Logs = false;
    bool FirstActivationAsUpdate = false;
    bool DataSending = true;
};

struct ProductAnalyticsSwitches {
    bool Offline = false;
    bool FailSends = false;
    double SendSeconds = 0.0;
    size_t MaxBufferedEvents = 100;
};

class ProductAnalytics {
public:
    using Activation = ProductAnalyticsActivation;
    using Switches = ProductAnalyticsSwitches;

    struct Event {
        std::string Name;
        std::string ParamsJson;
    };

    static Switches& Settings() { return _switches; }
    // A fresh device: not activated, nothing buffered, default switches.
    static void Reset();

    // False (with an error) for a key that is not a 36-character UUID text, or a second activation.
    static bool Activate(const Activation& activation);
    static bool IsActivated() { return _activated; }
    static const Activation& CurrentActivation() { return _activation; }

    static void ReportEvent(std::string_view eventName, std::string_view paramsJson);
    static void SendEventsBuffer();

    static size_t BufferedCount() { return _buffer.size(); }
    static size_t SentCount() { return _sentCount; }
    static bool IsSending() { return _sending; }

    static bool IsUuidText(std::string_view text);

private:
    static void TrySend();
    static void Deliver(size_t count);
    static void WriteLine(const Event& event, const char* state);

    static inline Switches _switches{};
    static inline Activation _activation{};
    static inline bool _activated = false;
    static inline std::vector<Event> _buffer;
    static inline size_t _sentCount = 0;
    static inline bool _sending = false;
    static inline bool _sendAgain = false;
    static inline size_t _inFlight = 0;
    static inline unsigned _generation = 0;
};

} // namespace platform
