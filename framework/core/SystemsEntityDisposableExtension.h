#pragma once
// Ties a subscription about one entity to that entity's stay in the system's set:
//   SystemsEntityDisposableExtension::AddToEntityDisposable(stream.Subscribe(...), this, entity);
// answers the subscription again. A missing argument is logged (naming "disposable", "system" or
// "entity", in that order) and the subscription is answered untouched.
#include "engine/reactive/Disposable.h"
#include "framework/core/OnEntitySystem.h"
#include "framework/utilities/ArgumentError.h"

namespace tessmark {

class SystemsEntityDisposableExtension {
public:
    template <class T>
    static T AddToEntityDisposable(T disposable, OnEntitySystem* system, Entity* entity) {
        // Only an empty handle is missing; a subscription that has already ended (its stream
        // completed at once) is a real argument and is bound like any other.
        if (disposable.IsEmpty()) {
            ArgumentError::Null("disposable");
            return disposable;
        }
        if (system == nullptr) {
            ArgumentError::Null("system");
            return disposable;
        }
        if (entity == nullptr) {
            ArgumentError::Null("entity");
            return disposable;
        }
        system->AddToEntityDisposable(entity, disposable);
        return disposable;
    }
};

} // namespace tessmark
