#pragma once
// Runs the one-time starter-pack offer. A pending offer starts 1 s (scaled time) after the cash shop
// first closes in a run: the start time is stored, the countdown begins, the status becomes
// InProgress and the offer popup opens. While it runs, a 1 s interval (its first tick at once)
// measures the local clock against the stored start, so time away from the game or with the engine
// clock stopped counts too, and writes the remaining time to MCashShop; when the configured duration
// is used up the offer is Expired for good. Taking the offer (Purchased) stops the countdown.
// A stored status outside the four known values is logged and leaves the offer alone.
#include "engine/core/Handle.h"
#include "engine/reactive/CompositeDisposable.h"
#include "framework/core/BaseSystem.h"

#include <cstdint>

namespace game {

class MCashShop;
class MConfig;
class MData;
class MMeta;
class UIPCashShop;
class UIPStarterPackOfferPopup;

class SStarterPackOffer : public tessmark::BaseSystem {
public:
    // 1 s: the pause after the shop's first close, and the countdown's step.
    static constexpr double kActivationDelaySeconds = 1.0;
    static constexpr double kTickSeconds = 1.0;

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnSystemDisable() override;

private:
    void BindOfferActivation();
    void BindOfferExpire();
    void Activate();
    void ReadDuration();
    void Tick();
    void AddActive(engine::Disposable disposable);

    engine::Handle<MData> _mData;
    engine::Handle<MConfig> _mConfig;
    engine::Handle<MCashShop> _mCashShop;
    engine::Handle<MMeta> _mMeta;
    engine::Handle<UIPStarterPackOfferPopup> _uipOfferPopup;
    engine::Handle<UIPCashShop> _uipCashShop;
    engine::CompositeDisposable _activeOfferDisposable;
    int64_t _durationSeconds = 0;
};

} // namespace game
