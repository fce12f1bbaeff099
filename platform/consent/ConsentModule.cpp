#include "platform/consent/ConsentModule.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"

#include <utility>

namespace platform {
namespace {
constexpr engine::LogCategory kLog{"ConsentModule"};
} // namespace


ConsentModule& ConsentModule::Instance() {
    static ConsentModule instance;
    return instance;
}

bool ConsentModule::HasAnswered() const { return engine::PlayerPrefs::GetInt(ANSWERED_KEY, 0) == 1; }

bool ConsentModule::GdprConsent() const { return HasAnswered() && engine::PlayerPrefs::GetInt(CONSENT_KEY, 0) == 1; }

void ConsentModule::StartFlow(std::function<void()> onFlowEnd) {
    if (onFlowEnd) _waiting.push_back(std::move(onFlowEnd));
    if (_running) return;
    _running = true;
    RunFlow().Forget();
}

void ConsentModule::ResetRunState() {
    _waiting.clear();
    _running = false;
    _timesAsked = 0;
    ++_runSerial; // a flow still waiting from the previous run ends without calling anyone
}

engine::Task<void> ConsentModule::RunFlow() {
    const unsigned serial = _runSerial;
    if (HasAnswered()) {
        // Asked in an earlier run: the real module also answers only on a later frame.
        co_await engine::Tasks::NextFrame();
    } else {
        ++_timesAsked;
        engine::Log::Info(kLog, "asking the player for consent");
        co_await engine::Tasks::NextFrame();
        if (_settings.AskSeconds > 0.0) co_await engine::Tasks::Delay(_settings.AskSeconds, engine::DelayType::Realtime);
        if (serial != _runSerial) co_return;
        engine::PlayerPrefs::SetInt(CONSENT_KEY, _settings.PlayerAnswer ? 1 : 0);
        engine::PlayerPrefs::SetInt(ANSWERED_KEY, 1);
        // With the frame's other changes (at start-up, with the start-up's one write).
        engine::PlayerPrefs::SaveAtEndOfFrame();
    }
    if (serial != _runSerial) co_return;
    _running = false;
    std::vector<std::function<void()>> callbacks = std::move(_waiting);
    _waiting.clear();
    for (auto& callback : callbacks) callback();
}

} // namespace platform
