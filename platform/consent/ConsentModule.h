#pragma once
// Stand-in for the consent-management module that runs its flow in the loading scene and holds the
// player's GDPR consent. The flow asks once: where GDPR applies (GdprApplies) it shows its GDPR
// dialog (ConsentScreens) and waits for Accept or Decline; the answer is stored in the preference
// store (written with the frame's other changes). Every later flow, and every flow where
// GDPR does not apply, ends without asking, on the next frame. Later the settings can open the
// consent-management screen (ShowConsentManagement) to change the answer; whether the settings
// show that entry at all is IsConsentManagementEntryNeeded (only where GDPR applies).
// With SimulatedPlayer set the dialog is not drawn: the stand-in waits AskSeconds of real time and
// answers PlayerAnswer, so start-up tests and benches need no hand on the screen.
// The end callback always comes later than StartFlow returns, on the main thread, never twice for
// one flow. A flow started while one runs joins it: both callbacks come at its end.
// Main thread only.
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <vector>

namespace engine {
class GameObject;
}

namespace platform {

struct ConsentModuleSettings {
    bool GdprApplies = true;     // the player is where the GDPR dialog is required
    bool SimulatedPlayer = false; // answer by itself instead of drawing the dialog
    double AskSeconds = 0.0;      // with SimulatedPlayer: how long the asking takes, real time
    bool PlayerAnswer = true;     // with SimulatedPlayer: what the player answers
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

    bool IsConsentManagementEntryNeeded() const { return _settings.GdprApplies; }
    // Opens the management screen; onClosed comes when it closes (by any of its buttons).
    void ShowConsentManagement(std::function<void()> onClosed = {});
    // The screen now up (the dialog or the management screen), or nullptr.
    engine::GameObject* ScreenShown() const { return _screen.Get(); }

    // Forgets the in-memory state of a run (the stored answer stays) and takes any screen down;
    // tests call it between runs.
    void ResetRunState();

private:
    engine::Task<void> RunFlow();
    engine::Task<bool> AskOnScreen();
    static void StoreAnswer(bool consent);
    void CloseScreen();

    static inline Settings _settings{};
    std::vector<std::function<void()>> _waiting;
    engine::Handle<engine::GameObject> _screen;
    bool _running = false;
    int _timesAsked = 0;
    unsigned _runSerial = 0;
};

} // namespace platform
