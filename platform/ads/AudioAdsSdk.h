#pragma once
// The stand-in for the audio-ads SDK: it puts a small icon on screen while it plays an audio
// advertisement. The game calls it in this order: set the initialisation handlers, Initialize with
// the app key, pass the GDPR consent; once initialised, create the icon ad for a placement, place
// and size it, set its handlers, and then ask whether an ad is available and show it; RemoveAd takes
// it away. Like the real SDK it answers later: initialisation reports finished or failed (a code
// and a text) after InitSeconds of real time; a shown ad draws its icon at its anchor (0 top-left
// to 8 bottom-right, row by row) plus the offset, plays its clip for PlaySeconds and then closes
// with a reason, or fails to show on the next frame. Handlers run on the main thread, straight from
// the SDK's own steps, without waiting for another frame. Settings() switches every outcome. Each
// call and callback is a JSON line in ads.log; the app key is never written anywhere.
#include "engine/core/Handle.h"

#include <filesystem>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace platform {

enum class AudioAdCloseReason { Completed = 0, Skipped = 1, Error = 2 };

struct AudioAdsOptions {
    double InitSeconds = 0.4;         // real time until initialisation reports
    bool InitFails = false;           // report failure instead
    int InitErrorCode = 3;
    std::string InitErrorText = "network unavailable";
    bool NoFill = false;              // never an ad available
    double AvailableAfterSeconds = 0; // real time from creating the icon ad until one is available
    bool ShowFails = false;
    double PlaySeconds = 6.0;         // real time an ad plays
    AudioAdCloseReason CloseReason = AudioAdCloseReason::Completed;
    std::filesystem::path ClipFile;   // the advertisement's sound; none or unreadable: silence
};

class AudioAdsSdk {
public:
    using Options = AudioAdsOptions;
    using CloseReason = AudioAdCloseReason;
    static constexpr int kSortingOrder = 32050; // above the game, under full-screen ads

    static Options& Settings() { return _settings; }
    // Back to a fresh device: no handlers, not initialised, no ad, default settings.
    static void Reset();

    static void SetInitializationHandlers(std::function<void()> onFinished, std::function<void(int, std::string)> onFailed);
    static void Initialize(const std::string& appKey);
    static bool IsInitialized() { return _initialized; }
    static void SetGdprConsent(bool consent);

    static void CreateAudioIconAd(const std::string& placement);
    static void SetIconPosition(const std::string& placement, int anchor, int offsetX, int offsetY);
    static void SetIconSize(const std::string& placement, int size);
    static void SetAdUnitHandlers(const std::string& placement, std::function<void(bool)> onAvailabilityChanged,
                                  std::function<void(std::string, std::string, std::string)> onShowFailed,
                                  std::function<void(CloseReason)> onClose);
    static bool IsAdAvailable(const std::string& placement);
    static void ShowAd(const std::string& placement);
    static void RemoveAd(const std::string& placement);
    static void OnApplicationPause(bool paused);

    static bool HasIconAd() { return _hasAd; }
    static bool IsPlaying() { return static_cast<bool>(_icon); }
    // The icon on screen while an ad plays, else none.
    static engine::GameObject* IconView() { return _icon.Get(); }
    static const char* ReasonName(CloseReason reason);

private:
    static void Close(CloseReason reason);

    static inline Options _settings{};
    static inline std::function<void()> _onInitFinished;
    static inline std::function<void(int, std::string)> _onInitFailed;
    static inline std::function<void(bool)> _onAvailability;
    static inline std::function<void(std::string, std::string, std::string)> _onShowFailed;
    static inline std::function<void(CloseReason)> _onClose;
    static inline bool _initializing = false;
    static inline bool _initialized = false;
    static inline bool _hasAd = false;
    static inline std::string _placement;
    static inline int _anchor = 0;
    static inline int _offsetX = 0;
    static inline int _offsetY = 0;
    static inline int _size = 70;
    static inline double _createdAt = 0.0;
    static inline bool _lastAvailable = false;
    static inline bool _paused = false;
    static inline int _generation = 0; // a Reset ends every pending step
    // A handle: the icon lives in the scene, which may be unloaded (and the icon with it) first.
    static inline engine::Handle<engine::GameObject> _icon;
};

} // namespace platform
