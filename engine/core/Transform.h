#pragma once
// Position, rotation and scale of a GameObject relative to its parent. The hierarchy itself
// (parent and children) lives on GameObject; Transform reads it.
#include "engine/core/Component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform* GetParent() const;
};

} // namespace engine
