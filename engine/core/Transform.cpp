#include "engine/core/Transform.h"

namespace engine {

Transform* Transform::GetParent() const {
    GameObject* parent = GetGameObject()->GetParent();
    return parent != nullptr ? parent->GetTransform() : nullptr;
}

} // namespace engine
