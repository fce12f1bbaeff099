#pragma once
// The mini missions (assets/config/MiniMissionsConfig.json): the missions the slots are drawn from,
// the number of slots, and a development override that puts chosen missions in the first slots.
// A mission names its kind ("RoadBuiltMission", "CarTripDoneMission"...) and the fields that kind
// reads; its PossibleRewards name gift assets. The progression builds the missions from this.
#include <string>
#include <vector>

namespace game {

// One mission as authored. Which fields count depends on Kind: the fixed-count kinds read
// TargetCount and the two texts (TotalRoadsTarget, CitiesInOneGoTarget for their kinds), the trip
// kind TripsRawAmount, the money kinds RawAmount, and these three DescriptionLoc.
struct MissionAssetData {
    std::string Kind;
    int TargetCount = 1;
    std::string SingleCountDescriptionLoc;
    std::string MultipleCountDescriptionPartLoc;
    int TotalRoadsTarget = 3;
    int CitiesInOneGoTarget = 3;
    float TripsRawAmount = 0.0f;
    int RawAmount = 0;
    std::string DescriptionLoc;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Kind", Kind);
        v("TargetCount", TargetCount);
        v("SingleCountDescriptionLoc", SingleCountDescriptionLoc);
        v("MultipleCountDescriptionPartLoc", MultipleCountDescriptionPartLoc);
        v("TotalRoadsTarget", TotalRoadsTarget);
        v("CitiesInOneGoTarget", CitiesInOneGoTarget);
        v("TripsRawAmount", TripsRawAmount);
        v("RawAmount", RawAmount);
        v("DescriptionLoc", DescriptionLoc);
    }
};

struct MissionData {
    MissionAssetData Mission;
    std::vector<std::string> PossibleRewards;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Mission", Mission);
        v("PossibleRewards", PossibleRewards);
    }
};

class MiniMissionsConfig {
public:
    std::vector<MissionData> Missions;
    int MinMissionsCount = 3;
    bool ForceSpecificMissions = false;
    std::vector<int> ForcedMissions;

    template <class Visitor>
    void VisitFields(Visitor& v) {
        v("Missions", Missions);
        v("MinMissionsCount", MinMissionsCount);
        v("ForceSpecificMissions", ForceSpecificMissions);
        v("ForcedMissions", ForcedMissions);
    }
};

} // namespace game
