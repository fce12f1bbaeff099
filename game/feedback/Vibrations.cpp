/*
 * Looks up the registered MVibrations on every call and forwards to it; the manager itself then
 * decides whether the player's setting lets the vibration play.
 */
#include "game/feedback/Vibrations.h"

#include "framework/core/Managers.h"
#include "game/feedback/MVibrations.h"

namespace game {
namespace {
constexpr engine::LogCategory kLog{"MVibration"};
} // namespace


void Vibrations::PlayVibration(VibrationsTypes vibrationType) {
    MVibrations* manager = tessmark::Managers::Resolve<MVibrations>();
    if (manager == nullptr) {
        engine::Log::Error(kLog, "Action failed. Vibration Manager is not initialized yet.");
        return;
    }
    manager->PlayVibration(vibrationType);
}

} // namespace game
