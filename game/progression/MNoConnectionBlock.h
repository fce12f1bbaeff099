#pragma once
// Stops the game while the device has no network: once armed it follows MNetwork's status, showing
// the full-screen block and then setting the engine's time scale to 0 when the network is lost, and
// setting it back to 1 and hiding the block when it returns. Only for players who finished the
// upgrade tutorial and did not buy the removal of ads (checked once, at start-up). It arms 1 s after
// each GameplayLaunched when the consent flag "GDRP" was stored at start-up, otherwise 1 s after the
// ad-mediation start-up ends; buying no-ads disarms it for good (and lifts a block that is up).
// The only place that changes the engine's time scale.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/Manager.h"

#include <cstdint>

namespace tessmark {
class MNetwork;
}

namespace game {

class MData;
class UIPNoConnectionBlock;

class MNoConnectionBlock : public tessmark::Manager<MNoConnectionBlock> {
public:
    static constexpr float ARM_DELAY_SECONDS = 1.0f;

    void BindBlockManagement();
    void ActivateBlock();
    void DeactivateBlock();

    bool IsArmed() const { return _armed; }

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    engine::Task<void> ActivateBlockAsync(uint64_t serial);

    engine::Handle<UIPNoConnectionBlock> _uipNoConnection;
    engine::Handle<tessmark::MNetwork> _mNetwork;
    engine::Handle<MData> _mData;
    engine::CompositeDisposable _blockActivationDisposable;
    // Every activation or deactivation counts up, so a show that ends after the network came back
    // does not stop the clock.
    uint64_t _blockSerial = 0;
    bool _armed = false;
};

} // namespace game
