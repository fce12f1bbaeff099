#pragma once
// Moves the cars along their legs on the gameplay clock and pays each arrival: at the far city the
// car is paid, turns onto the way home (its leg time unchanged) and stops; at home it is paid, its
// city gets the car back and the car ends. Nothing moves or is paid while an advertisement is in
// progress. A car whose road is being removed stays where it is. Until its four managers are
// resolved it does nothing; when one of them never comes it stays idle and says so once.
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "game/world/LightSystem.h"

#include <memory>

namespace game {

class MAds;
class MIncomeText;
class MMeta;
class MMissions;
class LightWorld;
struct LCCarMovement;

class LSCarMovement final : public LightSystem {
public:
    void Init(LightSystemGroup& group) override;
    void Run(LightSystemGroup& group) override;
    void EnrollIncome(engine::Vector3 pos, double income);
    // The movement step itself over every moving car, without Run's readiness and advertising checks.
    void MoveCars(LightWorld& world, float dt);

private:
    engine::Task<void> ResolveManagers(std::weak_ptr<int> alive);
    // The arrival of a car at the end of its leg; out of the movement loop, which it rarely leaves.
    [[gnu::noinline]] void Arrive(LightWorld& world, int car, LCCarMovement& m);

    MMeta* _mMeta = nullptr;
    MIncomeText* _mIncomeText = nullptr;
    MAds* _mAds = nullptr;
    MMissions* _mMissions = nullptr;
    bool _initialized = false;
    // Ends with the system, so a resolution still waiting when it goes touches nothing.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

} // namespace game
