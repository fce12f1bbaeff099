#pragma once
// Whether the device can reach a network, as a reactive value screens subscribe to. It makes no
// request: from its initialisation until it is disabled it copies the device's reachability into
// Status once per frame, and Status notifies only when the answer changes (a move between Wi-Fi and
// mobile data is no change). While disabled it keeps its last value. Status starts at Reachable,
// so a subscriber that comes before the initialisation first hears Reachable. Main thread only.
#include "engine/reactive/ReactiveProperty.h"
#include "framework/core/Manager.h"

namespace tessmark {

class MNetwork : public Manager<MNetwork> {
public:
    enum class InternetStatus { Reachable = 0, NotReachable = 1 };

    engine::ReactiveProperty<InternetStatus> Status{InternetStatus::Reachable};

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    static InternetStatus GetStatus();
};

} // namespace tessmark
