/*
 * Simulates an audio ad SDK with a single ad unit: initialise, create the unit, wait until an ad
 * is available, show an icon with sound, close. All state is static, and each delayed step is a
 * coroutine that is started and forgotten. Such a step takes the current _generation along and
 * stops after its wait if the number has changed, which is how Reset and RemoveAd cancel pending
 * work. Handlers and settings are read when a step runs, not when it was started, so later changes
 * still count. Calls and callbacks are recorded through AdsLog.
 */
#include "platform/ads/AudioAdsSdk.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/DelayType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/tasks/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FontCache.h"
#include "engine/ui/IconAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdsLog.h"

#include <string>
#include <utility>

namespace platform {
namespace {

constexpr engine::LogCategory kLog{"AudioAdsSdk"};
// The SDK's size unit is the density-independent pixel of a 160 dpi screen.
constexpr float kUnitDpi = 160.0f;

std::string Bool(bool value) { return value ? "true" : "false"; }

// The icon: a white disc with the headphones and a small "AD" mark, with the clip's source on it.
engine::GameObject* BuildIcon(int anchor, int offsetX, int offsetY, int size, const std::filesystem::path& clipFile,
                              double seconds) {
    engine::GameObject* root = engine::GameObject::Create("AudioIconAd");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(AudioAdsSdk::kSortingOrder);
    auto* scaler = root->AddComponent<engine::CanvasScaler>();
    scaler->UiScaleMode = engine::ScaleMode::ConstantPixelSize;
    // Sizes and offsets are given in 160 dpi units: at 320 dpi the factor is 2, and an icon of
    // size 70 covers 140 pixels.
    scaler->ScaleFactorValue = engine::Screen::Dpi() / kUnitDpi;
    engine::SceneManager::DontDestroyOnLoad(root);

    // Anchors count row by row from the top left. Anchor 5 gives column 5 % 3 = 2, so 1.0 (right),
    // and row 5 / 3 = 1, so 0.5 (middle). The integer division is intended.
    const float column = static_cast<float>(anchor % 3) * 0.5f;
    const float row = 1.0f - static_cast<float>(anchor / 3) * 0.5f;
    // The offset points away from the anchor's edges, into the screen.
    const float dx = column == 1.0f ? -static_cast<float>(offsetX) : static_cast<float>(offsetX);
    const float dy = row == 1.0f ? -static_cast<float>(offsetY) : static_cast<float>(offsetY);
    engine::GameObject* disc = engine::GameObject::Create("Icon", root);
    auto* rect = disc->AddComponent<engine::RectTransform>();
    rect->SetAnchors({column, row}, {column, row});
    // Pivot and anchor are the same point, so a zero offset puts the icon flush against its edges,
    // fully on screen at any size.
    rect->SetPivot({column, row});
    rect->SetAnchoredPosition({dx, dy});
    rect->SetSizeDelta({static_cast<float>(size), static_cast<float>(size)});
    auto* back = disc->AddComponent<engine::Image>();
    back->SetColor({1.0f, 1.0f, 1.0f, 0.97f});
    back->CornerRadius = static_cast<float>(size) / 2.0f;
    back->RaycastTarget = false;

    engine::GameObject* glyph = engine::GameObject::Create("Headphones", disc);
    auto* glyphRect = glyph->AddComponent<engine::RectTransform>();
    glyphRect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    glyphRect->SetSizeDelta({size * 0.62f, size * 0.62f});
    auto* image = glyph->AddComponent<engine::Image>();
    image->SetSprite(engine::IconAtlas::Emoji("🎧"));
    image->RaycastTarget = false;

    engine::GameObject* mark = engine::GameObject::Create("AdMark", disc);
    auto* markRect = mark->AddComponent<engine::RectTransform>();
    markRect->SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
    markRect->SetSizeDelta({size * 0.42f, size * 0.26f});
    auto* markBack = mark->AddComponent<engine::Image>();
    markBack->SetColor({0.36f, 0.55f, 0.98f});
    markBack->CornerRadius = size * 0.08f;
    markBack->RaycastTarget = false;
    engine::GameObject* text = engine::GameObject::Create("Text", mark);
    auto* textRect = text->AddComponent<engine::RectTransform>();
    textRect->Stretch();
    auto* label = text->AddComponent<engine::Text>();
    label->SetFont(engine::FontCache::kRobotoBold);
    label->SetFontSize(static_cast<int>(size * 0.18f));
    label->SetText("AD");
    label->SetColor(engine::Color::White());
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->RaycastTarget = false;

    std::shared_ptr<engine::AudioClip> clip = clipFile.empty() ? nullptr : engine::AudioClip::LoadWav(clipFile);
    // Covers both an empty path and a file that did not load, so the source always gets a clip.
    // The ad's length comes from the timer in ShowAd, not from the clip.
    if (clip == nullptr) clip = engine::AudioClip::Silent("AudioAd", static_cast<float>(seconds));
    auto* source = root->AddComponent<engine::AudioSource>();
    source->SetClip(std::move(clip));
    source->Play();
    return root;
}

} // namespace

void AudioAdsSdk::Reset() {
    // Ends every waiting step, so none of them acts on the state cleared below.
    ++_generation;
    if (engine::GameObject* icon = _icon.Get()) engine::Object::Destroy(icon);
    _icon = nullptr;
    _settings = Options{};
    _onInitFinished = nullptr;
    _onInitFailed = nullptr;
    _onAvailability = nullptr;
    _onShowFailed = nullptr;
    _onClose = nullptr;
    _initializing = _initialized = _hasAd = _lastAvailable = _paused = false;
    _placement.clear();
    _anchor = _offsetX = _offsetY = 0;
    // The same default that SetIconSize falls back to.
    _size = 70;
}

void AudioAdsSdk::SetInitializationHandlers(std::function<void()> onFinished, std::function<void(int, std::string)> onFailed) {
    _onInitFinished = std::move(onFinished);
    _onInitFailed = std::move(onFailed);
}

void AudioAdsSdk::Initialize(const std::string& appKey) {
    // The key is the build's secret: the log only says whether one was given.
    AdsLog::Call("AudioInitialize", {{"hasAppKey", Bool(!appKey.empty())}});
    // A repeated call is logged but starts nothing. After a failed attempt both flags are false,
    // so the game may try again.
    if (_initializing || _initialized) return;
    _initializing = true;
    const int current = _generation;
    // The generation is a parameter, not a capture: the lambda is a temporary that is gone before
    // the coroutine resumes, while parameters are copied into the coroutine's frame. The other
    // delayed steps here do the same.
    [](int generation) -> engine::Task<void> {
        auto wait = engine::Tasks::Delay(_settings.InitSeconds, engine::DelayType::Realtime);
        co_await wait;
        if (generation != _generation) co_return;
        // Cleared before any handler runs, so a failure handler can call Initialize again at once.
        _initializing = false;
        if (_settings.InitFails) {
            AdsLog::Callback("AudioOnInitializationFailed",
                             {{"code", std::to_string(_settings.InitErrorCode)}, {"text", _settings.InitErrorText}});
            if (_onInitFailed) _onInitFailed(_settings.InitErrorCode, _settings.InitErrorText);
            co_return;
        }
        // Set before the handler, which can then create the ad unit straight away.
        _initialized = true;
        AdsLog::Callback("AudioOnInitializationFinished");
        if (_onInitFinished) _onInitFinished();
    }(current).Forget();
}

void AudioAdsSdk::SetGdprConsent(bool consent) { AdsLog::Call("AudioSetGdprConsent", {{"consent", Bool(consent)}}); }

void AudioAdsSdk::CreateAudioIconAd(const std::string& placement) {
    AdsLog::Call("AudioCreateIconAd", {{"placement", placement}});
    if (!_initialized) {
        engine::Log::Error(kLog, "CreateAudioIconAd before the SDK is initialised; nothing is created");
        return;
    }
    _hasAd = true;
    _placement = placement;
    // IsAdAvailable counts the waiting time from this moment.
    _createdAt = engine::Time::RealtimeSinceStartup();
    _lastAvailable = false;
    // The first ad arrives a while after the unit exists and is reported through its handler.
    const int current = _generation;
    [](int generation) -> engine::Task<void> {
        auto wait = engine::Tasks::Delay(_settings.AvailableAfterSeconds, engine::DelayType::Realtime);
        co_await wait;
        // With NoFill the unit exists but availability is never reported. _lastAvailable prevents
        // a second report when creating the unit twice has left two timers running.
        if (generation != _generation || !_hasAd || _settings.NoFill || _lastAvailable) co_return;
        _lastAvailable = true;
        AdsLog::Callback("AudioOnAvailabilityChanged", {{"available", "true"}});
        if (_onAvailability) _onAvailability(true);
    }(current).Forget();
}

// The values are kept for the next ShowAd; an icon already on screen does not move. There is one
// set of values, so the placement is logged but not compared.
void AudioAdsSdk::SetIconPosition(const std::string& placement, int anchor, int offsetX, int offsetY) {
    AdsLog::Call("AudioSetIconPosition", {{"placement", placement},
                                          {"anchor", std::to_string(anchor)},
                                          {"x", std::to_string(offsetX)},
                                          {"y", std::to_string(offsetY)}});
    // An anchor outside 0 to 8 becomes 0, the top left corner.
    _anchor = anchor < 0 || anchor > 8 ? 0 : anchor;
    _offsetX = offsetX;
    _offsetY = offsetY;
}

void AudioAdsSdk::SetIconSize(const std::string& placement, int size) {
    AdsLog::Call("AudioSetIconSize", {{"placement", placement}, {"size", std::to_string(size)}});
    _size = size > 0 ? size : 70;
}

// Replaces all three handlers together; an empty function switches its report off. They may be set
// after CreateAudioIconAd as long as that happens before the delay ends, and they stay in place
// after RemoveAd.
void AudioAdsSdk::SetAdUnitHandlers(const std::string& placement, std::function<void(bool)> onAvailabilityChanged,
                                    std::function<void(std::string, std::string, std::string)> onShowFailed,
                                    std::function<void(CloseReason)> onClose) {
    AdsLog::Call("AudioSetAdUnitHandlers", {{"placement", placement}});
    _onAvailability = std::move(onAvailabilityChanged);
    _onShowFailed = std::move(onShowFailed);
    _onClose = std::move(onClose);
}

bool AudioAdsSdk::IsAdAvailable(const std::string& placement) {
    // Checks the clock itself and does not rely on the availability report. For a unit created at
    // 10.0 with a delay of 2.0 the answer is false until 12.0. It is also false while an icon is
    // showing, so two ads never overlap.
    const bool available = _hasAd && placement == _placement && _icon == nullptr && !_settings.NoFill &&
                           engine::Time::RealtimeSinceStartup() - _createdAt >= _settings.AvailableAfterSeconds;
    return available;
}

void AudioAdsSdk::ShowAd(const std::string& placement) {
    AdsLog::Call("AudioShowAd", {{"placement", placement}});
    const int current = _generation;
    if (!IsAdAvailable(placement) || _settings.ShowFails) {
        // The first matching reason wins: a missing unit is named even when ShowFails is set, and
        // NotAvailable is left for the wrong placement, an ad not ready yet, NoFill or an icon
        // already showing.
        const std::string reason = !_hasAd ? "NoAdUnit" : _settings.ShowFails ? "ShowFailed" : "NotAvailable";
        [](int generation, std::string unit, std::string why) -> engine::Task<void> {
            // The failure is reported a frame later, so the handler never runs inside the game's
            // own ShowAd call.
            auto wait = engine::Tasks::NextFrame();
            co_await wait;
            if (generation != _generation) co_return;
            AdsLog::Callback("AudioOnShowFailed", {{"placement", unit}, {"reason", why}});
            if (_onShowFailed) _onShowFailed(unit, why, "the stand-in was told to fail");
        }(current, placement, reason).Forget();
        return;
    }
    _icon = BuildIcon(_anchor, _offsetX, _offsetY, _size, _settings.ClipFile, _settings.PlaySeconds);
    AdsLog::Callback("AudioOnShow", {{"placement", placement}});
    [](int generation) -> engine::Task<void> {
        auto wait = engine::Tasks::Delay(_settings.PlaySeconds, engine::DelayType::Realtime);
        co_await wait;
        // If the icon is already gone there is nothing to close, and no close is reported.
        if (generation != _generation || _icon == nullptr) co_return;
        Close(_settings.CloseReason);
    }(current).Forget();
}

void AudioAdsSdk::Close(CloseReason reason) {
    if (engine::GameObject* icon = _icon.Get()) engine::Object::Destroy(icon);
    // Cleared before the handler runs, so IsAdAvailable no longer sees a showing ad there. The
    // unit itself stays and can be shown again without being created anew.
    _icon = nullptr;
    AdsLog::Callback("AudioOnClose", {{"reason", ReasonName(reason)}});
    if (_onClose) _onClose(reason);
}

// Removes the unit without calling the close handler, even when its icon is on screen. Another
// placement's name changes nothing, and after removal a new CreateAudioIconAd is needed before the
// next show.
void AudioAdsSdk::RemoveAd(const std::string& placement) {
    AdsLog::Call("AudioRemoveAd", {{"placement", placement}});
    if (placement != _placement) return;
    ++_generation; // pending steps of this unit end
    if (engine::GameObject* icon = _icon.Get()) engine::Object::Destroy(icon);
    _icon = nullptr;
    _hasAd = false;
}

void AudioAdsSdk::OnApplicationPause(bool paused) {
    // Repeated notices of the same state are dropped, so the log holds one line per change.
    if (paused == _paused) return;
    _paused = paused;
    AdsLog::Call("AudioOnApplicationPause", {{"paused", Bool(paused)}});
}

const char* AudioAdsSdk::ReasonName(CloseReason reason) {
    switch (reason) {
    case CloseReason::Completed:
        return "Completed";
    case CloseReason::Skipped:
        return "Skipped";
    case CloseReason::Error:
        return "Error";
    }
    // Reached only by a value that is none of the enumerators, which a cast can produce. With no
    // default case, compilers can warn when a new reason is not handled.
    return "Unknown";
}

} // namespace platform
