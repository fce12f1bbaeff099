#pragma once
// The consent module's two entries in the game's settings. The consent-management screen is the
// module's own (ConsentModule::ShowConsentManagement, offered only where it is needed). The GDPR
// dialog from the settings asks again the way the module's simulated player answers: after
// AskSeconds of real time its PlayerAnswer is stored as the new answer. Main thread only.
#include "engine/tasks/Task.h"

namespace platform {

class ConsentSettingsEntries {
public:
    static void OpenGdprDialogFromSettings();
    static bool IsCmpEntryNeeded();
    static void OpenCmpScreenFromSettings();

    static int GdprDialogsOpened() { return _gdprOpened; }
    static int CmpScreensOpened() { return _cmpOpened; }
    static void ResetRunState();

private:
    static engine::Task<void> AskAgain(unsigned serial);

    static inline int _gdprOpened = 0;
    static inline int _cmpOpened = 0;
    static inline unsigned _serial = 0;
};

} // namespace platform
