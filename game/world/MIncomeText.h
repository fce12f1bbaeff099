#pragma once
// The income popups over cities: SpawnIncomeText shows the popup template (a coin) rising from an
// arrival point while fewer than MaxSpawnedTextCount income popups are alive; beyond the cap the
// popup is dropped (the trip is still paid). Each popup is a pooled object of the income texts'
// pool with a light entity (LCIncomeText) that LSIncomeText animates and releases. The amount is
// not shown: the popup is the template's picture. Scene values are set before the object starts.
#include "engine/math/Vector.h"
#include "framework/core/Manager.h"
#include "framework/core/ObjectTemplate.h"

namespace game {

class MFastWorld;
class MPool;

class MIncomeText : public tessmark::Manager<MIncomeText> {
public:
    // Scene values.
    int MaxSpawnedTextCount = 0;
    float TextShowDuration = 1.1f;
    float TextTravelDistance = 0.5f;
    engine::Vector2 SpawnPosOffset;
    tessmark::ObjectTemplate TextPopupPrefab; // its first child holds the faded sprite renderer

    // Income popups spawned and not yet released.
    int CurrentSpawnedTextCount = 0;

    // The game's popup: the coin icon (the colour emoji, rendered once into the icon atlas).
    static tessmark::ObjectTemplate CoinPopupTemplate();

    void SpawnIncomeText(engine::Vector3 position, double amount);
    void SpawnIncomeTextEntity(engine::Vector3 position, double amount);

    MPool* Pool() const { return _mPool; }

protected:
    engine::Task<void> ManagerInitialization() override;

private:
    MPool* _mPool = nullptr;
    MFastWorld* _mFastWorld = nullptr;
};

} // namespace game
