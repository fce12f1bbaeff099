/*
 * Forwards every call to the mixer shared through AudioDevice, so volume and pause work without
 * any listener component or open device.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

float AudioListener::GetVolume() { return AudioDevice::Mixer().GetMasterVolume(); }
void AudioListener::SetVolume(float volume) { AudioDevice::Mixer().SetMasterVolume(volume); }
bool AudioListener::IsPaused() { return AudioDevice::Mixer().IsMasterPaused(); }
void AudioListener::SetPause(bool paused) { AudioDevice::Mixer().SetMasterPaused(paused); }

} // namespace engine
