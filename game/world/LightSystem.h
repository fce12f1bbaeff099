#pragma once
// A system of the light world: Init once when its group is initialised, Run each time the group runs.
namespace game {

class LightSystemGroup;

class LightSystem {
public:
    virtual ~LightSystem() = default;
    virtual void Init(LightSystemGroup& group) { (void)group; }
    virtual void Run(LightSystemGroup& group) = 0;
};

} // namespace game
