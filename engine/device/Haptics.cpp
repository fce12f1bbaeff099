/*
 * Every vibration ends in Buzz, which records it in a headless run and otherwise sends it to the
 * rumble device that OpenRumble finds. PlayPattern stores the pulses and hooks Tick into the
 * player loop; Tick starts each pulse when its time comes and unhooks itself through StopPattern
 * after the last one. All state sits in the single State behind S() and has no lock, so calls
 * belong on the thread that runs the player loop.
 */
#include "engine/device/Haptics.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr LogCategory kLog{"Haptics"};

struct State {
    std::vector<HapticPulse> Pattern;
    size_t Next = 0;
    double NextStart = 0.0;
    int Callback = -1;
    uint64_t CallbackGeneration = 0;
    SDL_Haptic* Device = nullptr;
    bool Probed = false;
    bool NoDeviceLogged = false;
    std::vector<RecordedBuzz> Recorded;
};

State& S() {
    static State state;
    return state;
}

// Probed is set before the search, so a failure is remembered too and later calls return null
// without asking SDL again until Reset.
SDL_Haptic* OpenRumble() {
    State& s = S();
    if (s.Probed) return s.Device;
    s.Probed = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return nullptr;
    for (int i = 0; i < SDL_NumHaptics() && s.Device == nullptr; ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) continue;
        if (SDL_HapticRumbleSupported(haptic) == SDL_TRUE && SDL_HapticRumbleInit(haptic) == 0) {
            s.Device = haptic;
            Log::Info(kLog, std::string("vibration through ") + SDL_HapticName(i));
        } else {
            SDL_HapticClose(haptic);
        }
    }
    if (s.Device == nullptr) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    return s.Device;
}

void StopPattern() {
    State& s = S();
    s.Pattern.clear();
    s.Next = 0;
    // The id is given back only to the loop generation that issued it; after a change of
    // generation it is just forgotten.
    if (s.Callback >= 0 && s.CallbackGeneration == PlayerLoop::Generation()) PlayerLoop::RemoveCallback(s.Callback);
    s.Callback = -1;
}

} // namespace

void Haptics::Buzz(int milliseconds, float amplitude) {
    // NaN would slip through the <= test, hence isfinite.
    if (!std::isfinite(amplitude) || amplitude <= 0.0f || milliseconds <= 0) return;
    // 8000 ms at amplitude 1.5 becomes 5000 ms at 1.0, and a recording holds these clamped values.
    milliseconds = std::min(milliseconds, kMaxMilliseconds);
    amplitude = std::min(amplitude, 1.0f);
    State& s = S();
    if (Device::IsHeadless()) {
        s.Recorded.push_back({Time::RealtimeSinceStartup(), milliseconds, amplitude});
        return;
    }
    if (SDL_Haptic* haptic = OpenRumble()) {
        if (SDL_HapticRumblePlay(haptic, amplitude, static_cast<Uint32>(milliseconds)) != 0)
            Log::Warning(kLog, std::string("rumble failed: ") + SDL_GetError());
        return;
    }
    if (!s.NoDeviceLogged) {
        s.NoDeviceLogged = true;
        Log::Info(kLog, "no vibration device; vibrations are skipped");
    }
}

void Haptics::Vibrate(int milliseconds, float amplitude) {
    StopPattern();
    Buzz(milliseconds, amplitude);
}

void Haptics::PlayPattern(std::vector<HapticPulse> pattern) {
    StopPattern();
    if (pattern.empty()) return;
    State& s = S();
    s.Pattern = std::move(pattern);
    s.Next = 0;
    s.NextStart = Time::RealtimeSinceStartup() + std::max(0, s.Pattern[0].DelayMilliseconds) / 1000.0;
    s.Callback = PlayerLoop::AddCallback(LoopTiming::Update, &Haptics::Tick);
    s.CallbackGeneration = PlayerLoop::Generation();
    Tick(); // a pattern that starts with no delay buzzes at once, as Vibrate does
}

void Haptics::Tick() {
    State& s = S();
    double now = Time::RealtimeSinceStartup();
    while (s.Next < s.Pattern.size() && now >= s.NextStart - 1e-9) {
        const HapticPulse& pulse = s.Pattern[s.Next];
        Buzz(pulse.DurationMilliseconds, pulse.Amplitude);
        // The next start counts from the planned end, not from now, so late frames add no drift: a
        // 50 ms pulse planned for 2.000 s, then a 100 ms delay, puts the next at 2.150 s.
        double end = s.NextStart + std::clamp(pulse.DurationMilliseconds, 0, kMaxMilliseconds) / 1000.0;
        ++s.Next;
        if (s.Next < s.Pattern.size()) s.NextStart = end + std::max(0, s.Pattern[s.Next].DelayMilliseconds) / 1000.0;
    }
    if (s.Next >= s.Pattern.size()) StopPattern();
}

void Haptics::Cancel() {
    StopPattern();
    if (S().Device != nullptr) SDL_HapticRumbleStop(S().Device);
}

// Turns false once the last pulse has started, while it may still be buzzing.
bool Haptics::IsPatternPlaying() { return !S().Pattern.empty(); }

bool Haptics::IsSupported() { return !Device::IsHeadless() && OpenRumble() != nullptr; }

const std::vector<RecordedBuzz>& Haptics::Recorded() { return S().Recorded; }

void Haptics::Reset() {
    StopPattern();
    State& s = S();
    // The device must be closed before its subsystem quits, and both before the handle is
    // overwritten below.
    if (s.Device != nullptr) {
        SDL_HapticClose(s.Device);
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    s = State{};
}

} // namespace engine
