#pragma once
// The consent module's two entries in the game's settings, as its stand-in plays them: the GDPR
// dialog asks the player again (AskSeconds of real time, then PlayerAnswer is stored as the new
// answer, as ConsentModule's first flow stores it), and the consent-management screen, which only
// exists where a consent-management platform applies (CmpEntryNeeded, off by default) and is
// recorded when opened. Main thread only.
#include "engine/tasks/Task.h"

namespace platform {

struct ConsentSettingsEntriesSettings {
    bool CmpEntryNeeded = false;
};

class ConsentSettingsEntries {
public:
    using Settings = ConsentSettingsEntriesSettings;
    static Settings& Config() { return _settings; }

    static void OpenGdprDialogFromSettings();
    static bool IsCmpEntryNeeded() { return _settings.CmpEntryNeeded; }
    static void OpenCmpScreenFromSettings();

    static int GdprDialogsOpened() { return _gdprOpened; }
    static int CmpScreensOpened() { return _cmpOpened; }
    static void ResetRunState();

private:
    static engine::Task<void> AskAgain(unsigned serial);

    static inline Settings _settings{};
    static inline int _gdprOpened = 0;
    static inline int _cmpOpened = 0;
    static inline unsigned _serial = 0;
};

} // namespace platform
