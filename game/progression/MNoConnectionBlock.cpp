/*
 * Start-up waits for the save data, the network manager and the block screen, then leaves one
 * trigger waiting in _blockActivationDisposable. When it fires, BindBlockManagement puts the
 * status subscription in the same container, so a single Clear ends both the waiting and the
 * following. Showing is asynchronous and stops the clock only as its last step, so _blockSerial
 * decides whether a finished show may still do so.
 */
#include "game/progression/MNoConnectionBlock.h"

#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "framework/core/Managers.h"
#include "framework/modules/MNetwork.h"
#include "framework/modules/Prefs.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/TaskExtension.h"
#include "game/core/Events.h"
#include "game/save/MData.h"
#include "game/screens/UIPNoConnectionBlock.h"
#include "game/services/MAds.h"

namespace game {

engine::Task<void> MNoConnectionBlock::ManagerInitialization() {
    engine::Handle<MNoConnectionBlock> self(this);
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    tessmark::MNetwork* network = co_await tessmark::Managers::ResolveAsync<tessmark::MNetwork>();
    UIPNoConnectionBlock* block = co_await tessmark::UIM::ResolveUIEntityAsync<UIPNoConnectionBlock>(30.0f);
    // The awaits above can outlast this object, so the handle is tested before any member is
    // written.
    if (!self) co_return;
    _mData = data;
    _mNetwork = network;
    _uipNoConnection = block;
    // The null test must stay first, as the other conditions read through data.
    if (data == nullptr || data->NoAdsPurchased.Value() || !data->UpgradeTutorialCompleted.Value()) co_return;

    auto arm = [this](const auto&) { BindBlockManagement(); };
    if (tessmark::Prefs::GetBool("GDRP", false)) {
        _blockActivationDisposable.Add(Events::GameplayLaunched().AsObservable().Delay(ARM_DELAY_SECONDS).Subscribe(arm));
    } else {
        _blockActivationDisposable.Add(MAds::MaxSdkInitialised.AsObservable()
                                           .Where([](const bool& initialised) { return initialised; })
                                           .Delay(ARM_DELAY_SECONDS)
                                           .Subscribe(arm));
    }
    // Kept in LifetimeDisposables because its own handler clears _blockActivationDisposable.
    LifetimeDisposables.Add(data->NoAdsPurchased.AsObservable().First([](const bool& bought) { return bought; }).Subscribe([this](const bool&) {
        _blockActivationDisposable.Clear();
        _armed = false;
        DeactivateBlock();
    }));
}

void MNoConnectionBlock::OnManagerDisable() {
    _blockActivationDisposable.Clear();
    _armed = false;
}

void MNoConnectionBlock::BindBlockManagement() {
    if (!_mNetwork) return;
    _armed = true;
    // A status other than NotReachable counts as connected. Repeats of the same status are
    // dropped, so a lasting outage starts one show.
    _blockActivationDisposable.Add(_mNetwork->Status.AsObservable().DistinctUntilChanged().Subscribe(
        [this](const tessmark::MNetwork::InternetStatus& status) {
            if (status == tessmark::MNetwork::InternetStatus::NotReachable)
                ActivateBlock();
            else
                DeactivateBlock();
        }));
}

// The show carries the raised serial: if it starts with 5 and a deactivation makes it 6, the show
// ends without touching the clock.
void MNoConnectionBlock::ActivateBlock() { tessmark::TaskExtension::RunParallel(ActivateBlockAsync(++_blockSerial)); }

engine::Task<void> MNoConnectionBlock::ActivateBlockAsync(uint64_t serial) {
    engine::Handle<MNoConnectionBlock> self(this);
    engine::Handle<UIPNoConnectionBlock> block = _uipNoConnection;
    if (!block) co_return;
    co_await block->Show(true);
    // The network came back (or no-ads was bought) while the block faded in: the clock keeps going.
    if (!self || serial != _blockSerial) co_return;
    engine::Time::SetTimeScale(0.0f);
}

void MNoConnectionBlock::DeactivateBlock() {
    ++_blockSerial;
    // Time runs again before the hide starts, so the game does not wait for the block to fade out.
    engine::Time::SetTimeScale(1.0f);
    if (_uipNoConnection) tessmark::TaskExtension::RunParallel(_uipNoConnection->Hide(true));
}

} // namespace game
