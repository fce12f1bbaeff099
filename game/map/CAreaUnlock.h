#pragma once
// The unlock button object of an area or a region (a plain behaviour, not an entity component): the
// lock, price-button and free-button icons, the price button's affordable and unaffordable looks
// with their labels, and the two buttons' pointer triggers. When created it stores each icon's local
// scale, which the area view scales relative to. A region uses only the money button, the two button
// objects and the two labels.
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector.h"
#include "framework/ui/Triggerable.h"
#include "framework/utilities/MBWithLog.h"
#include "game/map/WorldTextLabel.h"

namespace game {

class CAreaUnlock : public tessmark::MBWithLog {
public:
    engine::Handle<engine::GameObject> LockedGO;
    engine::Handle<engine::GameObject> UnlockForMoneyGO;
    engine::Handle<engine::GameObject> UnlockForFreeGO;
    engine::Handle<engine::GameObject> EnoughButtonObject;
    engine::Handle<engine::GameObject> NotEnoughButtonObject;
    engine::Handle<WorldTextLabel> EnoughCostLabel;
    engine::Handle<WorldTextLabel> NotEnoughCostLabel;
    engine::Handle<tessmark::Triggerable> UnlockForMoneyButton;
    engine::Handle<tessmark::Triggerable> UnlockForFreeButton;
    engine::Vector3 LockedDefaultScale;
    engine::Vector3 UnlockForMoneyDefaultScale;
    engine::Vector3 UnlockForFreeDefaultScale;

    void Awake() override;
};

} // namespace game
