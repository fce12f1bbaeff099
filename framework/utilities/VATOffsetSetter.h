#pragma once
// Gives one mesh instance of a baked vertex animation its own time offset ("_Offset" on the
// renderer's property block), so that many instances of one animation do not move in step.
// On enable it sets a random offset in [0, 3], the scaled game time, or nothing (BehaviourOnEnabling).
// The object carries a MeshRenderer; one is added when the object has none.
#include "engine/core/Component.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <string_view>

namespace tessmark {

class MeshRenderer;

class VATOffsetSetter : public engine::Component {
public:
    enum class OnEnableBehaviour { None = 0, SetRandomOffset = 1, SetCurrentTime = 2 };

    // The playback shader's time offset, in seconds.
    static constexpr std::string_view OFFSET_PROPERTY = "_Offset";

    OnEnableBehaviour BehaviourOnEnabling = OnEnableBehaviour::None;

    // A random offset in [0, 3] s.
    void SetRandomOffset();
    // The scaled game time since start.
    void SetCurrentTime();

    void Awake() override;
    void OnEnable() override;

private:
    void Apply(float offset);

    engine::MaterialPropertyBlock _props;
};

} // namespace tessmark
