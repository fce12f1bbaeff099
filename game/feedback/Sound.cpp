/*
 * Looks up the registered MSound on every call and forwards to it, so no pointer is kept between
 * calls.
 */
#include "game/feedback/Sound.h"

#include "framework/core/Managers.h"
#include "game/feedback/MSound.h"

namespace game {
namespace {
// Differs from the manager's own "SoundManager" category, which tells a dropped call from a
// playback error.
constexpr engine::LogCategory kLog{"MSound"};
} // namespace


void Sound::PlaySound(SoundTypes soundType) {
    MSound* manager = tessmark::Managers::Resolve<MSound>();
    if (manager == nullptr) {
        engine::Log::Error(kLog, "Action failed. Sound Manager is not initialized yet.");
        return;
    }
    manager->PlaySound(soundType);
}

} // namespace game
