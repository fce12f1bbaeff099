#pragma once
// An ordered list of light systems over one light world, run in the order they were added.
#include "game/world/LightSystem.h"

#include <vector>

namespace game {

class LightWorld;

class LightSystemGroup {
public:
    explicit LightSystemGroup(LightWorld& world) : _world(world) {}

    LightWorld& World() const { return _world; }
    LightSystemGroup& Add(LightSystem* system) {
        if (system != nullptr) _systems.push_back(system);
        return *this;
    }
    void Init() {
        for (LightSystem* system : _systems) system->Init(*this);
    }
    void Run() {
        for (LightSystem* system : _systems) system->Run(*this);
    }

private:
    LightWorld& _world;
    std::vector<LightSystem*> _systems;
};

} // namespace game
