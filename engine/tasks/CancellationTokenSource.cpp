/*
 * Drives the shared state behind cancellation tokens: by hand, after a time-out, or through parent
 * tokens. A linked source registers a callback with each parent and also lists the parents in its
 * state, so polling sees their cancellation as well. Destroying the source ends the callbacks, but
 * tokens keep the state alive and still see the parents.
 */
#include "engine/tasks/CancellationTokenSource.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"

#include <cmath>

namespace engine {

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() = default;

CancellationTokenSource::CancellationTokenSource(CancellationTokenSource&& other) noexcept
    : _state(std::move(other._state)), _links(std::move(other._links)) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        _links.clear();
        _state = std::move(other._state);
        _links = std::move(other._links);
    }
    return *this;
}

CancellationTokenSource CancellationTokenSource::CreateLinked(std::initializer_list<CancellationToken> parents) {
    return CreateLinked(std::vector<CancellationToken>(parents));
}

CancellationTokenSource CancellationTokenSource::CreateLinked(const std::vector<CancellationToken>& parents) {
    CancellationTokenSource source;
    // A strong pointer in the callback would form a cycle, parent to callback to this state and
    // back through Parents, and neither would be freed.
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (const CancellationToken& parent : parents) {
        // A default token has a null state, which IsRequested would dereference if it were listed
        // in Parents.
        if (!parent.CanBeCanceled()) continue;
        // Kept so a deadline or dead owner up the chain is seen before anyone polled it.
        source._state->Parents.push_back(parent._state);
        source._links.push_back(parent.Register([weak] {
            if (auto state = weak.lock()) state->Cancel();
        }));
        // Register calls back at once for a parent already canceled, so with a live, a canceled
        // and a third parent the loop stops at the second.
        if (source._state->Canceled) break;
    }
    return source;
}

void CancellationTokenSource::Cancel() {
    ENGINE_ASSERT(_state, "CancellationTokenSource", "Cancel on a moved-from source");
    // A callback may destroy this source; the state must outlive the loop over its callbacks.
    auto keep = _state;
    keep->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) {
    ENGINE_ASSERT(_state, "CancellationTokenSource", "CancelAfter on a moved-from source");
    // NaN fails every comparison, so it would slip past the test below and set a deadline that is
    // never reached.
    if (std::isnan(seconds)) {
        Log::Error(LogCategory{"CancellationTokenSource"}, "CancelAfter: the time-out is NaN; it is ignored");
        return;
    }
    if (_state->Canceled) return;
    if (seconds <= 0.0) {
        _state->Cancel();
        return;
    }
    _state->HasDeadline = true;
    _state->Deadline = Time::RealtimeSinceStartup() + seconds;
    // The scheduler polls watched states, which is what fires callbacks when nobody asks the
    // token. Repeated calls add duplicate entries; once one cancels the state, the others are just
    // dropped.
    TaskScheduler::Watch(_state);
}

} // namespace engine
