/*
 * Samples the reachability once straight away, so Status is current before the first update, then
 * again on each update; the subscription is held in LifetimeDisposables, and disposing that ends
 * the sampling.
 */
#include "framework/modules/MNetwork.h"

#include "engine/device/Reachability.h"
#include "engine/reactive/Observable.h"

namespace tessmark {

engine::Task<void> MNetwork::ManagerInitialization() {
    Status.SetValue(GetStatus());
    engine::Observable<>::EveryUpdate().Subscribe([this] { Status.SetValue(GetStatus()); }).AddTo(LifetimeDisposables);
    return engine::Tasks::CompletedTask();
}

MNetwork::InternetStatus MNetwork::GetStatus() {
    return engine::Reachability::Get() == engine::NetworkReachability::NotReachable ? InternetStatus::NotReachable
                                                                                    : InternetStatus::Reachable;
}

} // namespace tessmark
