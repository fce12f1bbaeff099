#pragma once
// Sends the cars. Each city's car budget follows its grade (grade x CarsCountMultiplier cars, less
// those on the road); a city that becomes grade 1 sends its first car after 1 s. Every fixed step
// (the middle pass) it visits the active cities in the order of their active list and lets each city
// with a road and a free car count its delay, sending one car when the delay has run out; nothing
// is sent and no timer counts while an advertisement is in progress. A car leaves on the lane that
// starts at its city and comes back on the other. A city that leaves ends its cars and takes their
// ids out of their roads' lists too, since ended ids are given to new entities. Without its four
// managers it stays idle and says so once.
#include "framework/core/OnEntitySystem.h"
#include "framework/core/SystemAttributes.h"
#include "game/map/CCity.h"

namespace game {

class MAds;
class MConfig;
class MFastWorld;
class MMeta;

class ESCarSpawn : public tessmark::OnEntitySystem, tessmark::OnEntitiesWithComponents<CCity> {
public:
    void SendCar(CCity& cCity);

protected:
    engine::Task<void> OnSystemEnable() override;
    void OnEntityRegistered(tessmark::Entity* entity) override;
    void OnEntityUnregistered(tessmark::Entity* entity) override;
    void OnSystemFixedUpdate() override;

private:
    bool Ready();

    MConfig* _mConfig = nullptr;
    MMeta* _mMeta = nullptr;
    MFastWorld* _mFastWorld = nullptr;
    MAds* _mAds = nullptr;
    bool _enabled = false;
    bool _reportedMissing = false;
};

} // namespace game
