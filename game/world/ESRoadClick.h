#pragma once
// Where road management is switched on, a tap on a built road opens the road popup over the middle
// of its lanes with the upgrade price of that moment, after every other map popup has closed, and
// the camera shifts just enough for the popup to fit. The popup's upgrade pays that price from the
// record and raises the road's grade (stored in its record); a road at grade 3 is not raised, since
// no lane of a higher grade is drawn.
#include "framework/core/OnEntitySystem.h"
#include "game/map/CPairedRoad.h"

namespace game {

class MCamera;
class MConfig;
class MData;
class MMeta;
class UIPRoadManagePopup;

class ESRoadClick : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CPairedRoad> {
public:
    static constexpr int kMaxRoadGrade = 3;

    void OnRoadClick(CPairedRoad& road);
    // The popup's upgrade: pays cost and raises the grade, or does nothing.
    void Upgrade(CPairedRoad& road, double cost);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;

private:
    MCamera* _mCamera = nullptr;
    MData* _mData = nullptr;
    MConfig* _mConfig = nullptr;
    MMeta* _mMeta = nullptr;
    engine::Handle<UIPRoadManagePopup> _uipRoadManage;
};

} // namespace game
