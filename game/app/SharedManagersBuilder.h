#pragma once
// Builds the main scene's objects of the gameplay clock, sound, vibration and object pools under the
// given parent (usually the inactive "Managers" object, so they start with the others), each with its
// configuration asset and scene settings, and loads the string tables. The caller activates the
// parent. Call once per main scene.
namespace engine {
class GameObject;
}

namespace game {

class SharedManagersBuilder {
public:
    static void Build(engine::GameObject* managers);
};

} // namespace game
