#include "engine/tasks/CancellationToken.h"

#include "engine/core/Time.h"
#include "engine/tasks/OperationCanceledError.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace detail {

bool CancellationState::IsRequested() const {
    if (Canceled) return true;
    if (HasDeadline && Time::RealtimeSinceStartup() >= Deadline) return true;
    if (HasOwner && !Owner) return true;
    for (const auto& parent : Parents)
        if (parent->IsRequested()) return true;
    return false;
}

void CancellationState::Cancel() {
    if (Canceled) return;
    Canceled = true;
    // A callback may dispose of later ones: take each out before calling it, and skip emptied slots.
    // Registering while canceled runs at once, so the list does not grow meanwhile.
    for (size_t i = 0; i < Callbacks.size(); ++i) {
        std::function<void()> callback = std::move(Callbacks[i].Callback);
        Callbacks[i].Callback = nullptr;
        if (callback) callback();
    }
    Callbacks.clear();
    Parents.clear();
}

} // namespace detail

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    auto state = _state.lock();
    _state.reset();
    if (!state || _id == 0) return;
    auto& callbacks = state->Callbacks;
    auto it = std::find_if(callbacks.begin(), callbacks.end(), [this](const auto& entry) { return entry.Id == _id; });
    _id = 0;
    if (it == callbacks.end()) return;
    // While the state runs its callbacks the slots must stay put; an empty slot is skipped.
    if (state->Canceled) it->Callback = nullptr;
    else callbacks.erase(it);
}

CancellationToken CancellationToken::Canceled() {
    auto state = std::make_shared<detail::CancellationState>();
    state->Canceled = true;
    return CancellationToken(std::move(state));
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledError();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state || !callback) return {};
    if (_state->IsRequested()) {
        // A deadline or owner may have passed without a poll yet: make it official first.
        auto keep = _state;
        keep->Cancel();
        callback();
        return {};
    }
    int id = _state->NextId++;
    _state->Callbacks.push_back({id, std::move(callback)});
    return CancellationRegistration(_state, id);
}

} // namespace engine
