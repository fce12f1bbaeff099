/*
 * Supplies the two concrete nodes behind Disposable::Create and Disposable::Combine.
 * SubscriptionNode::Dispose sets its flag before it calls OnDispose, so an action or a set of
 * parts runs at most once. Both nodes move their payload into a local, which also frees what it
 * captured as soon as OnDispose returns, even while handles live on.
 */
#include "engine/reactive/Disposable.h"

#include "engine/core/Log.h"
#include "engine/reactive/CompositeDisposable.h"

#include <string>

namespace engine {
namespace detail {
namespace {

class ActionNode final : public SubscriptionNode {
public:
    explicit ActionNode(std::function<void()> action) : _action(std::move(action)) {}

private:
    void OnDispose() override {
        // Moved out first so the action may drop the last handle to this node.
        std::function<void()> action;
        action.swap(_action);
        if (action) action();
    }

    std::function<void()> _action;
};

class CombinedNode final : public SubscriptionNode {
public:
    explicit CombinedNode(std::vector<Disposable> parts) : _parts(std::move(parts)) {}

private:
    void OnDispose() override {
        // Taken out first, as in ActionNode: a part's action may drop the last handle to this
        // node.
        std::vector<Disposable> parts;
        parts.swap(_parts);
        for (Disposable& part : parts) part.Dispose();
    }

    std::vector<Disposable> _parts;
};

} // namespace

} // namespace detail

Disposable Disposable::Create(std::function<void()> onDispose) {
    return Disposable(detail::Ref<detail::SubscriptionNode>(new detail::ActionNode(std::move(onDispose))));
}

Disposable Disposable::Combine(std::vector<Disposable> parts) {
    return Disposable(detail::Ref<detail::SubscriptionNode>(new detail::CombinedNode(std::move(parts))));
}

Disposable Disposable::AddTo(CompositeDisposable& bag) const {
    // The bag gets its own handle. A bag already disposed ends the subscription at once, so the
    // handle answered here is then disposed too.
    bag.Add(*this);
    return *this;
}

} // namespace engine
