/*
 * Counts and logs each opening from the settings, then either stores a simulated answer after a
 * delay or passes the request on to ConsentModule.
 */
#include "platform/consent/ConsentSettingsEntries.h"

#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tasks/Tasks.h"
#include "platform/consent/ConsentModule.h"

namespace platform {
namespace {
constexpr engine::LogCategory kLog{"ConsentModule"};
} // namespace

void ConsentSettingsEntries::OpenGdprDialogFromSettings() {
    ++_gdprOpened;
    engine::Log::Info(kLog, "GDPR dialog opened from the settings");
    AskAgain(_serial).Forget();
}

engine::Task<void> ConsentSettingsEntries::AskAgain(unsigned serial) {
    co_await engine::Tasks::NextFrame();
    const double ask = ConsentModule::Config().AskSeconds;
    if (ask > 0.0) co_await engine::Tasks::Delay(ask, engine::DelayType::Realtime);
    // ResetRunState raises _serial, so an answer still waiting from before it is dropped instead
    // of stored.
    if (serial != _serial) co_return;
    // PlayerAnswer is read after the wait, so a change made meanwhile counts. The keys are the
    // module's own, so its HasAnswered and GdprConsent see the new answer at once.
    engine::PlayerPrefs::SetInt(ConsentModule::CONSENT_KEY, ConsentModule::Config().PlayerAnswer ? 1 : 0);
    engine::PlayerPrefs::SetInt(ConsentModule::ANSWERED_KEY, 1);
    engine::PlayerPrefs::Save();
}

bool ConsentSettingsEntries::IsCmpEntryNeeded() { return ConsentModule::Instance().IsConsentManagementEntryNeeded(); }

void ConsentSettingsEntries::OpenCmpScreenFromSettings() {
    ++_cmpOpened;
    engine::Log::Info(kLog, "consent-management screen opened from the settings");
    ConsentModule::Instance().ShowConsentManagement();
}

void ConsentSettingsEntries::ResetRunState() {
    ++_serial;
    _gdprOpened = 0;
    _cmpOpened = 0;
}

} // namespace platform
