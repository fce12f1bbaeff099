/*
 * Builds the light world at start-up, then the two system groups over it, and runs them from the
 * frame callbacks. Each callback works only while its group exists, so releasing the groups is
 * what stops the frames.
 */
#include "game/world/MFastWorld.h"

#include "game/world/LSCarDelay.h"
#include "game/world/LSCarMovement.h"
#include "game/world/LSCarView.h"
#include "game/world/LSCityView.h"
#include "game/world/LSIncomeText.h"
#include "game/world/LSRoadView.h"

namespace game {

// Defined here, where the car systems are complete types: unique_ptr needs that to delete them,
// and the header only declares them.
MFastWorld::MFastWorld() = default;
MFastWorld::~MFastWorld() = default;

void MFastWorld::SetUp(LSIncomeText* incomeText, LSCarView* carView, LSCityView* cityView, LSRoadView* roadView) {
    _sIncomeText = incomeText;
    _sCarView = carView;
    _sCityView = cityView;
    _sRoadView = roadView;
}

engine::Task<void> MFastWorld::ManagerInitialization() {
    const LightWorldConfig config{CacheSize, CacheSize, CacheSize, CacheSize, CacheSize};
    _world = std::make_unique<LightWorld>(config);
    _carDelay = std::make_unique<LSCarDelay>();
    _carMovement = std::make_unique<LSCarMovement>();
    _updateSystems = std::make_unique<LightSystemGroup>(*_world);
    // Add skips null, so a scene system that was not set is left out.
    _updateSystems->Add(_carDelay.get()).Add(_carMovement.get()).Add(_sIncomeText.Get());
    _updateSystems->Init();
    _lateUpdateSystems = std::make_unique<LightSystemGroup>(*_world);
    _lateUpdateSystems->Add(_sCityView.Get()).Add(_sRoadView.Get()).Add(_sCarView.Get());
    _lateUpdateSystems->Init();
    return engine::Tasks::CompletedTask();
}

void MFastWorld::OnManagerDisable() {
    // The groups hold plain pointers to the systems and a reference to the world, so they go first
    // and the world last.
    _updateSystems.reset();
    _lateUpdateSystems.reset();
    _carMovement.reset();
    _carDelay.reset();
    _world.reset();
}

void MFastWorld::Update() {
    if (_updateSystems != nullptr) _updateSystems->Run();
}

void MFastWorld::LateUpdate() {
    if (_lateUpdateSystems != nullptr) _lateUpdateSystems->Run();
}

} // namespace game
