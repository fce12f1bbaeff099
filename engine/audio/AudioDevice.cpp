/*
 * Connects the game's one mixer to SDL's audio callback. Open asks for the mixer's own format and
 * passes the mixer as user data; SDL then calls Fill from its audio thread, while game code
 * reaches the same object through Mixer(). A device id of 0 means closed, which makes repeated
 * Open and Close calls harmless.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine {
namespace {

constexpr LogCategory kLog{"AudioDevice"};

SDL_AudioDeviceID device = 0;

void SDLCALL Fill(void* userdata, Uint8* stream, int bytes) {
    auto* mixer = static_cast<AudioMixer*>(userdata);
    // SDL counts bytes, Mix counts stereo frames of 8 bytes: 8192 bytes are 1024 frames.
    mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * AudioClip::kChannelCount));
}

} // namespace

AudioMixer& AudioDevice::Mixer() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioDevice::Open() {
    if (device != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(kLog, std::string("no audio (") + SDL_GetError() + "); the game runs without sound");
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = AudioClip::kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = AudioClip::kChannelCount;
    // 1024 frames, about 21 ms: short enough that a tap's click feels immediate.
    want.samples = 1024;
    want.callback = Fill;
    want.userdata = &Mixer();
    // No allowed changes: SDL converts to whatever the hardware wants, so Mix keeps one format.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device == 0) {
        Log::Warning(kLog, std::string("cannot open an audio device (") + SDL_GetError() +
                     "); the game runs without sound");
        // Gives back the init above, so a later Open starts afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL opens devices paused; 0 starts the callbacks.
    SDL_PauseAudioDevice(device, 0);
    Log::Info(kLog, std::string("sound through ") + SDL_GetCurrentAudioDriver());
    return true;
}

void AudioDevice::Close() {
    if (device == 0) return;
    SDL_CloseAudioDevice(device);
    device = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioDevice::IsOpen() { return device != 0; }

} // namespace engine
