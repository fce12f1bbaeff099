#pragma once
// Stand-in for the consent-management module that runs its flow in the loading scene and holds the
// player's GDPR consent. The flow asks once: the answer is stored in the preference store (and
// flushed), and every later flow ends without asking, on the next frame, with the stored answer.
// While asking, the stand-in waits AskSeconds of real time (the player reading the form) and then
// answers with PlayerAnswer; tests and the debug panel set both. The end callback always comes
// later than StartFlow returns, on the main thread, never twice for one flow.
// A flow started while one runs joins it: both callbacks come at its end.
// Main thread only. The monetization work replaces the waiting with the module's real screens.
#include "engine/tasks/Task.h"

#include <functional>
#include <vector>

namespace platform {

struct ConsentModuleSettings {
    double AskSeconds = 0.0;  // how long the asking takes, real time
    bool PlayerAnswer = true; // what the player answers when asked
};

class ConsentModule {
public:
    using Settings = ConsentModuleSettings;
    // Preference keys of the module's own answer (apart from the game's consent flag).
    static constexpr const char* ANSWERED_KEY = "ConsentModule.Answered";
    static constexpr const char* CONSENT_KEY = "ConsentModule.GdprConsent";


    static ConsentModule& Instance();

    static Settings& Config() { return _settings; }
    static void ResetSettings() { _settings = Settings{}; }

    void StartFlow(std::function<void()> onFlowEnd);

    // The stored answer; false until the player has answered.
    bool GdprConsent() const;
    bool HasAnswered() const;
    bool IsFlowRunning() const { return _running; }
    // How many times the player was asked in this run (tests read it).
    int TimesAsked() const { return _timesAsked; }

    // Forgets the in-memory state of a run (the stored answer stays); tests call it between runs.
    void ResetRunState();

private:
    engine::Task<void> RunFlow();

    static inline Settings _settings{};
    std::vector<std::function<void()>> _waiting;
    bool _running = false;
    int _timesAsked = 0;
    unsigned _runSerial = 0;
};

} // namespace platform
