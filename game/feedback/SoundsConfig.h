#pragma once
// The game's clips (assets/config/SoundsConfig.json), held by MSound: music and ambience by
// MusicTypes, effects by SoundTypes. A clip is a WAV file named relative to the assets folder
// ("sounds/LevelUp.wav"); empty means no clip.
#include "game/config/ConfigMapEntry.h"
#include "game/feedback/SoundTypes.h"

#include <string>

namespace game {

struct AudioClipParameters {
    std::string Clip;
    float Volume = 1.0f;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Clip", Clip);
        v("Volume", Volume);
    }
};

struct SoundsConfig {
    ConfigMap<MusicTypes, AudioClipParameters> Music;
    ConfigMap<SoundTypes, AudioClipParameters> Sounds;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Music", Music);
        v("Sounds", Sounds);
    }
};

} // namespace game
