#pragma once
// Overrides the sizes layout groups read for its object: minimum, preferred and flexible per axis
// (a negative value leaves that one to the object's graphic or group). IgnoreLayout takes the
// object out of its parent's layout group entirely.
#include "engine/core/Component.h"

namespace engine {

class LayoutElement final : public Component {
public:
    bool IgnoreLayout = false;
    float MinWidth = -1.0f;
    float MinHeight = -1.0f;
    float PreferredWidth = -1.0f;
    float PreferredHeight = -1.0f;
    float FlexibleWidth = -1.0f;
    float FlexibleHeight = -1.0f;
};

} // namespace engine
