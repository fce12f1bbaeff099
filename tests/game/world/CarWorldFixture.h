/*
 * Brings the main scene to a state where cars can run, then reads the light world through entity
 * filters. A test calls Play first and goes on only if it returns true, because Play fills the
 * pointers that the other helpers use without a check. Those helpers look things up anew on each
 * call, so a list of entities holds for that moment and not for later frames.
 */
#pragma once
// The main scene playing continent 0 from a stored record: three connected cities of the start
// area (0, 1 and 2) with the roads 0-1 and 1-2, and helpers to reach the light world's cars and
// popups.
#include "engine/core/Time.h"
#include "framework/core/Entity.h"
#include "game/progression/MMissions.h"
#include "game/services/MAds.h"
#include "game/world/LCCarDelay.h"
#include "game/world/LCCarMovement.h"
#include "game/world/LCCarView.h"
#include "game/world/LCIncomeText.h"
#include "game/world/LSCarMovement.h"
#include "game/world/MFastWorld.h"
#include "game/world/MIncomeText.h"
#include "game/world/MRoadBuilder.h"
#include "tests/game/world/MainSceneFixture.h"

#include <functional>
#include <vector>

namespace game::test {

// The tests build on these values: money starts at 100, and progress of 440 lets a trip complete
// the level. The order of City1 and City2 matters too, since it decides which lane starts at which
// city.
inline constexpr const char* kPlayedRecord =
    R"({"ContinentId":0,"WasLaunchedBefore":true,"LastUnlockedArea":0,"AreasData":[{"Unlocked":true}],"Money":100,)"
    R"("CurrentLevelProgress":440,"ConnectedCitiesCount":3,"CitiesData":[{"Grade":1},{"Grade":1},{"Grade":1}],)"
    R"("RoadsData":[{"Grade":1,"City1":0,"City2":1},{"Grade":1,"City1":1,"City2":2}]})";

class CarWorldFixture : public MainSceneFixture {
protected:
    // Starts the scene on the stored record, continent 0 Active, its roads standing.
    bool Play(const char* record = kPlayedRecord) {
        StoreRecord(0, record);
        if (!Start()) return false;
        Continent = Activate(0);
        App.StepFrames(2);
        FastWorld = tessmark::Managers::Resolve<MFastWorld>();
        IncomeText = tessmark::Managers::Resolve<MIncomeText>();
        Ads = tessmark::Managers::Resolve<MAds>();
        Missions = tessmark::Managers::Resolve<MMissions>();
        return Continent != nullptr && FastWorld != nullptr && FastWorld->World() != nullptr;
    }

    LightWorld& World() { return *FastWorld->World(); }
    CCity* City(int id) { return Continent->CitiesById.TryGet(id); }
    // For 1 and 2, the road from city 1 to city 0 is passed over and the next one is returned; the
    // result is null when no road joins them. City a must exist.
    CPairedRoad* RoadBetween(int a, int b) {
        for (const auto& handle : City(a)->ConnectedRoads) {
            CPairedRoad* road = handle.Get();
            const CCity* other = road->ConnectedCities.Value().first.Get() == City(a) ? road->ConnectedCities.Value().second.Get()
                                                                                       : road->ConnectedCities.Value().first.Get();
            if (other == City(b)) return road;
        }
        return nullptr;
    }

    std::vector<int> Entities(uint64_t include, uint64_t exclude = 0) {
        std::vector<int> found;
        World().Filter(include, exclude, 512).ForEach([&](int e) { found.push_back(e); });
        return found;
    }
    // Cars standing at a stop are included, as nothing is excluded.
    std::vector<int> Cars() { return Entities(LightWorld::Mask<LCCarMovement>()); }
    std::vector<int> Popups() { return Entities(LightWorld::Mask<LCIncomeText>()); }

    // The base is named because a plain StepUntil here would call itself without end.
    bool StepUntil(const std::function<bool()>& done, double seconds) { return AppStartFixture::StepUntil(done, seconds); }

    CContinent* Continent = nullptr;
    MFastWorld* FastWorld = nullptr;
    MIncomeText* IncomeText = nullptr;
    MAds* Ads = nullptr;
    MMissions* Missions = nullptr;
};

} // namespace game::test
