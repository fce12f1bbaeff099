/*
 * Gives each object its id and liveness flag, and offers two ways to end one: Destroy queues it
 * with PlayerLoop, DestroyImmediate calls DestroyNow at once.
 */
#include "engine/core/Object.h"

#include "engine/core/PlayerLoop.h"
#include "engine/core/TypeName.h"

namespace engine {
namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
} // namespace

Object::Object() : _instanceId(NextInstanceId()), _liveness(std::make_shared<detail::Liveness>()) {}

Object::~Object() { _liveness->alive = false; }

const std::string& Object::GetTypeName() const { return TypeNameOf(typeid(*this)); }

void Object::Destroy(Object* object) {
    // The pending flag keeps repeated calls from queueing the object twice.
    if (object == nullptr || !object->IsAlive() || object->_destroyPending) return;
    object->_destroyPending = true;
    PlayerLoop::ScheduleDestroy(object);
}

void Object::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    object->DestroyNow();
}

} // namespace engine
