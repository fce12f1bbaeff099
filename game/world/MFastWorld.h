#pragma once
// Owns the light entity world and its two system groups. Each frame its update group runs the car
// stops, the car movement with its payments, and the popups, in that order (a stop that ends lets
// its car move in the same frame; a popup spawned by an arrival is placed in the same frame); late
// in each frame its late group draws city circles, lanes and cars, in that order. The four scene
// systems (popups and the three drawings) are behaviours set by the scene before the object starts;
// the two car systems are its own. Before its start-up and after it is disabled there is no world
// and the frames do nothing.
#include "framework/core/Manager.h"
#include "game/world/LightSystemGroup.h"
#include "game/world/LightWorld.h"

#include <memory>

namespace game {

class LSCarDelay;
class LSCarMovement;
class LSCarView;
class LSCityView;
class LSIncomeText;
class LSRoadView;

class MFastWorld : public tessmark::Manager<MFastWorld> {
public:
    int CacheSize = 1024;

    MFastWorld();
    ~MFastWorld() override;

    void SetUp(LSIncomeText* incomeText, LSCarView* carView, LSCityView* cityView, LSRoadView* roadView);

    // The light world, or nullptr before start-up.
    LightWorld* World() const { return _world.get(); }
    LSCarMovement* CarMovement() const { return _carMovement.get(); }

    void Update() override;
    void LateUpdate() override;

protected:
    engine::Task<void> ManagerInitialization() override;
    void OnManagerDisable() override;

private:
    engine::Handle<LSIncomeText> _sIncomeText;
    engine::Handle<LSCarView> _sCarView;
    engine::Handle<LSCityView> _sCityView;
    engine::Handle<LSRoadView> _sRoadView;
    std::unique_ptr<LightWorld> _world;
    std::unique_ptr<LSCarDelay> _carDelay;
    std::unique_ptr<LSCarMovement> _carMovement;
    std::unique_ptr<LightSystemGroup> _updateSystems;
    std::unique_ptr<LightSystemGroup> _lateUpdateSystems;
};

} // namespace game
