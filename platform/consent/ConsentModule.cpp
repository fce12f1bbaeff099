#include "platform/consent/ConsentModule.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Button.h"
#include "platform/consent/ConsentScreens.h"

#include <memory>
#include <optional>
#include <utility>

namespace platform {
namespace {
constexpr engine::LogCategory kLog{"ConsentModule"};
// Built outside the coroutine: a lambda with non-trivial captures made inside a co_await expression
// is destroyed twice by the compiler this game is built with.
engine::WaitAwaiter WaitForAnswer(const std::shared_ptr<std::optional<bool>>& answer, const unsigned& serial, const unsigned& current) {
    return engine::Tasks::WaitUntil([answer, serial, &current] { return answer->has_value() || serial != current; });
}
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

void ConsentModule::StoreAnswer(bool consent) {
    engine::PlayerPrefs::SetInt(CONSENT_KEY, consent ? 1 : 0);
    engine::PlayerPrefs::SetInt(ANSWERED_KEY, 1);
    // With the frame's other changes (at start-up, with the start-up's one write).
    engine::PlayerPrefs::SaveAtEndOfFrame();
}

void ConsentModule::CloseScreen() {
    if (engine::GameObject* screen = _screen.Get()) engine::Object::Destroy(screen);
    _screen = nullptr;
}

void ConsentModule::ResetRunState() {
    _waiting.clear();
    _running = false;
    _timesAsked = 0;
    CloseScreen();
    ++_runSerial; // a flow still waiting from the previous run ends without calling anyone
}

engine::Task<bool> ConsentModule::AskOnScreen() {
    CloseScreen();
    ConsentScreens::Screen dialog = ConsentScreens::BuildDialog();
    _screen = dialog.Root;
    auto answer = std::make_shared<std::optional<bool>>();
    dialog.Accept->OnClick.Add([answer] {
        if (!*answer) *answer = true;
    });
    dialog.Decline->OnClick.Add([answer] {
        if (!*answer) *answer = false;
    });
    const unsigned serial = _runSerial;
    co_await WaitForAnswer(answer, serial, _runSerial);
    co_return answer->value_or(false);
}

engine::Task<void> ConsentModule::RunFlow() {
    const unsigned serial = _runSerial;
    if (HasAnswered() || !_settings.GdprApplies) {
        // Nothing to ask: the real module also answers only on a later frame.
        co_await engine::Tasks::NextFrame();
    } else {
        ++_timesAsked;
        engine::Log::Info(kLog, "asking the player for consent");
        co_await engine::Tasks::NextFrame();
        bool consent = _settings.PlayerAnswer;
        if (_settings.SimulatedPlayer) {
            if (_settings.AskSeconds > 0.0) co_await engine::Tasks::Delay(_settings.AskSeconds, engine::DelayType::Realtime);
        } else {
            consent = co_await AskOnScreen();
        }
        if (serial != _runSerial) co_return;
        CloseScreen();
        engine::Log::Info(kLog, consent ? "the player accepted" : "the player declined");
        StoreAnswer(consent);
    }
    if (serial != _runSerial) co_return;
    _running = false;
    std::vector<std::function<void()>> callbacks = std::move(_waiting);
    _waiting.clear();
    for (auto& callback : callbacks) callback();
}

void ConsentModule::ShowConsentManagement(std::function<void()> onClosed) {
    CloseScreen();
    ConsentScreens::Screen screen = ConsentScreens::BuildManagement(GdprConsent());
    _screen = screen.Root;
    auto done = std::make_shared<std::function<void()>>(std::move(onClosed));
    auto finish = [this, done](std::optional<bool> answer) {
        if (answer) StoreAnswer(*answer);
        // The screen goes at the end of the frame; the button that closed it is still running.
        CloseScreen();
        if (*done) {
            auto callback = std::move(*done);
            *done = nullptr;
            callback();
        }
    };
    screen.Accept->OnClick.Add([finish] { finish(true); });
    screen.Decline->OnClick.Add([finish] { finish(false); });
    screen.Close->OnClick.Add([finish] { finish(std::nullopt); });
}

} // namespace platform
