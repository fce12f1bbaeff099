/*
 * Holds reported events in a buffer and writes them a second time, as sent, when a send goes
 * through. Activate, ReportEvent and SendEventsBuffer lead to TrySend, which checks the conditions
 * and reaches Deliver at once or after a delay. Deliver takes events from the front of the buffer,
 * which keeps their order, and at most one delayed send is current at a time.
 */
#include "platform/analytics/ProductAnalytics.h"

#include "engine/core/Log.h"
#include "engine/tasks/Tasks.h"
#include "platform/analytics/AnalyticsFile.h"

#include <cctype>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"ProductAnalytics"};

// The callback is a plain function pointer and can capture nothing, so the generation travels
// through as an argument.
engine::Task<void> DelayedSend(double seconds, unsigned generation, void (*finish)(unsigned)) {
    co_await engine::Tasks::Delay(seconds, engine::DelayType::Realtime);
    finish(generation);
}

} // namespace

void ProductAnalytics::Reset() {
    _switches = Switches{};
    _activation = Activation{};
    _activated = false;
    _buffer.clear();
    _sentCount = 0;
    _sending = false;
    _sendAgain = false;
    ++_generation; // a send under way from before is dropped
}

bool ProductAnalytics::IsUuidText(std::string_view text) {
    if (text.size() != 36) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // Dashes are required at the four positions and hex digits of either case elsewhere; the
        // cast is needed because isxdigit is undefined for negative values.
        if (dash ? text[i] != '-' : std::isxdigit(static_cast<unsigned char>(text[i])) == 0) return false;
    }
    return true;
}

bool ProductAnalytics::Activate(const Activation& activation) {
    if (_activated) {
        engine::Log::Warning(kLog, "already activated; the second activation is ignored");
        return false;
    }
    // The key is a secret of the account: it is checked, never written anywhere.
    if (!IsUuidText(activation.ApiKey)) {
        engine::Log::Error(kLog, "the API key is missing or not a UUID text; the service stays inactive and events wait");
        return false;
    }
    _activation = activation;
    _activated = true;
    if (_activation.DataSending) TrySend();
    return true;
}

void ProductAnalytics::WriteLine(const Event& event, const char* state) {
    AnalyticsFile::AppendEvent("product", event.Name, event.ParamsJson, state);
}

void ProductAnalytics::ReportEvent(std::string_view eventName, std::string_view paramsJson) {
    _buffer.push_back(Event{std::string(eventName), std::string(paramsJson)});
    WriteLine(_buffer.back(), "buffered");
    // Not an equality test, because the buffer can outgrow the limit while sends are held back:
    // with a limit of 100, events 101 and 102 each try again.
    if (_buffer.size() >= _switches.MaxBufferedEvents) TrySend();
}

void ProductAnalytics::SendEventsBuffer() { TrySend(); }

void ProductAnalytics::TrySend() {
    if (_buffer.empty() || !_activated || !_activation.DataSending || _switches.Offline) return;
    if (_sending) {
        // However many requests arrive during a send, they lead to one further try when it ends.
        _sendAgain = true;
        return;
    }
    if (_switches.FailSends) {
        engine::Log::Warning(kLog, "sending failed; " + std::to_string(_buffer.size()) + " events wait for the next send");
        return;
    }
    const size_t count = _buffer.size();
    if (_switches.SendSeconds <= 0.0) {
        Deliver(count);
        return;
    }
    _sending = true;
    // Fixes how many events belong to this send: with 3 in flight and 2 reported meanwhile, 3 are
    // delivered and the 2 stay buffered.
    _inFlight = count;
    DelayedSend(_switches.SendSeconds, _generation, [](unsigned generation) {
        // After a Reset the numbers differ, and the old send must not touch the new buffer or
        // clear the flag of a newer send.
        if (generation != _generation) return;
        // Cleared before the TrySend below, which would otherwise see a send under way and only
        // set _sendAgain again.
        _sending = false;
        Deliver(_inFlight);
        if (_sendAgain) {
            _sendAgain = false;
            TrySend();
        }
    }).Forget();
}

void ProductAnalytics::Deliver(size_t count) {
    // Keeps the loop and the erase within the buffer if fewer events are left than were counted.
    if (count > _buffer.size()) count = _buffer.size();
    for (size_t i = 0; i < count; ++i) WriteLine(_buffer[i], "sent");
    _buffer.erase(_buffer.begin(), _buffer.begin() + static_cast<std::ptrdiff_t>(count));
    _sentCount += count;
}

} // namespace platform
