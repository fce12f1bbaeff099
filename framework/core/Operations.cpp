/*
 * Fills a table of operations, indexed by class, from the components of one object, and answers
 * the lookups of the Run templates from it.
 */
#include "framework/core/Operations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

namespace tessmark {
namespace {
constexpr engine::LogCategory kLog{"Operations"};
} // namespace


Operations::Registry& Operations::_registeredOperations() {
    static Registry registry{{}, engine::PlayerLoop::Generation()};
    if (registry.generation != engine::PlayerLoop::Generation()) registry = Registry{{}, engine::PlayerLoop::Generation()};
    return registry;
}

void Operations::Awake() {
    Registry& registry = _registeredOperations();
    for (OperationBase<>* operation : GetGameObject()->GetComponents<OperationBase<>>()) {
        // Dereferencing gives the most derived class, so the key matches the one Run<T>() looks
        // up.
        const TypeKey type = TypeKey::Of(typeid(*operation));
        const size_t index = static_cast<size_t>(type.Index());
        // Index 5 in an empty table makes six slots; the unfilled ones hold empty handles, which
        // Find treats as unregistered.
        if (index >= registry.byClass.size()) registry.byClass.resize(index + 1);
        if (registry.byClass[index].Get() != nullptr) {
            engine::Log::Error(kLog, "An item with the same key has already been added. Key: " + type.FullName());
            return;
        }
        registry.byClass[index] = operation;
    }
}

OperationBase<>* Operations::Find(TypeKey type) {
    const Registry& registry = _registeredOperations();
    const size_t index = static_cast<size_t>(type.Index());
    // A class first seen after the table last grew can have an index past its end.
    OperationBase<>* operation = index < registry.byClass.size() ? registry.byClass[index].Get() : nullptr;
    if (operation == nullptr) engine::Log::Error(kLog, type.FullName() + " operation is not registered");
    return operation;
}

} // namespace tessmark
